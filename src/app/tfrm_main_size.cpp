// The window's size: the events that fit it to its screen and zoom the table
// to its client area, where the table lies on the screen, and F11 for full
// screen.
#include <QAction>
#include <QResizeEvent>
#include <QShowEvent>

#include "app/tfrm_main.h"
#include "app/window_background.h"

namespace quillmoor {

void TfrmMain::create_full_screen_key() {
  auto* full_screen = new QAction(tr("Full screen"), this);
  full_screen->setObjectName(QStringLiteral("actFullScreen"));
  full_screen->setShortcut(QKeySequence(Qt::Key_F11));
  addAction(full_screen);
  connect(full_screen, &QAction::triggered, this, &TfrmMain::toggle_full_screen);
}

// Leaving full screen returns to the state before it, maximised or not.
void TfrmMain::toggle_full_screen() {
  setWindowState(windowState() ^ Qt::WindowFullScreen);
}

QRect TfrmMain::table_on_screen() const {
  const QRect drawn = zoom_.drawn_in_client();
  return {client_->mapToGlobal(drawn.topLeft()), drawn.size()};
}

void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  give_background_to_window_system(*this);
  fitting_.shown();
}

void TfrmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  fitting_.frame_may_have_changed();
}

void TfrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) fitting_.frame_may_have_changed();
  if (event->type() == QEvent::WindowStateChange) fitting_.state_changed();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  zoom_.fit(client_->size());
  fitting_.resized();
}

}  // namespace quillmoor
