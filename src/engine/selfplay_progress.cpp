#include "selfplay_progress.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace quillmoor::engine {

namespace {

// Erases the line the cursor stands on and goes back to its start.
constexpr std::string_view kEraseLine = "\r\x1b[K";

// What the stop signals' handler reads: plain values and a lock-free flag,
// as a handler may.
int stop_terminal = -1;
std::atomic<bool> line_shown{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void erase_and_stop(int signal) {
  if (line_shown.load()) {
    // Nothing is left to do about a write that fails: the program is ending.
    [[maybe_unused]] const ssize_t written =
        write(stop_terminal, kEraseLine.data(), kEraseLine.size());
  }
  // SA_RESETHAND gave the signal back its default action; raised again, it
  // is blocked until the handler returns and then ends the program by it.
  raise(signal);
}

// Rounds to whole seconds first, so 3725.4 gives 1:02:05; the hours have no upper bound.
std::string clock_text(double seconds) {
  const auto whole = static_cast<std::uint64_t>(std::llround(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%llu:%02llu:%02llu",
                static_cast<unsigned long long>(whole / 3600),
                static_cast<unsigned long long>(whole / 60 % 60),
                static_cast<unsigned long long>(whole % 60));
  return text;
}

}  // namespace

std::string progress_text(std::uint64_t done, std::uint64_t games, double seconds) {
  std::string text =
      "selfplay: " + std::to_string(done) + " of " + std::to_string(games) + " games";
  // Both must be above zero, or the rate or the time left would divide by zero. done must not pass
  // games, as their unsigned difference would wrap.
  if (seconds > 0 && done > 0) {
    const double rate = static_cast<double>(done) / seconds;
    text += ", " + std::to_string(std::llround(rate)) + " games/s, " +
            clock_text(static_cast<double>(games - done) / rate) + " left";
  }
  return text + " (Ctrl-C stops it)";
}

SelfPlayProgress::SelfPlayProgress(std::ostream& terminal, std::uint64_t games,
                                   Clock::time_point start)
    : terminal_(terminal), games_(games), start_(start), shown_(start) {}

SelfPlayProgress::~SelfPlayProgress() {
  if (!any_shown_) return;
  terminal_ << kEraseLine << std::flush;
  line_shown.store(false);
}

void SelfPlayProgress::update(std::uint64_t done, Clock::time_point now) {
  if (now - shown_ < kInterval) return;
  shown_ = now;
  any_shown_ = true;
  // Before the line is written: a signal in the middle of it erases what came out.
  line_shown.store(true);
  const std::chrono::duration<double> seconds = now - start_;
  terminal_ << kEraseLine << progress_text(done, games_, seconds.count()) << std::flush;
}

void erase_progress_on_stop_signals(int terminal) {
  stop_terminal = terminal;
  struct sigaction action {};
  action.sa_handler = erase_and_stop;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

}  // namespace quillmoor::engine
