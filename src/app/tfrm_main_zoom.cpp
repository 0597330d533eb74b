// The window's size, place and zoom: it opens at its designed size, placed by
// its frame within the screen's available area, and shows the table at the
// zoom its client area gives; F11 switches full screen.
#include <QAction>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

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

// Qt sends no event when the window manager first reports the frame, and
// under openbox the frame can come without a move of the client area, so the
// frame is looked at every tenth of a second for five seconds after the
// window first shows, besides each move and activation.
constexpr int kFrameWatchInterval = 100;
constexpr int kFrameWatchTicks = 50;

void TfrmMain::create_frame_watch() {
  frame_watch_ticks_left_ = kFrameWatchTicks;
  frame_watch_.setInterval(kFrameWatchInterval);
  connect(&frame_watch_, &QTimer::timeout, this, [this] {
    if (--frame_watch_ticks_left_ <= 0) frame_watch_.stop();
    fit_to_screen();
  });
}

// A window manager frames the window only after it is mapped, and the client
// area then moves inside the frame. While the manager reparents the window
// the frame margins can be reported in steps, first the frame's size with
// the client still at its corner, then the client's place in it: a place
// worked out from the first would put the caption off the screen. So the
// outer size and place are fitted when the window first shows and again
// whenever the margins change while the window keeps the size last fitted,
// in its normal state: a size the user gives the window, or a maximised or
// full-screen frame, is left alone, and a place the user gives it stays as
// long as the frame does. A busy manager can also apply an earlier request
// after a later one; a size fitted before is asked for again while the frame
// is watched.
void TfrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (frame_watch_ticks_left_ == kFrameWatchTicks) frame_watch_.start();
  fit_to_screen();
}

void TfrmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (isVisible()) fit_to_screen();
}

void TfrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isVisible()) fit_to_screen();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  zoom_.fit(client_->size());
}

namespace {

bool holds(const std::vector<QSize>& sizes, QSize size) {
  return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

}  // namespace

// The designed outer size, or on a screen too small for it the largest zoom
// below 1 at which the whole frame and table fit; that is the least size. The
// frame is placed at the designed place, or moved just enough to lie within
// the screen's available area.
void TfrmMain::fit_to_screen() {
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // The platform's size and margins, not the widget's copies: the widget
  // keeps the size it last asked for when the manager hands back an earlier
  // one, and renews its margins only when the window moves.
  QWindow* window = windowHandle();
  const QSize now = window->size();
  const bool handed_back = frame_watch_.isActive() && holds(earlier_fits_, now);
  if (fitted_size_.isValid() && now != fitted_size_ && !handed_back) return;
  const QMargins margins = window->frameMargins();
  if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
    return;
  if (margins == fitted_margins_ && !handed_back) return;
  fitted_margins_ = margins;
  const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QSize menu(0, menuBar()->height());
  const QSize designed = kOuterSize - frame - menu;
  zoom_.set_designed_size(designed);
  const QScreen* on = screen();
  const QRect usable = usable_area(on->availableGeometry(), on->devicePixelRatio());
  const qreal zoom = fitting_zoom(designed, frame + menu, usable.size());
  const QSize least = device_rect({QPoint(), designed}, zoom).size() + menu;
  const QPoint outer_place = opening_position(kWindowPosition, least + frame, usable);
  setMinimumSize(least);
  if (fitted_size_.isValid() && fitted_size_ != least && !holds(earlier_fits_, fitted_size_))
    earlier_fits_.push_back(fitted_size_);
  fitted_size_ = least;
  // The client area's place, from the same margins the size was fitted to.
  // The widget asks nothing of the platform when it believes it is there
  // already, so a size handed back is asked for again on the window itself.
  const QRect place(outer_place + QPoint(margins.left(), margins.top()), least);
  setGeometry(place);
  if (window->geometry() != place) window->setGeometry(place);
  zoom_.fit(client_->size());
}

}  // namespace quillmoor
