/*
 * Keeps one terminal line up to date while a run goes on. update drops calls that come too soon
 * after the last line shown, progress_text words the rest, and the destructor erases the line only
 * if one was ever written.
 */
#include "selfplay_progress.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace quillmoor::engine {

namespace {

// Erases the line the cursor stands on and goes back to its start.
constexpr std::string_view kEraseLine = "\r\x1b[K";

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
  if (any_shown_) terminal_ << kEraseLine << std::flush;
}

void SelfPlayProgress::update(std::uint64_t done, Clock::time_point now) {
  // A dropped call loses nothing, since done is a running total.
  if (now - shown_ < kInterval) return;
  shown_ = now;
  any_shown_ = true;
  const std::chrono::duration<double> seconds = now - start_;
  terminal_ << kEraseLine << progress_text(done, games_, seconds.count()) << std::flush;
}

}  // namespace quillmoor::engine
