// The progress line of a long self-play run, driven by a clock of the test's
// own so that nothing waits.
#include "engine/selfplay_progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quillmoor::engine {
namespace {

using std::chrono::milliseconds;

// In the first case 75,000,000 games remain at 250,000 a second, which is 300 seconds. In the
// second 99,999,000 at 2,000 a second make 49,999.5 seconds, shown as 50,000, or 13:53:20. With no
// game done there is no rate to divide by, so both figures are left out.
TEST(SelfPlayProgress, TheTextTellsGamesDoneRateAndTimeLeft) {
  const struct {
    std::uint64_t done, games;
    double seconds;
    const char* text;
  } cases[] = {
      {25'000'000, 100'000'000, 100.0,
       "selfplay: 25000000 of 100000000 games, 250000 games/s, 0:05:00 left (Ctrl-C stops it)"},
      {1'000, 100'000'000, 0.5,
       "selfplay: 1000 of 100000000 games, 2000 games/s, 13:53:20 left (Ctrl-C stops it)"},
      {0, 10, 0.3, "selfplay: 0 of 10 games (Ctrl-C stops it)"},
      {10, 10, 2.0, "selfplay: 10 of 10 games, 5 games/s, 0:00:00 left (Ctrl-C stops it)"},
  };
  for (const auto& c : cases) EXPECT_EQ(progress_text(c.done, c.games, c.seconds), c.text);
}

TEST(SelfPlayProgress, TheLineIsRewrittenAtMostFourTimesASecondAndErasedAtTheEnd) {
  std::ostringstream terminal;
  const auto start = SelfPlayProgress::Clock::time_point{} + std::chrono::hours(1);
  {
    SelfPlayProgress progress(terminal, 1000, start);
    progress.update(100, start + milliseconds(100));  // too soon after the start
    EXPECT_EQ(terminal.str(), "");
    // Exactly 250 ms is already enough.
    progress.update(200, start + milliseconds(250));
    const std::string first = "\r\x1b[K" + progress_text(200, 1000, 0.25);
    EXPECT_EQ(terminal.str(), first);
    progress.update(300, start + milliseconds(400));  // too soon after the last line
    EXPECT_EQ(terminal.str(), first);
    // The wait counts from the line written at 250 ms, not from the skipped call at 400 ms.
    progress.update(400, start + milliseconds(500));
    EXPECT_EQ(terminal.str(), first + "\r\x1b[K" + progress_text(400, 1000, 0.5));
  }
  EXPECT_TRUE(terminal.str().ends_with(" (Ctrl-C stops it)\r\x1b[K"));
}

// The only update comes 10 ms after the start, so no line is written, and the destructor must then
// not write its erase sequence either.
TEST(SelfPlayProgress, AShortRunLeavesNothingOnTheTerminal) {
  std::ostringstream terminal;
  const auto start = SelfPlayProgress::Clock::now();
  {
    SelfPlayProgress progress(terminal, 64, start);
    progress.update(64, start + milliseconds(10));
  }
  EXPECT_EQ(terminal.str(), "");
}

}  // namespace
}  // namespace quillmoor::engine
