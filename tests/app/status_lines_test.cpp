// The information lines and the bold name of the seat to move, as the window
// shows them in the situations the table can be in.
#include "status_line_cases.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// Gives each test a window with a running game opened by the human. The tests then replace the
// position with load() and read the labels straight from the window, so what is checked is the
// text and font on show, not the game state behind them.
class StatusLinesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    start_game_opened_by(kHumanSeat);
  }
  QString line(int i) const { return window->info_label(i)->text(); }
};

TEST_F(StatusLinesTest, GameStartWithTheHumanOpening) {
  EXPECT_EQ(line(1), "It's your turn and you have control");
  EXPECT_EQ(line(2), "");
  EXPECT_TRUE(window->name_label(4)->font().bold());
}

// All cases run in one window with no new game between them, so text or bold type left over from
// the case before shows up as a failure of the next.
TEST_F(StatusLinesTest, EveryCaseOfTheTable) {
  for (const StatusLineCase& c : kStatusLineCases) {
    load(c.position);
    EXPECT_EQ(line(1), c.line1) << c.situation;
    EXPECT_EQ(line(2), c.line2) << c.situation;
    EXPECT_TRUE(window->name_label(c.position.cur_player)->font().bold()) << c.situation;
  }
}

// Each step checks the name that becomes bold and the one that was bold before, since a redraw
// that only sets the bold font would leave two names bold.
TEST_F(StatusLinesTest, BoldNameFollowsTheTurn) {
  PositionSetup position{.held = {"3/2 4/2", "5/2 6/2", "7/2 8/2", "9/2 10/2"},
                         .table = "12/1",
                         .table_kind = single,
                         .cur_player = 4};
  load(position);
  EXPECT_TRUE(window->name_label(4)->font().bold());
  EXPECT_FALSE(window->name_label(3)->font().bold());
  position.cur_player = 1;
  load(position);
  EXPECT_TRUE(window->name_label(1)->font().bold());
  EXPECT_FALSE(window->name_label(4)->font().bold());
  position.cur_player = 2;
  load(position);
  EXPECT_TRUE(window->name_label(2)->font().bold());
  EXPECT_FALSE(window->name_label(1)->font().bold());
  // Checked after the turn has moved, when names have gone bold and plain again: the font change
  // must leave the height at 16.
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(window->name_label(seat)->height(), 16) << seat;
}

TEST_F(StatusLinesTest, InformationLinesThreeAndFourAreNeverWritten) {
  load({.held = {"3/2", "4/2", "6/2", "5/1"},
        .table = "12/1",
        .table_kind = single,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat});
  EXPECT_EQ(window->info_label(3)->text(), "");
  EXPECT_EQ(window->info_label(4)->text(), "");
}

// Kept apart from StatusLinesTest because that fixture's SetUp already starts a game.
class StatusBeforeFirstGameTest : public WindowTest {};

TEST_F(StatusBeforeFirstGameTest, RedrawBeforeTheFirstGameWritesNoLabel) {
  open_window();
  window->update_play_screen(1, 0);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(window->info_label(i)->text(), "") << i;
    EXPECT_EQ(window->info_label(i)->height(), 17) << i;
    EXPECT_FALSE(window->name_label(i)->font().bold()) << i;
  }
}

}  // namespace
}  // namespace quillmoor::testing
