// What a screen reader is told of the game as it goes on, beyond what the
// table shows: the set that won, in the winner's box, the seats down to two
// cards or one, as they get there and at the human's turn, the whole table
// at the press of T, and the answers of commands that change nothing on
// screen; and that a command that moves nothing tells no move again.
#include <QAccessible>
#include <functional>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class SpokenTableTest : public WindowTest {
 protected:
  static QString description_of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
  }
  QString continue_says() const { return description_of(button("butCont")); }
  static QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  QAccessibleInterface* table_reader() const { return of(window->centralWidget()); }
  QObject* notice() const { return window->findChild<QObject*>("table_notice"); }
  QString notice_says() const {
    return QAccessible::queryAccessibleInterface(notice())->text(QAccessible::Name);
  }
};

// The box's text stays "Player N wins."; its accessible description tells
// the set that won, which the box would otherwise cut off.
TEST_F(SpokenTableTest, TheWinnersBoxDescribesTheWinningSet) {
  struct Case {
    const char* what;
    PositionSetup position;
    std::vector<const char*> human_plays;  // none: the human passes
    const char* text;
    const char* description;
  };
  const Case cases[] = {
      {"a computer seat's last single",
       {.held = {"14/1", "4/2 6/2", "4/3 6/3", "5/4 7/4"},
        .table = "9/2",
        .table_kind = single,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat},
       {},
       "Player 1 wins.",
       "Player 1 laid the Ace of diamonds, its last card."},
      {"a computer seat's last pair",
       {.held = {"14/1 14/2", "4/2 6/2", "4/3 6/3", "5/4 7/4"},
        .table = "9/1 9/3",
        .table_kind = pair,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat},
       {},
       "Player 1 wins.",
       "Player 1 laid the pair, Ace of diamonds and Ace of clubs, its last cards."},
      {"the human's last card",
       {.held = {"3/2", "4/2", "6/2", "5/2"},
        .table = "3/3",
        .table_kind = single,
        .pass_count = 3,
        .cur_player = kHumanSeat},
       {"5/2"},
       "Player 4 wins.",
       "You win."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_game_opened_by(kHumanSeat);
    load(c.position);
    dialogs.messages.clear();
    dialogs.descriptions.clear();
    for (const char* card : c.human_plays) click_card(slot_of(kHumanSeat, card));
    click(button(c.human_plays.empty() ? "butPass" : "butPlay"));
    ASSERT_EQ(dialogs.messages, std::vector<QString>{c.text});
    EXPECT_EQ(dialogs.descriptions, std::vector<QString>{c.description});
    expect_title_screen_with_winner();
  }
}

TEST_F(SpokenTableTest, ARefusalsBoxIsDescribedWithItsReason) {
  start_game_opened_by(kHumanSeat);
  press(Qt::Key_Return);  // nothing picked
  ASSERT_EQ(dialogs.messages, std::vector<QString>{"Error encountered!"});
  EXPECT_EQ(dialogs.descriptions, std::vector<QString>{"No card is picked"});
}

// The human passes and seat 1 moves: its count is told with its move when
// the move brings it down to two cards or one, and only then.
TEST_F(SpokenTableTest, ASeatDownToTwoCardsOrOneIsToldWithItsMove) {
  struct Case {
    const char* seat1;
    const char* table;
    Kind table_kind;
    const char* told;  // after seat 1's move; empty for none
  };
  const Case cases[] = {
      {"5/1 11/1 12/1", "9/2", single, ". Player 1 has two cards left"},
      {"11/1 12/1", "9/2", single, ". Player 1 has one card left"},
      {"11/1 11/2 12/1", "9/1 9/3", pair, ". Player 1 has one card left"},
      {"5/1 11/1 12/1 13/1", "9/2", single, ""},
      {"5/1 6/1", "15/4", single, ""},  // seat 1 passes, still at two cards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat1);
    start_game_opened_by(kHumanSeat);
    load({.held = {c.seat1, "4/2 6/2 7/2", "4/3 6/3 7/3", "5/4 7/4"},
          .table = c.table,
          .table_kind = c.table_kind,
          .pass_count = 1,
          .pass_log = "3",
          .cur_player = kHumanSeat});
    press(Qt::Key_P);
    ASSERT_EQ(state().cur_player, 1);
    const QString said = continue_says();
    EXPECT_TRUE(said.startsWith("You passed. Player 1 ")) << said.toStdString();
    EXPECT_EQ(said.count(" left"), *c.told == '\0' ? 0 : 1) << said.toStdString();
    EXPECT_TRUE(said.endsWith(c.told)) << said.toStdString();
  }
}

// Continue keeps the focus, so the next seat's count is announced with its
// move.
TEST_F(SpokenTableTest, TheNextSeatsCountIsAnnouncedAfterContinue) {
  start_game_opened_by(kHumanSeat);
  load({.held = {"5/1 6/1", "11/2 12/2 13/2", "4/3 6/3 7/3", "5/4 7/4"},
        .table = "15/4",
        .table_kind = single,
        .pass_count = 0,
        .cur_player = 1});
  press(Qt::Key_C);  // seat 2 beats nothing of the two of spades: it passes
  ASSERT_EQ(state().cur_player, 2);
  EXPECT_EQ(notice_says(), "Player 2 passed");
  load({.held = {"5/1 6/1", "11/2 12/2 13/2", "4/3 6/3 7/3", "5/4 7/4"},
        .table = "9/1",
        .table_kind = single,
        .pass_count = 0,
        .cur_player = 1});
  press(Qt::Key_C);
  ASSERT_EQ(state().cur_player, 2);
  ASSERT_EQ(state().players[2].num_played, kSlots - 2);
  EXPECT_TRUE(notice_says().endsWith(". Player 2 has two cards left"))
      << notice_says().toStdString();
  EXPECT_EQ(continue_says(), notice_says());
}

// The card the focus lands on as the human's turn begins names every
// computer seat near out, in seat order.
TEST_F(SpokenTableTest, TheTurnNamesEverySeatWithTwoCardsOrOne) {
  start_game_opened_by(kHumanSeat);
  load({.held = {"5/1", "4/2 6/2", "4/3 6/3 8/3", "5/4 7/4 10/4"},
        .table = "9/2",
        .table_kind = single,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = 3});
  press(Qt::Key_C);
  ASSERT_EQ(state().cur_player, kHumanSeat);
  ASSERT_NE(focused_slot(), 0);
  EXPECT_EQ(description_of(focused()),
            "Your turn. The last set played: Nine of clubs. Player 1 has one card left. Player 2 "
            "has two cards left.");
}

// T tells the table in one go, at any turn, and changes nothing.
TEST_F(SpokenTableTest, TheSummaryKeyTellsCountsTablePassesControlAndTurn) {
  const std::string counts =
      "Player 1, 3 cards. Player 2, 2 cards. Player 3, 1 card. Your hand, 3 cards. ";
  const std::array<std::string, kSeats> held = {"4/1 5/1 11/1", "4/2 6/2", "4/3", "7/3 10/4 12/4"};
  struct Case {
    const char* what;
    PositionSetup position;
    std::string said;
  };
  const Case cases[] = {
      {"the human's turn after a pass",
       {.held = held,
        .table = "9/1 9/3",
        .table_kind = pair,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat},
       counts + "Table: pair, Nine of diamonds and Nine of hearts. Passed since: Player 3. Your "
                "turn."},
      {"the human in control",
       {.held = held,
        .table = "9/2",
        .table_kind = single,
        .pass_count = 3,
        .pass_log = "123",
        .cur_player = kHumanSeat},
       counts + "Table: single, Nine of clubs. Passed since: Player 1, Player 2 and Player 3. You "
                "have control. Your turn."},
      {"a computer seat has played",
       {.held = held, .table = "9/2", .table_kind = single, .cur_player = 2},
       counts + "Table: single, Nine of clubs. No one has passed since. Player 2 has moved, Player "
                "3 is next."},
      {"a computer seat has passed after the human",
       {.held = held,
        .table = "9/2",
        .table_kind = single,
        .pass_count = 2,
        .pass_log = "41",
        .cur_player = 1},
       counts + "Table: single, Nine of clubs. Passed since: you and Player 1. Player 1 has moved, "
                "Player 2 is next."},
      {"the third pass gives the human control",
       {.held = held,
        .table = "9/2",
        .table_kind = single,
        .pass_count = 3,
        .pass_log = "123",
        .cur_player = 3},
       counts + "Table: single, Nine of clubs. Passed since: Player 1, Player 2 and Player 3. You "
                "have control. Player 3 has moved, your turn is next."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_game_opened_by(kHumanSeat);
    load(c.position);
    QWidget* focus = focused();
    const GameState before = state();
    press(Qt::Key_T);
    EXPECT_EQ(notice_says().toStdString(), c.said);
    EXPECT_NE(table_reader()->indexOfChild(of(notice())), -1) << "a reader finds what it said";
    EXPECT_EQ(focused(), focus);
    EXPECT_EQ(state(), before);
  }
  // A new game, opened by the human.
  start_game_opened_by(kHumanSeat);
  press(Qt::Key_T);
  EXPECT_EQ(notice_says(),
            "Player 1, 13 cards. Player 2, 13 cards. Player 3, 13 cards. Your hand, 13 cards. "
            "Table: empty. You have control. Your turn.");
  // The table tells a reader of the key.
  EXPECT_EQ(table_reader()->text(QAccessible::Description),
            "Hear the counts, the set to beat, the passes, control and the turn (T)");
}

TEST_F(SpokenTableTest, TheSummaryKeySaysNothingOnTheTitleScreen) {
  open_window();
  press(Qt::Key_T);
  EXPECT_EQ(notice_says(), "");
  EXPECT_EQ(table_reader()->text(QAccessible::Description), "");
}

TEST_F(SpokenTableTest, TheCheatToggleSaysTheNewMode) {
  open_window(seed_with_starter(2));
  for (const char* said : {"Cheat mode on", "Cheat mode off"}) {
    action("mnuOptionsCheat")->trigger();
    EXPECT_EQ(notice_says(), said) << "on the title screen";
    EXPECT_NE(table_reader()->indexOfChild(of(notice())), -1);
  }
  click(button("butStartPlay"));
  for (const char* said : {"Cheat mode on", "Cheat mode off"}) {
    action("mnuOptionsCheat")->trigger();
    EXPECT_EQ(notice_says(), said) << "during a game";
  }
}

TEST_F(SpokenTableTest, EscapeSaysWhenItClearedThePicks) {
  start_game_opened_by(kHumanSeat);
  press(Qt::Key_Space);
  press(Qt::Key_Right);
  press(Qt::Key_Space);
  press(Qt::Key_Escape);
  EXPECT_EQ(notice_says(), "Picks cleared");
  press(Qt::Key_Escape);
  EXPECT_EQ(notice_says(), "") << "nothing was picked";
}

// Pass is disabled in control, so P cannot press it; it tells the reason
// that a refused pass would give, and shows no box.
TEST_F(SpokenTableTest, PInControlSaysWhyThereIsNoPass) {
  start_game_opened_by(2);
  press(Qt::Key_P);
  EXPECT_EQ(notice_says(), "") << "on a computer seat's turn";
  start_game_opened_by(kHumanSeat);
  const GameState before = state();
  press(Qt::Key_P);
  EXPECT_EQ(notice_says(), "You have control, so you must lay a set");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(state(), before);
}

// After C the notice and Continue tell seat 2's move; the commands that
// follow move nothing and tell it no more.
TEST_F(SpokenTableTest, EscapeAndMenuCommandsDoNotRepeatTheLastMove) {
  start_game_opened_by(kHumanSeat);
  load({.held = {"4/1 5/1 11/1", "4/2 6/2 12/2", "4/3 6/3", "7/3 10/4 12/4"},
        .table = "9/3",
        .table_kind = single,
        .cur_player = 1});
  press(Qt::Key_C);
  ASSERT_EQ(state().cur_player, 2);
  const QString move = notice_says();
  ASSERT_TRUE(move.startsWith("Player 2 ")) << move.toStdString();
  ASSERT_EQ(continue_says(), move);
  struct Case {
    const char* what;
    std::function<void()> command;
    const char* said;
  };
  const Case cases[] = {
      {"Escape", [&] { press(Qt::Key_Escape); }, ""},
      {"the cheat toggle", [&] { action("mnuOptionsCheat")->trigger(); }, "Cheat mode on"},
      {"the bug report help", [&] { action("mnuHelpBugs")->trigger(); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.command();
    EXPECT_EQ(notice_says(), c.said);
    EXPECT_EQ(continue_says(), move);
  }
  press(Qt::Key_C);
  EXPECT_TRUE(notice_says().startsWith("Player 3 ")) << notice_says().toStdString();
}

}  // namespace
}  // namespace quillmoor::testing
