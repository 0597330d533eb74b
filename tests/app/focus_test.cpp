// Where the keyboard focus goes on the table and the title screen, and that a
// command of the table never runs inside another one.
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// What a stray command would change.
struct Moment {
  std::array<std::string, kSeats + 1> hands;
  GameMode game_mode;
  int cur_player, pass_count, pile_count;
  std::string pass_log;
  bool cheat_mode;
  friend bool operator==(const Moment&, const Moment&) = default;
};

class FocusTest : public WindowTest {
 protected:
  Moment moment() const {
    Moment m{};
    const GameState& s = state();
    for (int seat = 1; seat <= kSeats; ++seat)
      for (int j = 1; j <= kSlots; ++j) {
        const TCard& c = s.players[seat].cards[j];
        m.hands[static_cast<std::size_t>(seat)] +=
            to_text(c) + (s.players[seat].gone[j] ? "g" : "") + (c.selected ? "*" : "") + " ";
      }
    m.game_mode = s.game_mode;
    m.cur_player = s.cur_player;
    m.pass_count = s.pass_count;
    m.pile_count = s.pile_count;
    m.pass_log = s.pass_log;
    m.cheat_mode = s.cheat_mode;
    return m;
  }
  void expect_focus_usable(const char* after) const {
    ASSERT_NE(focused(), nullptr) << after;
    EXPECT_TRUE(focused()->isVisible()) << after << ": " << focused()->objectName().toStdString();
    EXPECT_TRUE(focused()->isEnabled()) << after << ": " << focused()->objectName().toStdString();
  }
  // The focus where it belongs: the hand on the human's turn, Continue on a
  // computer seat's turn.
  void expect_focus_home(const char* after) const {
    expect_focus_usable(after);
    if (state().cur_player == kHumanSeat)
      EXPECT_NE(focused_slot(), 0) << after;
    else
      EXPECT_EQ(focused(), button("butCont")) << after;
  }
};

// The control with the focus shows it: a button its style's focus frame (it
// looks different once the focus leaves it), a card of the hand the mark.
void expect_focus_shown(const TfrmMain& window, const char* after) {
  QWidget* focused = window.focusWidget();
  ASSERT_NE(focused, nullptr) << after;
  auto* mark = window.findChild<QWidget*>("focus_mark");
  if (auto* button = qobject_cast<QPushButton*>(focused)) {
    const QImage with_focus = button->grab().toImage();
    button->clearFocus();
    const QImage without = button->grab().toImage();
    button->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(with_focus != without)
        << after << ": no focus frame on " << button->objectName().toStdString();
    EXPECT_FALSE(mark->isVisible()) << after;
  } else {
    EXPECT_TRUE(mark->isVisible()) << after;
    EXPECT_TRUE(mark->geometry().intersects(focused->geometry())) << after;
  }
}

TEST_F(FocusTest, TheFocusShowsFromTheFirstMomentAndAfterEveryCommand) {
  open_window(seed_with_starter(2));
  expect_focus_shown(*window, "the window opened");
  click(button("butStartPlay"));  // clicks, not keys, from here on
  ASSERT_EQ(focused(), button("butCont"));
  expect_focus_shown(*window, "Start Play");
  for (int step = 0; step < 4 && state().cur_player != kHumanSeat; ++step) {
    click(button("butCont"));
    expect_focus_shown(*window, "Continue");
  }
  ASSERT_EQ(state().cur_player, kHumanSeat);
  load_humans_last_card();
  click_card(slot_of(kHumanSeat, "5/2"));
  expect_focus_shown(*window, "a card picked");
  click(button("butPlay"));
  ASSERT_FALSE(state().in_play());
  ASSERT_EQ(focused(), button("butStartPlay"));
  expect_focus_shown(*window, "the winning play");
}

TEST_F(FocusTest, SpaceAfterStartPlayReachesNoHiddenButton) {
  struct Case {
    int starter;
    const char* focus;
  };
  for (const Case c : {Case{1, "butCont"}, Case{kHumanSeat, "card_images_40"}}) {
    SCOPED_TRACE("game opened by seat " + std::to_string(c.starter));
    open_window(seed_with_starter(c.starter));
    ASSERT_EQ(focused(), button("butStartPlay"));
    press(Qt::Key_Space);
    ASSERT_TRUE(state().in_play());
    EXPECT_EQ(focused()->objectName().toStdString(), c.focus);
    expect_focus_home("Start Play");
    Moment before = moment();
    press(Qt::Key_Space);
    if (c.starter == kHumanSeat) {
      // Space picks the focused card, the first of the hand, and nothing more.
      ASSERT_TRUE(state().players[kHumanSeat].cards[1].selected);
      before.hands[kHumanSeat].insert(before.hands[kHumanSeat].find(' '), 1, '*');
    }
    EXPECT_EQ(moment(), before);
  }
}

TEST_F(FocusTest, StartPlayDuringAGameChangesNothing) {
  start_game_opened_by(2);
  const Moment before = moment();
  window->butStartPlayClick();
  button("butStartPlay")->click();
  EXPECT_EQ(moment(), before);
}

TEST_F(FocusTest, FocusLeavesPlayPassAndContinueForTheHandOrContinue) {
  start_game_opened_by(kHumanSeat);
  click_card(slot_of(kHumanSeat, "3/1"));
  click(button("butPlay"));
  ASSERT_NE(state().cur_player, kHumanSeat);
  expect_focus_home("Play");
  bool passed = false;
  for (int step = 0; step < 200 && state().in_play(); ++step) {
    if (state().cur_player != kHumanSeat) {
      click(button("butCont"));
      expect_focus_home("Continue");
    } else if (button("butPass")->isEnabled()) {
      click(button("butPass"));
      expect_focus_home("Pass");
      passed = true;
      break;
    } else {
      click_card(slot_of(kHumanSeat, to_text(state().players[kHumanSeat].cards[13])));
      click(button("butPlay"));
      expect_focus_home("Play with control");
    }
  }
  EXPECT_TRUE(passed);
}

TEST_F(FocusTest, TheHandKeepsTheFocusOnARefusedPlay) {
  start_game_opened_by(kHumanSeat);
  ASSERT_EQ(focused_slot(), 1);
  press(Qt::Key_End);
  press(Qt::Key_Space);
  press(Qt::Key_Return);  // an opening without the three of diamonds
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(focused_slot(), kSlots);
}

TEST_F(FocusTest, TheTitleScreenTakesTheFocusBackAfterTheLastCard) {
  start_game_opened_by(kHumanSeat);
  load_humans_last_card();
  press(Qt::Key_Home);
  press(Qt::Key_Space);
  press(Qt::Key_Enter);
  ASSERT_FALSE(state().in_play());
  EXPECT_EQ(dialogs.messages.back(), "Player 4 wins.");
  EXPECT_EQ(focused(), button("butStartPlay"));
  EXPECT_FALSE(window->findChild<QWidget*>("focus_mark")->isVisible());
}

// The Return that closes a box can carry queued clicks and keys with it; they
// arrive while the command that opened the box is still running.
TEST_F(FocusTest, InputWhileAMessageBoxIsOpenRunsNoSecondCommand) {
  start_game_opened_by(kHumanSeat);
  // Seat 1 holds one card that the human's highest card beats: the human may
  // neither pass nor lay any single but the highest.
  load({.held = {"4/2", "5/2 6/2", "7/2 8/2", "5/3 9/2 10/2"},
        .table = "5/1",
        .table_kind = single,
        .cur_player = kHumanSeat});
  int boxes_at_injection = 0;
  Moment in_box{};
  dialogs.while_open = [&] {
    boxes_at_injection = static_cast<int>(dialogs.messages.size());
    in_box = moment();
    click_card(slot_of(kHumanSeat, "10/2"));
    click(button("butPlay"));
    click(button("butPass"));
    window->butStartPlayClick();
    action("mnuOptionsCheat")->trigger();
    action("mnuHelpBugs")->trigger();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_P, Qt::Key_C, Qt::Key_Escape,
                        Qt::Key_Right, Qt::Key_Tab})
      press(key);
    EXPECT_EQ(moment(), in_box) << "input inside the box changed the game";
    EXPECT_EQ(dialogs.messages.size(), static_cast<std::size_t>(boxes_at_injection));
  };
  const Moment before = moment();
  const int focus_before = focused_slot();
  click(button("butPass"));  // refused: "You cannot pass"
  EXPECT_EQ(boxes_at_injection, 1);
  EXPECT_EQ(dialogs.messages, std::vector<QString>{"You cannot pass"});
  EXPECT_TRUE(dialogs.questions.empty());
  EXPECT_EQ(moment(), before);
  EXPECT_EQ(action("mnuOptionsCheat")->text(), "Cheat Mode: Off");

  // The same inside the box of a refused Play started from the keyboard.
  press(Qt::Key_Home);
  press(Qt::Key_Space);
  press(Qt::Key_Return);  // the five of hearts while seat 1 is nearly out: not the highest card
  EXPECT_EQ(boxes_at_injection, 2);
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(moment(), before);
  EXPECT_NE(focus_before, 0);
}

// The winner's box is shown inside the Play that won; a Start Play that
// arrives then must not deal at once, unseen behind the box.
TEST_F(FocusTest, StartPlayInsideTheWinnersBoxIsIgnored) {
  start_game_opened_by(kHumanSeat);
  load_humans_last_card();
  dialogs.while_open = [&] {
    press(Qt::Key_Space);
    window->butStartPlayClick();
  };
  click_card(slot_of(kHumanSeat, "5/2"));
  click(button("butPlay"));
  EXPECT_FALSE(state().in_play());
  EXPECT_EQ(dialogs.messages, std::vector<QString>{"Player 4 wins."});
  EXPECT_TRUE(button("butStartPlay")->isVisible());
}

// A new game's focus starts on the first card of the sorted hand, whichever
// card it was on when the last game ended: the three of diamonds, which the
// first set must hold, when the human opens.
TEST_F(FocusTest, EachGamesFirstTurnStartsOnTheLowestCard) {
  for (int starter : {kHumanSeat, 2}) {
    SCOPED_TRACE("the next game opened by seat " + std::to_string(starter));
    start_game_opened_by(kHumanSeat);
    press(Qt::Key_End);
    ASSERT_EQ(focused_slot(), kSlots);
    GameState ended = state();
    ended.game_mode = GameMode::title;
    window->game().load_position(ended);
    window->hide_table();
    window->update_menus();

    random.emplace(seed_with_starter(starter));
    click(button("butStartPlay"));
    for (int step = 0; step < 3 && state().cur_player != kHumanSeat; ++step)
      click(button("butCont"));
    ASSERT_EQ(state().cur_player, kHumanSeat);
    EXPECT_EQ(focused_slot(), 1);
    if (starter == kHumanSeat) {
      EXPECT_EQ(to_text(state().players[kHumanSeat].cards[focused_slot()]), "3/1");
    }
  }
}

// Start Play sets every name plain before its first status lines, so the
// last game's seat to move is not left bold beside the new one.
TEST_F(FocusTest, ANewGameShowsOnlyTheSeatToMoveInBold) {
  start_game_opened_by(kHumanSeat);
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4"},
        .table = "9/2",
        .table_kind = single,
        .cur_player = 2});
  ASSERT_TRUE(window->name_label(2)->font().bold());
  GameState ended = state();
  ended.game_mode = GameMode::title;
  window->game().load_position(ended);
  window->hide_table();
  window->update_menus();

  // Seat 2's name is bold; the next deal is one that the human opens, so
  // seat 2 is neither the seat to move nor the one before it.
  random.emplace(seed_with_starter(kHumanSeat));
  click(button("butStartPlay"));
  ASSERT_EQ(state().cur_player, kHumanSeat);
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_EQ(window->name_label(seat)->font().bold(), seat == kHumanSeat) << seat;
    EXPECT_EQ(window->name_label(seat)->accessibleDescription(),
              seat == kHumanSeat ? "to move" : "")
        << seat;
  }
}

}  // namespace
}  // namespace quillmoor::testing
