// Options > Opponents: four exclusive levels after Cheat Mode, Level 1 checked
// at first; a choice sets the computer seats at the next Start Play and
// leaves a game under way as it is.
#include <QAccessible>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// The tests compare this text exactly with the status tips of the submenu and its items and with
// the submenu's accessible description, so a change of wording has to be made here too.
constexpr char kAppliesLater[] =
    "The computer seats' level, from the next Start Play; a game under way keeps its opponents";

// level is the number expected as a computer seat's strategy once a game has been started with the
// item checked; Expert is expected as 4.
struct LevelItem {
  const char* name;
  const char* caption;
  int level;
};

// In menu order, since the menu test pairs entry i with the submenu's action i.
constexpr LevelItem kLevels[] = {
    {"mnuOpponentsLevel1", "Level &1", 1},
    {"mnuOpponentsLevel2", "Level &2", 2},
    {"mnuOpponentsLevel3", "Level &3", 3},
    {"mnuOpponentsExpert", "&Expert", 4},
};

class OpponentsTest : public WindowTest {
 protected:
  QMenu* opponents() const { return control<QMenu>("mnuOptionsOpponents"); }
  // Seats count from 1 and the vector from 0, so the entry at index 3 is that of seat 4, the
  // human's.
  std::vector<int> strategies() const {
    std::vector<int> levels;
    for (int seat = 1; seat <= kSeats; ++seat) levels.push_back(state().players[seat].strategy);
    return levels;
  }
  // The checked items, by name.
  std::vector<std::string> checked() const {
    // The names come in menu order. The tests compare the whole list with a single name, which
    // shows both that this item is checked and that no other is.
    std::vector<std::string> names;
    for (const QAction* item : opponents()->actions())
      if (item->isChecked()) names.push_back(item->objectName().toStdString());
    return names;
  }
};

TEST_F(OpponentsTest, MenuOffersFourExclusiveLevelsAfterCheatModeWithLevelOneChecked) {
  open_window();
  const QList<QAction*> options = control<QMenu>("mnuOptions")->actions();
  // Fatal on failure, because the indices up to 3 below need four entries.
  ASSERT_EQ(options.size(), 4);
  EXPECT_EQ(options[0], action("mnuOptionsCheat"));
  EXPECT_EQ(options[0]->text(), "Cheat Mode: Off");
  EXPECT_EQ(options[1], opponents()->menuAction());
  EXPECT_EQ(options[1]->text(), "&Opponents");
  EXPECT_EQ(options[1]->statusTip(), kAppliesLater);
  EXPECT_EQ(options[3], control<QMenu>("mnuOptionsCardFaces")->menuAction());

  const QList<QAction*> items = opponents()->actions();
  ASSERT_EQ(items.size(), std::ssize(kLevels));
  for (std::size_t i = 0; i < std::size(kLevels); ++i) {
    const QAction* item = items[static_cast<int>(i)];
    EXPECT_EQ(item->objectName(), kLevels[i].name);
    EXPECT_EQ(item->text(), kLevels[i].caption);
    EXPECT_TRUE(item->isCheckable()) << kLevels[i].name;
    EXPECT_EQ(item->statusTip(), kAppliesLater) << kLevels[i].name;
    EXPECT_TRUE(item->shortcut().isEmpty()) << kLevels[i].name;
    ASSERT_NE(item->actionGroup(), nullptr);
    EXPECT_TRUE(item->actionGroup()->isExclusive());
  }
  EXPECT_EQ(checked(), std::vector<std::string>{"mnuOpponentsLevel1"});

  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(opponents());
  // The ampersand in a caption only marks its mnemonic letter, so accessible names are expected
  // without it: "&Opponents" is told as "Opponents".
  EXPECT_EQ(menu->text(QAccessible::Name), "Opponents");
  EXPECT_EQ(menu->text(QAccessible::Description), kAppliesLater);
  ASSERT_EQ(menu->childCount(), std::ssize(kLevels));
  EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "Level 1");
  EXPECT_TRUE(menu->child(0)->state().checked);
  EXPECT_EQ(menu->child(3)->text(QAccessible::Name), "Expert");
  EXPECT_FALSE(menu->child(3)->state().checked);
}

// The human's seat keeps the level it always had; it plays no computer turn.
TEST_F(OpponentsTest, EachItemSetsTheComputerSeatsAtTheNextStartPlay) {
  for (const LevelItem& item : kLevels) {
    SCOPED_TRACE(item.name);
    open_window(seed_with_starter(kHumanSeat));
    const GameState title_screen = state();
    action(item.name)->trigger();
    EXPECT_EQ(checked(), std::vector<std::string>{item.name});
    // The choice alone leaves the whole game state equal to what it was; the strategies are read
    // only after Start Play, which for Expert has to give 4, 4, 4 and the human's 1.
    EXPECT_EQ(state(), title_screen);
    click(button("butStartPlay"));
    ASSERT_TRUE(state().in_play());
    EXPECT_EQ(strategies(), (std::vector<int>{item.level, item.level, item.level, 1}));
    window.reset();
  }
}

TEST_F(OpponentsTest, AGameUnderWayKeepsItsOpponentsUntilTheNextStartPlay) {
  start_game_opened_by(kHumanSeat);
  const GameState before = state();
  action("mnuOpponentsLevel3")->trigger();
  EXPECT_EQ(state(), before);
  EXPECT_EQ(checked(), std::vector<std::string>{"mnuOpponentsLevel3"});

  // The human opens with the three of diamonds and Continue is clicked on another seat's turn, so
  // the strategies are read after play has gone on, not just after the choice.
  click_card(slot_of(kHumanSeat, "3/1"));
  click(button("butPlay"));
  ASSERT_NE(state().cur_player, kHumanSeat);
  click(button("butCont"));
  EXPECT_EQ(strategies(), (std::vector<int>{1, 1, 1, 1}));

  load_humans_last_card();
  click_card(slot_of(kHumanSeat, "5/2"));
  click(button("butPlay"));
  ASSERT_FALSE(state().in_play());
  // The end of the game leaves the item checked, and Start Play in the same window then takes it
  // up without a second choice.
  EXPECT_EQ(checked(), std::vector<std::string>{"mnuOpponentsLevel3"});
  click(button("butStartPlay"));
  EXPECT_EQ(strategies(), (std::vector<int>{3, 3, 3, 1}));
}

}  // namespace
}  // namespace quillmoor::testing
