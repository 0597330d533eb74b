// Whole games clicked through in the window, against the computer seats, to
// the winner's message and the title screen.
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class WholeGameTest : public WindowTest {
 protected:
  // The human lays single cards only, trying its held cards from the lowest up
  // and passing when none is accepted.
  void human_turn() {
    const std::size_t refusals = dialogs.messages.size();
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (state().players[kHumanSeat].gone[slot]) continue;
      click_card(slot);
      click(button("butPlay"));
      if (!state().in_play() || state().cur_player != kHumanSeat) return;
    }
    dialogs.messages.resize(refusals);
    ASSERT_TRUE(button("butPass")->isEnabled()) << "human in control yet no single accepted";
    click(button("butPass"));
    ASSERT_NE(state().cur_player, kHumanSeat) << "human can neither play nor pass";
  }

  // Returns the number of clicks on Play, Pass or Continue the game took.
  int play_to_the_end() {
    click(button("butStartPlay"));
    int steps = 0;
    while (state().in_play() && steps < 2000) {
      ++steps;
      if (button("butCont")->isEnabled()) {
        click(button("butCont"));
      } else if (button("butPlay")->isEnabled()) {
        human_turn();
        if (::testing::Test::HasFatalFailure()) return steps;
      } else {
        ADD_FAILURE() << "no play button enabled during the game";
        return steps;
      }
      if (state().in_play()) {
        EXPECT_EQ(window->game().consistency_error(), "");
      }
    }
    return steps;
  }
};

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
