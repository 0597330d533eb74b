#include "app/window_fitting.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "app/table_zoom.h"
#include "app/window_placement.h"

namespace quillmoor {

namespace {

// Qt sends no event when the window manager first reports the frame, and
// under openbox the frame can come without a move of the client area, so the
// frame is looked at every tenth of a second for five seconds after the
// window first shows, besides each move and activation.
constexpr int kFrameWatchInterval = 100;
constexpr int kFrameWatchTicks = 50;

bool holds(const std::vector<QSize>& sizes, QSize size) {
  return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

}  // namespace

WindowFitting::WindowFitting(QMainWindow& window, TableZoom& zoom)
    : window_(window), zoom_(zoom), frame_watch_ticks_left_(kFrameWatchTicks) {
  frame_watch_.setInterval(kFrameWatchInterval);
  QObject::connect(&frame_watch_, &QTimer::timeout, &frame_watch_, [this] {
    if (--frame_watch_ticks_left_ <= 0) frame_watch_.stop();
    fit();
  });
}

void WindowFitting::shown() {
  const bool first = frame_watch_ticks_left_ == kFrameWatchTicks && !frame_watch_.isActive();
  if (frame_watch_ticks_left_ == kFrameWatchTicks) frame_watch_.start();
  fit();
  if (first && saved_ && saved_->state != Qt::WindowNoState) {
    restore_to_saved_ = true;
    window_.setWindowState(window_.windowState() | saved_->state);
  }
}

void WindowFitting::frame_may_have_changed() {
  note_normal_placement();
  restore_to_saved_place();
  if (window_.isVisible()) fit();
}

void WindowFitting::resized() {
  note_normal_placement();
  restore_to_saved_place();
  place_frame();
}

void WindowFitting::state_changed() {
  restore_to_saved_place();
}

// Fitted anew, as when the frame changes, once the window is back in its
// normal state at its saved size.
void WindowFitting::restore_to_saved_place() {
  if (!restore_to_saved_ || !window_.isVisible() ||
      (window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  fitted_margins_ = QMargins(-1, -1, -1, -1);
  if (fit()) restore_to_saved_ = false;
}

void WindowFitting::note_normal_placement() {
  const QWindow* window = window_.windowHandle();
  if (window == nullptr || !window_.isVisible() ||
      (window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  normal_place_ = window->framePosition();
  normal_size_ = window_.size();
}

std::optional<SavedPlacement> WindowFitting::placement_if_changed() const {
  if (!fitted_size_.isValid() || !normal_size_.isValid()) return std::nullopt;
  const Qt::WindowStates now = window_.windowState();
  const Qt::WindowState state = now.testFlag(Qt::WindowFullScreen)  ? Qt::WindowFullScreen
                                : now.testFlag(Qt::WindowMaximized) ? Qt::WindowMaximized
                                                                    : Qt::WindowNoState;
  const SavedPlacement opened{fitted_place_, fitted_size_,
                              saved_ ? saved_->state : Qt::WindowNoState};
  const SavedPlacement left{normal_place_, normal_size_, state};
  if (left == opened) return std::nullopt;
  return left;
}

// The designed outer size, or on a screen too small for it the largest zoom
// below 1 at which the whole frame and table fit; that is the least size. The
// frame is placed at the designed place, or moved just enough to lie within
// the screen's available area. A window opened where it was left takes its
// saved size within those bounds, and its saved place while that is on a
// screen. Returns whether it fitted the window.
bool WindowFitting::fit() {
  if (window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
    return false;
  // The platform's size and margins, not the widget's copies: the widget
  // keeps the size it last asked for when the manager hands back an earlier
  // one, and renews its margins only when the window moves.
  QWindow* window = window_.windowHandle();
  const QSize now = window->size();
  const bool handed_back = frame_watch_.isActive() && holds(earlier_fits_, now);
  if (fitted_size_.isValid() && now != fitted_size_ && !handed_back) return false;
  const QMargins margins = window->frameMargins();
  if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
    return false;
  if (margins == fitted_margins_ && !handed_back) return false;
  fitted_margins_ = margins;
  const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QSize menu(0, window_.menuBar()->height());
  const QSize designed = kOuterSize - frame - menu;
  zoom_.set_designed_size(designed);
  const QScreen* on = window_.screen();
  const QRect usable = usable_area(on->availableGeometry(), on->devicePixelRatio());
  const qreal zoom = fitting_zoom(designed, frame + menu, usable.size());
  const QSize least = device_rect({QPoint(), designed}, zoom).size() + menu;
  const QSize wanted =
      saved_ ? saved_->size.boundedTo(usable.size() - frame).expandedTo(least) : least;
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens())
    screens << usable_area(screen->availableGeometry(), screen->devicePixelRatio());
  const QPoint outer_place = saved_ && lies_on_screens(saved_->frame_place, screens)
                                 ? saved_->frame_place
                                 : opening_position(kWindowPosition, wanted + frame, usable);
  window_.setMinimumSize(least);
  if (fitted_size_.isValid() && fitted_size_ != wanted && !holds(earlier_fits_, fitted_size_))
    earlier_fits_.push_back(fitted_size_);
  fitted_size_ = wanted;
  // The widget asks nothing of the platform when it believes it has that
  // size already, so a size handed back is asked for again on the window
  // itself.
  window_.resize(wanted);
  if (window->size() != wanted) window->resize(wanted);
  frame_place_ = outer_place;
  fitted_place_ = outer_place;
  place_frame();
  zoom_.fit(window_.centralWidget()->size());
  return true;
}

// The platform asks for the frame's place together with the window's size as
// it knows it, so the frame is placed only once the window has the size it
// was fitted to; a window manager that applies the size later brings a
// resize. The widget takes the place the platform gives the window at once,
// else a window being shown would hand the platform the widget's own place
// after it.
void WindowFitting::place_frame() {
  QWindow* window = window_.windowHandle();
  if (!frame_place_ || window == nullptr || window->size() != fitted_size_) return;
  window->setFramePosition(*frame_place_);
  // The platform reports the new place later; until then it is the one asked for.
  normal_place_ = *frame_place_;
  normal_size_ = fitted_size_;
  frame_place_.reset();
  window_.setGeometry(window->geometry());
}

}  // namespace quillmoor
