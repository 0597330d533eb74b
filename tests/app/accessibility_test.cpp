// What a screen reader reads of the table through Qt's accessibility: the
// cards of the hand with their names and picked state, and the seat to move.
// The offscreen platform has no accessibility bridge, so the events that
// announce changes are checked through AT-SPI (atspi_check.py).
#include <QAccessible>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    start_game_opened_by(kHumanSeat);
  }
  static QAccessibleInterface* reader(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
  }
};

TEST_F(AccessibilityTest, HandCardsAreFocusableItemsSelectedWhilePicked) {
  QAccessibleInterface* first = reader(card(kHumanSeat, 1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(QAccessible::Name), "Three of diamonds");
  EXPECT_EQ(first->role(), QAccessible::ListItem);
  EXPECT_TRUE(first->state().focusable);
  EXPECT_TRUE(first->state().focused);
  EXPECT_TRUE(first->state().selectable);
  EXPECT_FALSE(first->state().selected);

  press(Qt::Key_Space);
  EXPECT_TRUE(first->state().selected);
  press(Qt::Key_Space);
  EXPECT_FALSE(first->state().selected);
  click_card(1);
  EXPECT_TRUE(first->state().selected) << "a click picks it as Space does";

  QAccessibleInterface* computer = reader(card(1, 1));
  EXPECT_EQ(computer->role(), QAccessible::Graphic);
  EXPECT_FALSE(computer->state().focusable);
  EXPECT_FALSE(computer->state().selectable);
}

TEST_F(AccessibilityTest, TheReaderCanPickACardAsAClickDoes) {
  QAccessibleActionInterface* actions = reader(card(kHumanSeat, 2))->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(state().players[kHumanSeat].cards[2].selected);
  EXPECT_EQ(card(kHumanSeat, 2)->y(), 325);
}

// A reader can name any card image, played or not; only a card the human may
// pick now offers the pick, and acting on any other changes nothing.
TEST_F(AccessibilityTest, OnlyACardThatCanBePickedOffersThePick) {
  const PositionSetup humans_turn{.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4 14/2"},
                                  .table = "9/2",
                                  .table_kind = single,
                                  .cur_player = kHumanSeat};
  PositionSetup computers_turn = humans_turn;
  computers_turn.cur_player = 3;
  struct Case {
    const char* what;
    const PositionSetup* position;  // none: the title screen before a game
    int seat;
    const char* card;  // none: the seat's last played card
    bool cheat_mode = false;
  };
  const Case cases[] = {
      {"a played card of the hand", &humans_turn, kHumanSeat, nullptr},
      {"a card of another seat, shown face up", &humans_turn, 1, "6/1", true},
      {"a played card of another seat", &humans_turn, 2, nullptr, true},
      {"the hand on a computer seat's turn", &computers_turn, kHumanSeat, "14/2"},
      {"a card before the first game", nullptr, kHumanSeat, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.position != nullptr) {
      start_game_opened_by(kHumanSeat);
      load(*c.position, c.cheat_mode);
    } else {
      open_window();
    }
    int slot = c.card != nullptr ? slot_of(c.seat, c.card) : 1;
    for (int j = kSlots; j >= 1 && c.card == nullptr && c.position != nullptr; --j)
      if (state().players[c.seat].gone[j]) {
        slot = j;
        break;
      }
    QAccessibleInterface* image = reader(card(c.seat, slot));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    const GameState before = state();
    image->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    window->on_card_click(card(c.seat, slot)->tag());
    EXPECT_EQ(state(), before);
  }
  // The card that can be picked still offers it.
  start_game_opened_by(kHumanSeat);
  load(humans_turn);
  const int ace = slot_of(kHumanSeat, "14/2");
  QAccessibleActionInterface* held = reader(card(kHumanSeat, ace))->actionInterface();
  EXPECT_TRUE(held->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  held->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(state().players[kHumanSeat].cards[ace].selected);
}

// While a computer seat has the turn the hand can be read card by card from
// the keyboard; it takes no pick.
TEST_F(AccessibilityTest, TheHandCanBeReadOnAComputerSeatsTurn) {
  start_game_opened_by(2);
  ASSERT_EQ(focused(), button("butCont"));
  press(Qt::Key_Tab);
  const int slot = focused_slot();
  ASSERT_NE(slot, 0) << "Tab from Continue reaches the hand";
  QAccessibleInterface* first = reader(card(kHumanSeat, slot));
  EXPECT_EQ(first->role(), QAccessible::ListItem);
  EXPECT_TRUE(first->state().focusable);
  EXPECT_TRUE(first->state().focused);
  EXPECT_FALSE(first->text(QAccessible::Name).isEmpty());
  press(Qt::Key_Right);
  EXPECT_NE(focused_slot(), slot) << "the arrows move along the hand";
  press(Qt::Key_End);
  const int last = focused_slot();
  EXPECT_EQ(last, kSlots);

  const GameState before = state();
  press(Qt::Key_Space);
  press(Qt::Key_Return);
  click_card(last);
  QAccessibleActionInterface* actions = reader(card(kHumanSeat, last))->actionInterface();
  EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(state(), before) << "a pick or a Play on a computer seat's turn";
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(reader(card(kHumanSeat, last))->state().selected);

  // C moves the game on from the hand, and the focus stays where it reads.
  press(Qt::Key_C);
  ASSERT_EQ(state().cur_player, 3);
  EXPECT_EQ(focused_slot(), last);
}

TEST_F(AccessibilityTest, TheNameOfTheSeatToMoveIsDescribedSo) {
  auto description = [&](int seat) {
    return reader(window->name_label(seat))->text(QAccessible::Description);
  };
  for (int seat = 1; seat <= kSeats; ++seat)
    EXPECT_EQ(description(seat), seat == kHumanSeat ? "to move" : "") << seat;
  press(Qt::Key_Space);
  press(Qt::Key_Return);  // the three of diamonds; seat 1 moves
  ASSERT_EQ(state().cur_player, 1);
  EXPECT_EQ(description(1), "to move");
  EXPECT_EQ(description(kHumanSeat), "");
  // The status lines are read as the text they show.
  EXPECT_EQ(reader(window->info_label(1))->text(QAccessible::Name), window->info_label(1)->text());
}

}  // namespace
}  // namespace quillmoor::testing
