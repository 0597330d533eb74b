#include "app/window_background.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace quillmoor {

void give_background_to_window_system(QWidget& window) {
#if QT_CONFIG(xcb)
  // The offscreen platform answers for X11 too, with no connection of use.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  // Qt's windows have a true-colour visual of depth 24 unless they are
  // translucent, which this one is not: a pixel is its red, green and blue.
  const quint32 pixel = window.palette().color(QPalette::Window).rgb() & 0xffffffu;
  xcb_change_window_attributes(x11->connection(), static_cast<xcb_window_t>(window.winId()),
                               XCB_CW_BACK_PIXEL, &pixel);
  xcb_flush(x11->connection());
#else
  Q_UNUSED(window);
#endif
}

}  // namespace quillmoor
