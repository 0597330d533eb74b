// How the computer seats' moves follow one another: each at a press of
// Continue, as the game always was, or on their own, each move left on the
// table for a while before the next seat moves.
#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

class QTimer;
class QWidget;

namespace quillmoor {

enum class ComputerPace : std::uint8_t { wait_for_continue, slow, normal, fast };

// A value that names one of the four paces; anything else read from outside
// (a settings file) is not.
bool is_pace(ComputerPace pace);

// The pace's word in the settings file: wait, slow, normal or fast.
const char* pace_word(ComputerPace pace);
// The pace a word names; wait_for_continue for any other word.
ComputerPace pace_of_word(std::string_view word);

// How long a computer move stays on the table at the pace before the next
// seat moves; zero for wait_for_continue, which never moves on its own.
std::chrono::milliseconds pace_delay(ComputerPace pace);

// Presses Continue for the player while the pace is not wait_for_continue.
// The clock runs only while a computer seat has moved and waits for
// Continue; it stops while a menu or a modal box is open, while the window
// is minimised, while a command runs, on the title screen and on the
// player's own turn, and a timeout that comes meanwhile moves nothing. Once
// the cause has gone, the next move waits the pace's full time again.
class ComputerSeatClock : public QObject {
  Q_OBJECT
 public:
  // `waiting_for_continue` says whether the table is at a computer seat's
  // move, waiting for Continue, with no command running;
  // `press_continue` makes the move Continue makes. The pace's times are
  // multiplied by `time_scale` (tests run them faster or slower). The
  // window, whose minimising stops the clock, must outlive it.
  ComputerSeatClock(QWidget& window, std::function<bool()> waiting_for_continue,
                    std::function<void()> press_continue, double time_scale = 1.0);

  ComputerPace pace() const { return pace_; }
  // An unknown value changes nothing.
  void set_pace(ComputerPace pace);
  // Around every command of the table: the clock stops while it runs, and
  // the next move waits the full time from its end.
  void command_started();
  void command_ended() { restart(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int delay_ms() const;
  bool may_run() const;
  // Starts a stopped clock with the full time when it may run, and stops it
  // when it may not.
  void recheck();
  void restart();
  void timed_out();

  QWidget& window_;
  std::function<bool()> waiting_for_continue_;
  std::function<void()> press_continue_;
  double time_scale_;
  ComputerPace pace_ = ComputerPace::wait_for_continue;
  QTimer* timer_;
};

}  // namespace quillmoor
