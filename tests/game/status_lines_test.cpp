/*
 * Drives status_lines with hand-made positions and compares both lines of text it returns for the
 * state and the flag that tells whether the centre shows a set. A table of cases changes the seat
 * to move, the count of passes and the pass log, and a last test covers a state in which no game
 * has begun.
 */
#include "game/status_lines.h"

#include <gtest/gtest.h>

#include "position_builder.h"

namespace quillmoor {
namespace {

// The second line follows pass_log, not pass_count: the row with count 1 and log "12" still
// expects both passes named. A computer seat has just passed when the log ends with its own digit,
// as seat 2 does in "12".
struct StatusCase {
  const char* name;
  int cur_player;
  int pass_count;
  const char* pass_log;
  bool centre_shows_set;
  const char* line1;
  const char* line2;
};

TEST(StatusLines, EveryTextOfTheTable) {
  const StatusCase cases[] = {
      {"human opens", 4, 3, "s", false, "It's your turn and you have control", ""},
      {"human regains control after three passes on a single", 4, 3, "123", false,
       "It's your turn and you have control. This was the last card played:",
       "Player 1 passed; Player 2 passed; Player 3 passed"},
      {"human to follow a set", 4, 1, "3", true,
       "It's your turn. This was the last set of cards played:", "Player 3 passed"},
      {"human to follow, nobody passed", 4, 0, "", false,
       "It's your turn. This was the last card played:", ""},
      {"computer just passed on a pair", 2, 1, "12", true,
       "This was the last set of cards played:", "Player 1 passed; Player 2 passed"},
      {"computer just passed on a single", 1, 0, "1", false,
       "This was the last card played:", "Player 1 passed"},
      {"computer led with control", 1, 3, "", true, "Player 1 has control and has played:", ""},
      {"computer followed", 3, 0, "", false, "Player 3 has played:", ""},
      {"computer opened the game", 2, 3, "s", true, "Player 2 has control and has played:", ""},
      {"passes listed in their order", 4, 3, "312", false,
       "It's your turn and you have control. This was the last card played:",
       "Player 3 passed; Player 1 passed; Player 2 passed"},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from the same default position, so the three fields set below and the centre
    // flag are all that differ between rows.
    GameState s = testing::make_position({});
    s.cur_player = c.cur_player;
    s.pass_count = c.pass_count;
    s.pass_log = c.pass_log;
    const StatusLines lines = status_lines(s, c.centre_shows_set);
    EXPECT_EQ(lines.line1, c.line1);
    EXPECT_EQ(lines.line2, c.line2);
  }
}

// The log and the centre flag are filled on purpose: neither may bring out any text while the
// state is still a default one.
TEST(StatusLines, NothingBeforeTheFirstGame) {
  GameState s;
  s.pass_log = "12";
  const StatusLines lines = status_lines(s, true);
  EXPECT_EQ(lines.line1, "");
  EXPECT_EQ(lines.line2, "");
}

}  // namespace
}  // namespace quillmoor
