// What a screen reader is told of the game as it goes on, beyond what the
// table shows: the set that won, in the winner's box.
#include <QAccessible>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class SpokenTableTest : public WindowTest {};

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

}  // namespace
}  // namespace quillmoor::testing
