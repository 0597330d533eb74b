// Playing from the keyboard: the keys of the hand, of the play buttons and of
// the title screen, the focus mark, and whole games played with keys alone.
#include <QApplication>
#include <QKeyEvent>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class KeyboardTest : public WindowTest {
 protected:
  bool picked(int slot) const { return state().players[kHumanSeat].cards[slot].selected; }
  QWidget* mark() const { return control<QWidget>("focus_mark"); }
};

TEST_F(KeyboardTest, TitleScreenTabMovesBetweenTheEnabledButtons) {
  open_window();
  ASSERT_EQ(focused(), button("butStartPlay"));
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), button("butHelp"));
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), button("butStartPlay")) << "Hall of Fame is disabled";
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), button("butHelp"));
  press(Qt::Key_Return);
  press(Qt::Key_Space);
  EXPECT_EQ(dialogs.questions.size(), 2u);
  press(Qt::Key_Tab);
  press(Qt::Key_Enter);
  EXPECT_TRUE(state().in_play());
}

TEST_F(KeyboardTest, TabMovesBetweenTheHandAndTheEnabledPlayButtons) {
  start_game_opened_by(kHumanSeat);
  ASSERT_EQ(focused_slot(), 1);
  press(Qt::Key_Right);
  press(Qt::Key_Right);
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), button("butPlay"));
  press(Qt::Key_Tab);
  EXPECT_EQ(focused_slot(), 3) << "Pass and Continue are disabled; back to the same card";
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), button("butPlay"));

  // With Pass enabled the ring is the hand, Play and Pass.
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4"},
        .table = "9/2",
        .table_kind = single,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat});
  ASSERT_EQ(focused(), button("butPlay"));
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), button("butPass"));
  press(Qt::Key_Tab);
  const int slot = focused_slot();
  ASSERT_NE(slot, 0);
  EXPECT_FALSE(state().players[kHumanSeat].gone[slot]);
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), button("butPass"));
}

TEST_F(KeyboardTest, ArrowsHomeAndEndMoveOverTheCardsStillHeld) {
  start_at_humans_turn_after_a_single();
  const int low = slot_of(kHumanSeat, "5/4");
  const int mid = slot_of(kHumanSeat, "9/4");
  const int high = slot_of(kHumanSeat, "12/4");
  struct Step {
    Qt::Key key;
    int slot;
  };
  const Step steps[] = {{Qt::Key_Home, low},   {Qt::Key_Left, low},   {Qt::Key_Right, mid},
                        {Qt::Key_Right, high}, {Qt::Key_Right, high}, {Qt::Key_Left, mid},
                        {Qt::Key_End, high},   {Qt::Key_Home, low}};
  for (const Step& step : steps) {
    press(step.key);
    EXPECT_EQ(focused_slot(), step.slot) << "key " << step.key;
  }
}

// The mark frames the part of the card that shows and leaves every picture
// as it was painted.
TEST_F(KeyboardTest, TheFocusMarkFollowsTheFocusedCardOverItsPicture) {
  start_game_opened_by(kHumanSeat);
  std::array<qint64, kSlots + 1> pictures{};
  for (int j = 1; j <= kSlots; ++j)
    pictures[static_cast<std::size_t>(j)] = card(kHumanSeat, j)->picture().cacheKey();
  ASSERT_TRUE(mark()->isVisible());
  EXPECT_EQ(mark()->geometry(), QRect(85 - 2, 335 - 2, 28 + 4, 75 + 4));
  press(Qt::Key_Right);
  EXPECT_EQ(mark()->geometry(), QRect(113 - 2, 335 - 2, 28 + 4, 75 + 4));
  press(Qt::Key_Space);
  EXPECT_EQ(mark()->geometry(), QRect(113 - 2, 325 - 2, 28 + 4, 75 + 4)) << "raised with the card";
  press(Qt::Key_End);
  EXPECT_EQ(mark()->geometry(), QRect(85 + 12 * 28 - 2, 335 - 2, 53 + 4, 75 + 4))
      << "the last card shows whole";
  for (int j = 1; j <= kSlots; ++j)
    EXPECT_EQ(card(kHumanSeat, j)->picture().cacheKey(), pictures[static_cast<std::size_t>(j)]);
  // A click through the mark still reaches the card below it.
  const QPoint through = mark()->geometry().center();
  EXPECT_EQ(window->centralWidget()->childAt(through), card(kHumanSeat, kSlots));
  press(Qt::Key_Tab);
  EXPECT_FALSE(mark()->isVisible()) << "no mark while a button has the focus";
}

TEST_F(KeyboardTest, SpacePicksAndUnpicksAsAClickDoes) {
  start_game_opened_by(kHumanSeat);
  press(Qt::Key_Right);
  const QRect lowered = card(kHumanSeat, 2)->geometry();
  press(Qt::Key_Space);
  EXPECT_TRUE(picked(2));
  EXPECT_EQ(card(kHumanSeat, 2)->geometry(), lowered.translated(0, -10));
  click_card(2);
  EXPECT_FALSE(picked(2)) << "a click unpicks what Space picked";
  click_card(2);
  press(Qt::Key_Space);
  EXPECT_FALSE(picked(2)) << "Space unpicks what a click picked";
  EXPECT_EQ(card(kHumanSeat, 2)->geometry(), lowered);
}

TEST_F(KeyboardTest, EscapeUnpicksEveryPickedCard) {
  start_game_opened_by(kHumanSeat);
  for (int j = 0; j < 3; ++j) {
    press(Qt::Key_Space);
    press(Qt::Key_Right);
  }
  press(Qt::Key_Tab);  // Escape works from the buttons too
  press(Qt::Key_Escape);
  for (int j = 1; j <= kSlots; ++j) {
    EXPECT_FALSE(picked(j)) << j;
    EXPECT_EQ(card(kHumanSeat, j)->y(), 335) << j;
  }
}

TEST_F(KeyboardTest, EnterInTheHandPlaysAndOnAButtonPressesIt) {
  start_game_opened_by(kHumanSeat);
  press(Qt::Key_Space);  // the three of diamonds, lowest of the hand
  press(Qt::Key_Enter);
  ASSERT_TRUE(state().players[kHumanSeat].gone[1]);
  ASSERT_EQ(focused(), button("butCont"));
  const int seat = state().cur_player;
  press(Qt::Key_Return);
  EXPECT_EQ(state().cur_player, seat % kSeats + 1);
}

// A key held down repeats; a command runs once for it.
TEST_F(KeyboardTest, AHeldKeyRunsItsCommandOnce) {
  open_window(seed_with_starter(kHumanSeat));
  press(Qt::Key_Return);
  ASSERT_TRUE(state().in_play());
  ASSERT_NE(focused_slot(), 0);
  for (Qt::Key held : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_P}) {
    QKeyEvent repeat(QEvent::KeyPress, held, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focused(), &repeat);
  }
  EXPECT_TRUE(dialogs.messages.empty()) << "the held Enter pressed Play";
  for (int j = 1; j <= kSlots; ++j) EXPECT_FALSE(picked(j)) << j;
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(focused(), &right);
  EXPECT_EQ(focused_slot(), 2) << "a held arrow keeps moving";
}

// Space never presses a play button, so a stray one cannot move the game on;
// nor does it with a modifier held, which Qt's buttons would take.
TEST_F(KeyboardTest, SpaceOnAPlayButtonDoesNothing) {
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
    start_game_opened_by(kHumanSeat);
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), button("butPlay"));
    press(Qt::Key_Space, modifiers);
    EXPECT_TRUE(picked(1)) << modifiers;
    EXPECT_FALSE(state().players[kHumanSeat].gone[1]) << modifiers;
    EXPECT_TRUE(dialogs.messages.empty()) << modifiers;

    press(Qt::Key_Enter);
    ASSERT_EQ(focused(), button("butCont"));
    const int seat = state().cur_player;
    press(Qt::Key_Space, modifiers);
    EXPECT_EQ(state().cur_player, seat) << "Space pressed Continue, " << modifiers;
  }
}

TEST_F(KeyboardTest, PAndCPressPassAndContinueOnlyWhenEnabled) {
  start_game_opened_by(kHumanSeat);  // the human opens with control: no Pass
  press(Qt::Key_P);
  press(Qt::Key_C);
  EXPECT_EQ(state().cur_player, kHumanSeat);
  EXPECT_EQ(state().pass_count, 3);
  EXPECT_TRUE(dialogs.messages.empty()) << "a disabled Pass says nothing";

  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4"},
        .table = "9/2",
        .table_kind = single,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat});
  press(Qt::Key_P);
  ASSERT_EQ(state().pass_log.substr(0, 2), "34");
  const int seat = state().cur_player;
  ASSERT_NE(seat, kHumanSeat);
  press(Qt::Key_Tab);  // C works wherever the focus is on the table
  press(Qt::Key_C);
  ASSERT_EQ(state().cur_player, seat % kSeats + 1);
  ASSERT_NE(state().cur_player, kHumanSeat);
  const std::string log = state().pass_log;
  press(Qt::Key_P);
  EXPECT_EQ(state().pass_log, log) << "P while a computer seat has the turn";
}

// A whole game with key events only: singles from the lowest card up, Pass
// when none is accepted, Continue with Enter where the focus waits on it.
class KeyboardGameTest : public KeyboardTest {
 protected:
  void human_turn() {
    ASSERT_NE(focused_slot(), 0) << "the human's turn begins in the hand";
    press(Qt::Key_Home);
    const std::size_t refusals = dialogs.messages.size();
    for (int tried = 0; tried < kSlots; ++tried) {
      press(Qt::Key_Space);
      press(Qt::Key_Return);
      if (!state().in_play() || state().cur_player != kHumanSeat) return;
      const int at = focused_slot();
      press(Qt::Key_Right);
      if (focused_slot() == at) break;
    }
    dialogs.messages.resize(refusals);
    ASSERT_TRUE(button("butPass")->isEnabled()) << "human in control yet no single accepted";
    press(Qt::Key_P);
    ASSERT_NE(state().cur_player, kHumanSeat) << "human can neither play nor pass";
  }

  void play_to_the_end() {
    int steps = 0;
    while (state().in_play() && steps < 2000) {
      ++steps;
      if (state().cur_player != kHumanSeat) {
        // The focus stays in the hand after a Pass, and waits on Continue
        // when the card it was on has been played.
        if (focused() == button("butCont"))
          press(Qt::Key_Return);
        else
          press(Qt::Key_C);
      } else {
        human_turn();
        if (HasFatalFailure()) return;
      }
      if (state().in_play()) {
        ASSERT_EQ(window->game().consistency_error(), "");
      }
    }
    ASSERT_FALSE(state().in_play()) << "no end after " << steps << " steps";
  }
};

TEST_F(KeyboardGameTest, WholeGamesPlayedWithKeysReachTheWinnerAndTheTitleScreen) {
  for (int starter : {kHumanSeat, 2}) {
    SCOPED_TRACE("game opened by seat " + std::to_string(starter));
    open_window(seed_with_starter(starter));
    ASSERT_EQ(focused(), button("butStartPlay"));
    press(Qt::Key_Return);
    play_to_the_end();
    if (HasFatalFailure()) return;
    expect_title_screen_with_winner();
    if (HasFatalFailure()) return;
    EXPECT_EQ(focused(), button("butStartPlay"));
    press(Qt::Key_Space);
    EXPECT_TRUE(state().in_play()) << "the next game starts from the keyboard too";
  }
}

}  // namespace
}  // namespace quillmoor::testing
