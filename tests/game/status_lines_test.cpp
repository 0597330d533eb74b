/*
 * Checks the two lines of status text made from a game state. A shared table covers the general
 * cases through make_position, and two further tests cover the order of the passes and a state
 * that was never put into play.
 */
#include "english/status_lines.h"

#include <gtest/gtest.h>

#include "position_builder.h"
#include "status_line_cases.h"

namespace quillmoor {
namespace {

using testing::kStatusLineCases;
using testing::make_position;
using testing::StatusLineCase;

TEST(StatusLines, EveryCaseOfTheTable) {
  for (const StatusLineCase& c : kStatusLineCases) {
    SCOPED_TRACE(c.situation);
    const GameState s = make_position(c.position);
    EXPECT_EQ(centre_card_count(s), c.centre_cards);
    // The flag comes from the expected count, not the computed one, so a wrong centre_card_count
    // fails its own check without also upsetting the text.
    const StatusLines lines = status_lines(s, c.centre_cards >= 2);
    EXPECT_EQ(lines.line1, c.line1);
    EXPECT_EQ(lines.line2, c.line2);
  }
}

// The passes are written as the log holds them, whatever their seats' order.
TEST(StatusLines, PassesInTheOrderOfTheLog) {
  const StatusLines lines = status_lines(make_position({.held_from_rest = testing::kTenEach,
                                                        .table = "7/3",
                                                        .table_kind = single,
                                                        .laid_by = 4,
                                                        .pass_count = 3,
                                                        .pass_log = "312",
                                                        .cur_player = 4}),
                                         false);
  EXPECT_EQ(lines.line1, "It's your turn and you have control. This was the last card played:");
  EXPECT_EQ(lines.line2, "Player 3 passed; Player 1 passed; Player 2 passed");
}

// A pass log alone must not produce text, so it is filled here to show that it is ignored.
TEST(StatusLines, NothingBeforeTheFirstGame) {
  GameState s;
  s.pass_log = "12";
  const StatusLines lines = status_lines(s, true);
  EXPECT_EQ(lines.line1, "");
  EXPECT_EQ(lines.line2, "");
}

}  // namespace
}  // namespace quillmoor
