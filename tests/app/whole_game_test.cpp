// Whole games clicked through in the window, against the computer seats, to
// the winner's message and the title screen.
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

using WholeGameTest = WindowTest;

TEST_F(WholeGameTest, GamesOpenedByEachSeatRunToTheWinnerAndTheTitleScreen) {
  for (int starter = 1; starter <= kSeats; ++starter) {
    SCOPED_TRACE("game opened by seat " + std::to_string(starter));
    open_window(seed_with_starter(starter));
    const int steps = play_to_the_end();
    if (HasFatalFailure()) return;
    EXPECT_LT(steps, 2000);
    expect_title_screen_with_winner();
  }
}

// The last set of the first game is still in the game's record of the
// table; the new table shows it only if a computer seat has opened.
TEST_F(WholeGameTest, SecondGameDealsAnewAndShowsOnlyItsOwnCentre) {
  open_window(seed_with_starter(kHumanSeat));
  play_to_the_end();
  ASSERT_FALSE(state().in_play());
  click(button("butStartPlay"));
  ASSERT_TRUE(state().in_play());
  for (int seat = 1; seat <= kSeats; ++seat)
    EXPECT_TRUE(window->name_label(seat)->isVisible()) << seat;
  const TPlayer& human = state().players[kHumanSeat];
  for (int j = 1; j <= kSlots; ++j) {
    EXPECT_TRUE(card(kHumanSeat, j)->isVisible()) << j;
    EXPECT_FALSE(human.gone[j]) << j;
  }
  const int shown = state().pile_count == 0 ? 0 : set_size(state().table_kind);
  for (int i = 1; i <= kMaxSetSize; ++i)
    EXPECT_EQ(window->table_image(i)->isVisible(), i <= shown) << i;
}

}  // namespace
}  // namespace quillmoor::testing
