// Help > Hint and its key H: on the human's turn the picks become exactly the
// cards the Expert would lay, or none for a pass, and a reader hears the
// hint; nothing else changes. On any other turn the hint does nothing.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStatusTipEvent>

#include "english/table_words.h"
#include "game/expert.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// The status tips the window is sent.
class StatusTips : public QObject {
 public:
  std::vector<QString> tips;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::StatusTip)
      tips.push_back(static_cast<QStatusTipEvent*>(event)->tip());
    return false;
  }
};

class HintTest : public WindowTest {
 protected:
  void watch_status_tips() { window->installEventFilter(&status_tips); }
  // The human's picked cards, as codes in hand order.
  std::vector<int> picked() const {
    std::vector<int> codes;
    for (const TCard& c : state().players[kHumanSeat].cards)
      if (c.selected) codes.push_back(card_code(c));
    return codes;
  }
  static std::vector<int> codes_of(const ExpertMove& move) {
    std::vector<int> codes;
    for (int i = 1; i <= set_size(move.kind); ++i) codes.push_back(move.cards[i]);
    return codes;
  }
  std::string notice() const {
    QObject* notice = window->findChild<QObject*>(QStringLiteral("table_notice"));
    return QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name).toStdString();
  }

  StatusTips status_tips;
};

struct HintCase {
  const char* name;
  std::optional<PositionSetup> position;  // none: the deal as dealt
  const char* picked_before;              // cards the player had picked
  const char* said;                       // what the hint says; empty: whatever the Expert finds
};

const HintCase kHintCases[] = {
    {"the last card, with control",
     PositionSetup{
         .held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "9/1"}, .pass_count = 3, .cur_player = 4},
     "", "Hint: single, Nine of diamonds"},
    {"nothing beats the pair of twos",
     PositionSetup{.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4 9/1 9/2"},
                   .table = "15/3 15/4",
                   .table_kind = pair,
                   .cur_player = 4},
     "9/1 9/2", "Hint: pass"},
    {"a single to beat, with ten cards each",
     PositionSetup{.held = {"", "", "", "7/3 10/4 12/4"},
                   .held_from_rest = kTenEach,
                   .table = "9/3",
                   .table_kind = single,
                   .cur_player = 4},
     "12/4", ""},
    {"a new game's opening", std::nullopt, "", ""},
};

TEST_F(HintTest, HintPicksExactlyTheExpertsCardsAndSaysThem) {
  for (const HintCase& c : kHintCases) {
    SCOPED_TRACE(c.name);
    start_game_opened_by(kHumanSeat);
    watch_status_tips();
    status_tips.tips.clear();
    if (c.position) load(*c.position);
    for (const TCard& held : cards(c.picked_before)) click_card(slot_of(kHumanSeat, to_text(held)));
    const ExpertMove expected = expert_move(window->game());
    const GameState before = state();
    QWidget* focus = focused();

    press(Qt::Key_H);
    EXPECT_EQ(picked(), codes_of(expected));
    CardSet expected_cards{};
    for (int i = 1; i <= set_size(expected.kind); ++i)
      expected_cards[i] = card_of_code(expected.cards[i]);
    const std::string said = hint_words(expected.kind, expected_cards);
    if (!std::string_view(c.said).empty()) {
      EXPECT_EQ(said, c.said);
    }
    EXPECT_EQ(notice(), said);
    EXPECT_EQ(status_tips.tips, std::vector<QString>{QString::fromStdString(said)});
    EXPECT_EQ(focused(), focus);
    EXPECT_TRUE(dialogs.messages.empty());
    // The hand is drawn with the new picks.
    for (int slot = 1; slot <= kSlots; ++slot)
      EXPECT_EQ(card(kHumanSeat, slot)->picked(), state().players[kHumanSeat].cards[slot].selected)
          << slot;

    // The menu item gives the same hint.
    action("mnuHelpHint")->trigger();
    EXPECT_EQ(picked(), codes_of(expected));
    EXPECT_EQ(status_tips.tips.size(), 2u);

    // Nothing else changed: the table is as the player's own clicks on the
    // Expert's cards leave it.
    const GameState hinted = state();
    window->game().load_position(before);
    press(Qt::Key_Escape);
    for (int code : codes_of(expected))
      click_card(slot_of(kHumanSeat, to_text(card_of_code(code))));
    EXPECT_EQ(state(), hinted);
    window.reset();
  }
}

// The picks are the player's own: they can be changed, and Play lays them.
TEST_F(HintTest, TheHintedPicksCanBeChangedAndPlayed) {
  start_game_opened_by(kHumanSeat);
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "9/1"}, .pass_count = 3, .cur_player = 4});
  press(Qt::Key_H);
  ASSERT_EQ(picked(), std::vector<int>{card_code(testing::card("9/1"))});
  click_card(slot_of(kHumanSeat, "9/1"));
  EXPECT_TRUE(picked().empty());
  click_card(slot_of(kHumanSeat, "9/1"));
  click(button("butPlay"));
  expect_title_screen_with_winner();
  EXPECT_EQ(dialogs.messages.back(), "Player 4 wins.");
}

TEST_F(HintTest, OffTheHumansTurnTheHintDoesNothing) {
  open_window(seed_with_starter(2));
  watch_status_tips();
  const GameState title_screen = state();
  press(Qt::Key_H);
  action("mnuHelpHint")->trigger();
  EXPECT_EQ(state(), title_screen);

  click(button("butStartPlay"));
  ASSERT_EQ(state().cur_player, 2);
  // Cards the human picked stay as they were while a computer seat moves.
  GameState picked_earlier = state();
  picked_earlier.players[kHumanSeat].cards[5].selected = true;
  window->game().load_position(picked_earlier);
  QWidget* focus = focused();
  press(Qt::Key_H);
  action("mnuHelpHint")->trigger();
  EXPECT_EQ(state(), picked_earlier);
  EXPECT_EQ(focused(), focus);
  EXPECT_TRUE(status_tips.tips.empty());
  EXPECT_EQ(notice(), "");
}

// Held down, H hints once; the hint is withdrawn when the turn passes on.
TEST_F(HintTest, AHeldHHintsOnceAndTheHintLastsTheTurn) {
  start_game_opened_by(kHumanSeat);
  watch_status_tips();
  press(Qt::Key_H);
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(focused(), &repeat);
  }
  EXPECT_EQ(status_tips.tips.size(), 1u);
  EXPECT_NE(notice(), "");
  press(Qt::Key_Return);
  ASSERT_NE(state().cur_player, kHumanSeat);
  EXPECT_EQ(notice(), "");
}

TEST_F(HintTest, HelpMenuListsHintAfterBugReports) {
  open_window();
  const QList<QAction*> help = control<QMenu>("mnuHelp")->actions();
  ASSERT_EQ(help.size(), 3);
  EXPECT_EQ(help[0], action("mnuHelpBugs"));
  EXPECT_EQ(help[1], action("mnuHelpHint"));
  EXPECT_EQ(help[2], action("mnuHelpHowToPlay"));
  EXPECT_EQ(help[1]->text(), "&Hint");
  EXPECT_EQ(help[1]->statusTip(), "Pick the cards the Expert would lay (H)");
  EXPECT_TRUE(help[1]->shortcut().isEmpty());
}

}  // namespace
}  // namespace quillmoor::testing
