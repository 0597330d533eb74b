#include "app/menu_keys.h"

#include <QKeyEvent>
#include <QMenuBar>

namespace quillmoor {

// A key event goes to its receiver and then up its parents, through this
// filter each time; a late press is dropped at the first.
bool LateAltFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Shortcut:
      if (qobject_cast<QMenuBar*>(watched) != nullptr && !alt_pressed_ &&
          static_cast<QShortcutEvent*>(event)->key()[0].keyboardModifiers().testFlag(
              Qt::AltModifier))
        press_is_late_ = true;
      break;
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        alt_pressed_ = true;
        if (press_is_late_) {
          press_is_late_ = false;
          return true;
        }
      }
      break;
    // The late press comes before any release of the chord's keys; with
    // one of them up, no press of Alt is late any more.
    case QEvent::KeyRelease:
      press_is_late_ = false;
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) alt_pressed_ = false;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quillmoor
