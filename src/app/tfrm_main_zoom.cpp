// The window's size, place and zoom: it opens at its designed size, placed by
// its frame within the screen's available area, and shows the table at the
// zoom its client area gives; F11 switches full screen.
#include <QAction>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include "app/tfrm_main.h"
#include "app/window_placement.h"

namespace quillmoor {

void TfrmMain::create_full_screen_key() {
  auto* full_screen = new QAction(QStringLiteral("Full screen"), this);
  full_screen->setObjectName(QStringLiteral("actFullScreen"));
  full_screen->setShortcut(QKeySequence(Qt::Key_F11));
  addAction(full_screen);
  connect(full_screen, &QAction::triggered, this, &TfrmMain::toggle_full_screen);
}

// Leaving full screen returns to the state before it, maximised or not.
void TfrmMain::toggle_full_screen() {
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

// A window manager frames the window only after it is mapped, and the client
// area then moves inside the frame; the outer size and place are fitted when
// the window first shows and again when its first frame is known, so a size
// or place the user gives the window later stays.
void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  fit_to_screen();
}

void TfrmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (isVisible()) fit_to_screen();
}

// Under openbox a window can be framed without moving its client area, and so
// without a move event; it is activated once it is framed.
void TfrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isVisible()) fit_to_screen();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  apply_zoom();
}

// The designed outer size, or on a screen too small for it the largest zoom
// below 1 at which the whole frame and table fit; that is the least size. The
// frame is placed at the designed place, or moved just enough to lie within
// the screen's available area.
void TfrmMain::fit_to_screen() {
  if (frame_settled_) return;
  const QSize frame = frameGeometry().size() - geometry().size();
  // While the window manager reparents the window Qt can report a frame
  // smaller than the window; the frame is known at a later event.
  if (frame.width() < 0 || frame.height() < 0) return;
  if (frame == fitted_frame_) return;
  fitted_frame_ = frame;
  frame_settled_ = !frame.isNull();
  const QSize menu(0, menuBar()->height());
  const QSize designed = kOuterSize - frame - menu;
  zoom_.set_designed_size(designed);
  const QScreen* on = screen();
  const QRect usable = usable_area(on->availableGeometry(), on->devicePixelRatio());
  const qreal zoom = fitting_zoom(designed, frame + menu, usable.size());
  const QSize least = device_rect({QPoint(), designed}, zoom).size() + menu;
  setMinimumSize(least);
  resize(least);
  move(opening_position(kWindowPosition, least + frame, usable));
  apply_zoom();
}

void TfrmMain::apply_zoom() {
  if (!zoom_.fit(client_->size())) return;
  for (CardImage* image : card_images_) image->set_zoom(zoom_.zoom());
  for (CardImage* image : table_images_) image->set_zoom(zoom_.zoom());
  imgOrigCard_->set_zoom(zoom_.zoom());
  focus_mark_->set_zoom(zoom_.zoom());
}

}  // namespace quillmoor
