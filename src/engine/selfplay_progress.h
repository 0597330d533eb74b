// How far a long self-play run is, on a line of a terminal: the games done,
// games per second and the time left, rewritten in place at most four times
// a second and erased when the run ends, or when SIGINT or SIGTERM ends the
// program. Never part of a reply.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace quillmoor::engine {

class SelfPlayProgress {
 public:
  using Clock = std::chrono::steady_clock;

  // The run of `games` games starts now.
  SelfPlayProgress(std::ostream& terminal, std::uint64_t games, Clock::time_point start);
  ~SelfPlayProgress();
  SelfPlayProgress(const SelfPlayProgress&) = delete;
  SelfPlayProgress& operator=(const SelfPlayProgress&) = delete;

  // `done` games have ended; shows it unless the line was written less than
  // kInterval ago (or the run began less than kInterval ago).
  void update(std::uint64_t done, Clock::time_point now);

  static constexpr std::chrono::milliseconds kInterval{250};

 private:
  std::ostream& terminal_;
  std::uint64_t games_;
  Clock::time_point start_;
  Clock::time_point shown_;
  bool any_shown_ = false;
};

// Makes SIGINT and SIGTERM erase the progress line shown on `terminal` (the
// descriptor of the stream the progress is written to) before they end the
// program, as they would have, by the same signal. The line must be written
// by the thread that starts the self-play threads, which leave these signals
// to it. A signal that was ignored stays ignored.
void erase_progress_on_stop_signals(int terminal);

// "selfplay: 250000 of 1000000 games, 50000 games/s, 0:00:15 left (Ctrl-C
// stops it)"; without the rate and the time left before `seconds` is > 0.
std::string progress_text(std::uint64_t done, std::uint64_t games, double seconds);

}  // namespace quillmoor::engine
