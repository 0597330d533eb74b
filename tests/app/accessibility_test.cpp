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
