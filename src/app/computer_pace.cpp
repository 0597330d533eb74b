#include "app/computer_pace.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quillmoor {

using namespace std::chrono_literals;

bool is_pace(ComputerPace pace) {
  switch (pace) {
    case ComputerPace::wait_for_continue:
    case ComputerPace::slow:
    case ComputerPace::normal:
    case ComputerPace::fast:
      return true;
  }
  return false;
}

const char* pace_word(ComputerPace pace) {
  switch (pace) {
    case ComputerPace::wait_for_continue:
      return "wait";
    case ComputerPace::slow:
      return "slow";
    case ComputerPace::normal:
      return "normal";
    case ComputerPace::fast:
      return "fast";
  }
  return "wait";
}

ComputerPace pace_of_word(std::string_view word) {
  for (const ComputerPace pace : {ComputerPace::slow, ComputerPace::normal, ComputerPace::fast})
    if (word == pace_word(pace)) return pace;
  return ComputerPace::wait_for_continue;
}

std::chrono::milliseconds pace_delay(ComputerPace pace) {
  switch (pace) {
    case ComputerPace::wait_for_continue:
      return 0ms;
    case ComputerPace::slow:
      return 1500ms;
    case ComputerPace::normal:
      return 800ms;
    case ComputerPace::fast:
      return 300ms;
  }
  return 0ms;
}

ComputerSeatClock::ComputerSeatClock(QWidget& window, std::function<bool()> waiting_for_continue,
                                     std::function<void()> press_continue, double time_scale)
    : QObject(&window),
      window_(window),
      waiting_for_continue_(std::move(waiting_for_continue)),
      press_continue_(std::move(press_continue)),
      time_scale_(std::isfinite(time_scale) && time_scale >= 0 ? time_scale : 1.0),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("computer_seat_clock"));
  timer_->setObjectName(QStringLiteral("computer_seat_timer"));
  timer_->setSingleShot(true);
  // A coarse timer may end a wait up to a twentieth early or late; each
  // move stays on the table for the pace's time.
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_, &QTimer::timeout, this, &ComputerSeatClock::timed_out);
  // Menus and boxes of any part of the program, and the window's state,
  // are seen here as they open and close.
  qApp->installEventFilter(this);
}

void ComputerSeatClock::set_pace(ComputerPace pace) {
  if (!is_pace(pace)) {
    qWarning("Quillmoor: computer pace %d is not one of the four; the pace stays as it was",
             static_cast<int>(pace));
    return;
  }
  if (pace == pace_) return;
  pace_ = pace;
  restart();
}

void ComputerSeatClock::command_started() {
  timer_->stop();
}

int ComputerSeatClock::delay_ms() const {
  const double ms = static_cast<double>(pace_delay(pace_).count()) * time_scale_;
  return static_cast<int>(std::min(ms, static_cast<double>(std::numeric_limits<int>::max())));
}

bool ComputerSeatClock::may_run() const {
  if (pace_ == ComputerPace::wait_for_continue) return false;
  if (QApplication::activePopupWidget() != nullptr) return false;
  if (QApplication::activeModalWidget() != nullptr) return false;
  if (window_.isMinimized()) return false;
  return waiting_for_continue_();
}

void ComputerSeatClock::recheck() {
  if (!may_run())
    timer_->stop();
  else if (!timer_->isActive())
    timer_->start(delay_ms());
}

void ComputerSeatClock::restart() {
  timer_->stop();
  recheck();
}

// A timeout can still arrive after its cause began (a menu opened in the
// same pass of the event loop); it moves nothing then.
void ComputerSeatClock::timed_out() {
  if (may_run()) press_continue_();
}

// A window opening or closing may be a menu or a box: once it has, the
// clock is checked again. Queued, so that Qt has finished opening or closing
// it when the clock looks.
bool ComputerSeatClock::eventFilter(QObject* watched, QEvent* event) {
  if (pace_ == ComputerPace::wait_for_continue) return false;
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        QMetaObject::invokeMethod(this, &ComputerSeatClock::recheck, Qt::QueuedConnection);
      break;
    case QEvent::WindowStateChange:
      if (watched == &window_)
        QMetaObject::invokeMethod(this, &ComputerSeatClock::recheck, Qt::QueuedConnection);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace quillmoor
