// The table as a screen reader finds it through Qt's accessibility: what the
// table area holds and in which order, the seats with their counts, the
// centre with its set, the hand as a list, and what Continue says of each
// computer move. Nothing hidden or unnamed may be offered.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

struct Node {
  QAccessible::Role role;
  std::string name;
  bool operator==(const Node&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Node& node) {
  return out << "{" << node.role << ", \"" << node.name << "\"}";
}

class TableReaderTest : public WindowTest {
 protected:
  static QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  QAccessibleInterface* table() const { return of(window->centralWidget()); }
  static std::string name(const QAccessibleInterface* node) {
    return node->text(QAccessible::Name).toStdString();
  }
  static std::string description(const QAccessibleInterface* node) {
    return node->text(QAccessible::Description).toStdString();
  }
  static std::vector<Node> children(const QAccessibleInterface* node) {
    std::vector<Node> nodes;
    for (int i = 0; i < node->childCount(); ++i)
      nodes.push_back({node->child(i)->role(), name(node->child(i))});
    return nodes;
  }
  // The child of the table area with that name.
  QAccessibleInterface* part(const std::string& wanted) const {
    for (int i = 0; i < table()->childCount(); ++i)
      if (name(table()->child(i)) == wanted) return table()->child(i);
    ADD_FAILURE() << "no part named " << wanted;
    return table();
  }
  // Everything a reader can reach below a node: shown, named, and each
  // child's parent is the node it was reached from.
  static void expect_all_shown_and_named(QAccessibleInterface* node, int& seen) {
    for (int i = 0; i < node->childCount(); ++i) {
      QAccessibleInterface* child = node->child(i);
      ASSERT_NE(child, nullptr);
      ++seen;
      EXPECT_FALSE(child->state().invisible) << name(child);
      EXPECT_FALSE(name(child).empty()) << "an unnamed " << child->role() << " in " << name(node);
      EXPECT_EQ(child->parent(), node) << name(child);
      EXPECT_EQ(node->indexOfChild(child), i) << name(child);
      expect_all_shown_and_named(child, seen);
    }
  }
  std::string continue_says() const { return description(of(button("butCont"))); }
};

TEST_F(TableReaderTest, TheTitleScreenOffersOnlyItsShownNamedControls) {
  open_window();
  EXPECT_EQ(name(table()), "Title screen");
  EXPECT_EQ(children(table()), (std::vector<Node>{{QAccessible::Grouping, "Title"},
                                                  {QAccessible::Grouping, "Main menu"}}));
  EXPECT_EQ(children(table()->child(1)),
            (std::vector<Node>{{QAccessible::Button, "Help: Submitting Bug Reports"},
                               {QAccessible::Button, "Hall of Fame"},
                               {QAccessible::Button, "Start Play"}}));
  int seen = 0;
  expect_all_shown_and_named(table(), seen);
  EXPECT_EQ(seen, 2 + 3 + 3) << "the two panels, the title's three labels, the three buttons";
  // No card image, shown or not, is reachable before the first game.
  for (int k = 1; k <= kCardImages; ++k)
    EXPECT_EQ(of(window->card_image(k))->parent()->indexOfChild(of(window->card_image(k))), -1)
        << k;
}

TEST_F(TableReaderTest, AKnownTableReadsSeatsCentreAndHandInOrder) {
  start_game_opened_by(kHumanSeat);
  load({.held = {"4/1 5/1 11/1", "4/2 6/2", "4/3", "7/3 10/4 12/4"},
        .table = "9/1 9/3",
        .table_kind = pair,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat});
  EXPECT_EQ(name(table()), "Card table");
  EXPECT_EQ(children(table()),
            (std::vector<Node>{
                {QAccessible::StaticText, "Player 1"},
                {QAccessible::Grouping, "Player 1, 3 cards"},
                {QAccessible::StaticText, "Player 2"},
                {QAccessible::Grouping, "Player 2, 2 cards"},
                {QAccessible::StaticText, "Player 3"},
                {QAccessible::Grouping, "Player 3, 1 card"},
                {QAccessible::StaticText, "Player 3 passed"},
                {QAccessible::StaticText, "It's your turn. This was the last set of cards played:"},
                {QAccessible::Grouping, "Table: pair, Nine of diamonds and Nine of hearts"},
                {QAccessible::Section, "Play buttons"},
                {QAccessible::StaticText, "Player 4"},
                {QAccessible::List, "Your hand"},
            }));
  EXPECT_TRUE(children(part("Player 1, 3 cards")).empty()) << "face-down cards say nothing";
  EXPECT_EQ(name(of(card(1, slot_of(1, "4/1")))), "Face-down card");
  EXPECT_EQ(children(part("Table: pair, Nine of diamonds and Nine of hearts")),
            (std::vector<Node>{{QAccessible::Graphic, "Nine of diamonds"},
                               {QAccessible::Graphic, "Nine of hearts"}}));
  QAccessibleInterface* hand = part("Your hand");
  EXPECT_EQ(children(hand), (std::vector<Node>{{QAccessible::ListItem, "Seven of hearts"},
                                               {QAccessible::ListItem, "Ten of spades"},
                                               {QAccessible::ListItem, "Queen of spades"}}));
  EXPECT_EQ(description(hand),
            "Your turn. The last set played: pair, Nine of diamonds and Nine "
            "of hearts. Player 2 has two cards left. Player 3 has one card left.");
  int seen = 0;
  expect_all_shown_and_named(table(), seen);

  // In cheat mode the seats' cards are named inside their groups.
  load({.held = {"4/1 5/1 11/1", "4/2 6/2", "4/3", "7/3 10/4 12/4"},
        .table = "9/1 9/3",
        .table_kind = pair,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat},
       true);
  EXPECT_EQ(children(part("Player 1, 3 cards")),
            (std::vector<Node>{{QAccessible::Graphic, "Four of diamonds"},
                               {QAccessible::Graphic, "Five of diamonds"},
                               {QAccessible::Graphic, "Jack of diamonds"}}));
  EXPECT_EQ(children(part("Player 3, 1 card")),
            (std::vector<Node>{{QAccessible::Graphic, "Four of hearts"}}));
  // And face down again when it is off.
  action("mnuOptionsCheat")->trigger();
  EXPECT_EQ(name(of(card(1, slot_of(1, "4/1")))), "Face-down card");
  EXPECT_TRUE(children(part("Player 1, 3 cards")).empty());
  seen = 0;
  expect_all_shown_and_named(table(), seen);
}

// A reader keeps the role it first reads of an object. The help box before
// the first game makes it read the hand then, before any seat is human.
TEST_F(TableReaderTest, TheHandIsAListFromBeforeTheFirstGame) {
  open_window(seed_with_starter(kHumanSeat));
  QAccessibleInterface* hand = of(window->findChild<QObject*>("table_group_4"));
  ASSERT_NE(hand, nullptr);
  std::vector<Node> read_in_box;
  dialogs.while_open = [&] { read_in_box.push_back({hand->role(), name(hand)}); };
  click(button("butHelp"));
  EXPECT_EQ(read_in_box, (std::vector<Node>{{QAccessible::List, "Your hand"}}));
  dialogs.while_open = nullptr;
  click(button("butStartPlay"));
  ASSERT_EQ(part("Your hand"), hand);
  EXPECT_EQ(hand->role(), QAccessible::List);
  EXPECT_EQ(hand->childCount(), kSlots);
  EXPECT_EQ(hand->child(0)->role(), QAccessible::ListItem);
}

TEST_F(TableReaderTest, APlayedCardLeavesTheHandsList) {
  start_game_opened_by(kHumanSeat);
  QAccessibleInterface* hand = part("Your hand");
  ASSERT_EQ(hand->childCount(), kSlots);
  EXPECT_EQ(name(hand->child(0)), "Three of diamonds");
  press(Qt::Key_Space);
  press(Qt::Key_Return);
  ASSERT_TRUE(state().players[kHumanSeat].gone[1]);
  hand = part("Your hand");
  ASSERT_EQ(hand->childCount(), kSlots - 1);
  EXPECT_EQ(hand->indexOfChild(of(card(kHumanSeat, 1))), -1);
  for (int i = 0; i < hand->childCount(); ++i) EXPECT_NE(name(hand->child(i)), "Three of diamonds");
  EXPECT_EQ(description(hand), "") << "not the human's turn";
}

// The card the focus lands on as the turn begins says the turn first, until
// the focus leaves it.
TEST_F(TableReaderTest, APickedCardSaysSoWheneverItHasTheFocus) {
  start_game_opened_by(kHumanSeat);
  QAccessibleInterface* first = of(card(kHumanSeat, 1));
  ASSERT_TRUE(first->state().focused);
  EXPECT_EQ(description(first), "Your turn, you have control.");
  press(Qt::Key_Space);
  EXPECT_EQ(description(first), "Your turn, you have control. Picked.");
  press(Qt::Key_Right);
  EXPECT_EQ(description(of(card(kHumanSeat, 2))), "");
  press(Qt::Key_Left);
  EXPECT_TRUE(first->state().focused);
  EXPECT_EQ(description(first), "picked");
  press(Qt::Key_Space);
  EXPECT_EQ(description(first), "");
}

// Continue, where the focus lands after each command that gives a computer
// seat the turn, says what the status lines say of its move, after what the
// human did when the command was the human's.
TEST_F(TableReaderTest, ContinueTellsEachComputerMove) {
  start_game_opened_by(kHumanSeat);
  load({.held = {"4/1 5/1 11/1", "4/2 6/2", "4/3 6/3", "7/3 10/4 12/4"},
        .table = "9/3",
        .table_kind = single,
        .cur_player = kHumanSeat});
  click_card(slot_of(kHumanSeat, "10/4"));
  press(Qt::Key_Return);
  ASSERT_EQ(focused(), button("butCont"));
  EXPECT_EQ(continue_says(),
            "You played the Ten of spades. Player 1 has played: Jack of diamonds. Player 1 has "
            "two cards left");
  // C keeps the focus on Continue: each move is also announced.
  QAccessibleInterface* notice = of(window->findChild<QObject*>("table_notice"));
  press(Qt::Key_C);
  EXPECT_EQ(continue_says(), "Player 2 passed");
  EXPECT_EQ(name(notice), "Player 2 passed");
  EXPECT_EQ(notice->role(), QAccessible::Notification);
  EXPECT_EQ(table()->indexOfChild(notice), table()->childCount() - 1);
  press(Qt::Key_C);
  EXPECT_EQ(continue_says(), "Player 3 passed");
  EXPECT_EQ(name(notice), "Player 3 passed");
  press(Qt::Key_C);
  ASSERT_EQ(state().cur_player, kHumanSeat);
  ASSERT_NE(focused_slot(), 0);
  const std::string turn =
      "Your turn. The last set played: Jack of diamonds. Player 1 has two cards left. Player 2 "
      "has two cards left. Player 3 has two cards left.";
  EXPECT_EQ(description(part("Your hand")), turn);
  EXPECT_EQ(description(of(focused())), turn);
  EXPECT_EQ(table()->indexOfChild(notice), -1) << "no notice on the human's turn";
  press(Qt::Key_P);
  ASSERT_EQ(focused(), button("butCont"));
  EXPECT_EQ(continue_says(),
            "You passed. Player 1 has control and has played: Four of diamonds. Player 1 has one "
            "card left");

  // A pair laid on the human's pair.
  load({.held = {"4/1 4/3 12/1 12/3", "4/2 6/2", "5/3 6/3", "10/1 10/4 13/4"},
        .table = "9/1 9/3",
        .table_kind = pair,
        .cur_player = kHumanSeat});
  click_card(slot_of(kHumanSeat, "10/1"));
  click_card(slot_of(kHumanSeat, "10/4"));
  click(button("butPlay"));
  ASSERT_EQ(focused(), button("butCont"));
  EXPECT_EQ(continue_says(),
            "You played the pair, Ten of diamonds and Ten of spades. Player 1 has played: pair, "
            "Queen of diamonds and Queen of hearts. Player 1 has two cards left");
}

// A tooltip names the button's key in a few words and opens above it, so
// that it never covers the hand.
TEST_F(TableReaderTest, TooltipsAreShortAndNeverCoverTheHand) {
  start_game_opened_by(kHumanSeat);
  QRect hand;
  for (int j = 1; j <= kSlots; ++j)
    hand |= QRect(window->centralWidget()->mapToGlobal(card(kHumanSeat, j)->pos()),
                  card(kHumanSeat, j)->size());
  for (const char* name : {"butPlay", "butPass", "butCont"}) {
    QPushButton* b = button(name);
    EXPECT_LE(b->toolTip().size(), 32) << name;
    const QPoint low(b->width() / 2, b->height() - 1);
    QHelpEvent help(QEvent::ToolTip, low, b->mapToGlobal(low));
    QApplication::sendEvent(b, &help);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "qtooltip_label" && top->isVisible()) tip = top;
    ASSERT_NE(tip, nullptr) << name;
    EXPECT_FALSE(tip->geometry().intersects(hand)) << name;
    EXPECT_LE(tip->geometry().bottom(), b->mapToGlobal(QPoint(0, 0)).y()) << name;
    tip->hide();
  }
  EXPECT_EQ(button("butPass")->toolTip(), "Let the turn go by (P)");
}

}  // namespace
}  // namespace quillmoor::testing
