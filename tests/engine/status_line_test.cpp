// The two information lines and the name labels through the engine: the
// shared table of situations, and the states drawn inside a computer seat's
// move and at the end of a game, whose whole reply is checked.
#include <gtest/gtest.h>

#include <string>

#include "engine_answers.h"
#include "request_positions.h"
#include "status_line_cases.h"

namespace quillmoor::engine::testing {
namespace {

// Seat `laid_by` laid `table`; every seat holds ten cards of the rest.
json after(Kind kind, std::string table, int laid_by, int cur_player, int pass_count,
           std::string log) {
  return request_position({.held_from_rest = kTenEach,
                           .table = std::move(table),
                           .table_kind = kind,
                           .laid_by = laid_by,
                           .pass_count = pass_count,
                           .pass_log = std::move(log),
                           .cur_player = cur_player});
}

TEST(EngineStatusLine, WritesTheLinesOfEveryCaseOfTheTable) {
  for (const quillmoor::testing::StatusLineCase& c : quillmoor::testing::kStatusLineCases) {
    const json reply = ask(
        request("status_line", request_position(c.position), {{"centre_cards", c.centre_cards}}));
    EXPECT_EQ(reply["line1"], c.line1) << c.situation;
    EXPECT_EQ(reply["line2"], c.line2) << c.situation;
  }
}

// The states in which the table is drawn inside a computer seat's move, and
// those of a won game, answered as the table shows them, with the name
// labels its redraw sets bold and plain.
TEST(EngineStatusLine, AnswersTheTableDrawnInsideAMoveAndAtTheEndOfAGame) {
  const struct {
    const char* what;
    json position;
    int centre_cards;
    json reply;
  } cases[] = {
      {"computer seat's opening",
       opening_drawn(pair, "3/1 3/3", 3),
       2,
       {{"line1", "Player 1 has control and has played:"},
        {"line2", ""},
        {"bold", 1},
        {"plain", 4},
        {"winner", nullptr}}},
      {"computer seat's lead",
       after(pair, "9/1 9/2", 2, 2, 3, ""),
       2,
       {{"line1", "Player 2 has control and has played:"},
        {"line2", ""},
        {"bold", 2},
        {"plain", 1},
        {"winner", nullptr}}},
      {"computer seat's pass, counted only after the redraw",
       after(single, "9/1", 4, 2, 1, "12"),
       1,
       {{"line1", "This was the last card played:"},
        {"line2", "Player 1 passed; Player 2 passed"},
        {"bold", 2},
        {"plain", 1},
        {"winner", nullptr}}},
      {"computer seat's winning lead",
       request_position({.held_from_rest = {10, 10, 0, 10},
                         .table = "15/1",
                         .table_kind = single,
                         .laid_by = 3,
                         .pass_count = 3,
                         .cur_player = 3}),
       1,
       {{"line1", "Player 3 has control and has played:"},
        {"line2", ""},
        {"bold", 3},
        {"plain", 2},
        {"winner", 3}}},
      // The winning Play draws nothing: the table keeps the redraw that gave
      // the human the turn, with control.
      {"human's win with control",
       human_won_after("123"),
       1,
       {{"line1", "It's your turn and you have control. This was the last card played:"},
        {"line2", "Player 1 passed; Player 2 passed; Player 3 passed"},
        {"bold", 4},
        {"plain", 3},
        {"winner", 4}}},
      {"human's win after two passes",
       human_won_after("23"),
       1,
       {{"line1", "It's your turn. This was the last card played:"},
        {"line2", "Player 2 passed; Player 3 passed"},
        {"bold", 4},
        {"plain", 3},
        {"winner", 4}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ask(request("status_line", c.position, {{"centre_cards", c.centre_cards}})), c.reply)
        << c.what;
}

// Once a computer seat's counters are final, its position is the same after
// a lead and after a follow but for table_led, and the lines are those its
// move drew: with control exactly when it led. A set the seat to move did
// not lay itself is shown by the counters alone.
TEST(EngineStatusLine, AnswersAComputerSeatsPlayAsItsMoveDrewIt) {
  const json seat_three_won = request_position({.held_from_rest = {10, 10, 0, 10},
                                                .table = "15/1",
                                                .table_kind = single,
                                                .laid_by = 3,
                                                .cur_player = 3});
  json opened = opening_drawn(pair, "3/1 3/3", 3);
  opened["pass_count"] = 0;
  opened["pass_log"] = "";
  const struct {
    const char* what;
    json position;
    int centre_cards;
    json reply;
  } cases[] = {
      {"a lead",
       with_table_led(after(pair, "9/1 9/2", 2, 2, 0, ""), true),
       2,
       {{"line1", "Player 2 has control and has played:"},
        {"line2", ""},
        {"bold", 2},
        {"plain", 1},
        {"winner", nullptr}}},
      {"a follow",
       with_table_led(after(pair, "9/1 9/2", 2, 2, 0, ""), false),
       2,
       {{"line1", "Player 2 has played:"},
        {"line2", ""},
        {"bold", 2},
        {"plain", 1},
        {"winner", nullptr}}},
      {"the opening, led without the member saying so",
       opened,
       2,
       {{"line1", "Player 1 has control and has played:"},
        {"line2", ""},
        {"bold", 1},
        {"plain", 4},
        {"winner", nullptr}}},
      {"a winning lead",
       with_table_led(seat_three_won, true),
       1,
       {{"line1", "Player 3 has control and has played:"},
        {"line2", ""},
        {"bold", 3},
        {"plain", 2},
        {"winner", 3}}},
      {"a winning follow",
       with_table_led(seat_three_won, false),
       1,
       {{"line1", "Player 3 has played:"},
        {"line2", ""},
        {"bold", 3},
        {"plain", 2},
        {"winner", 3}}},
      {"the seat after the human's lead",
       with_table_led(after(single, "9/1", 4, 1, 0, ""), true),
       1,
       {{"line1", "Player 1 has played:"},
        {"line2", ""},
        {"bold", 1},
        {"plain", 4},
        {"winner", nullptr}}},
      {"a pass on a led set",
       with_table_led(after(single, "9/1", 4, 2, 2, "12"), true),
       1,
       {{"line1", "This was the last card played:"},
        {"line2", "Player 1 passed; Player 2 passed"},
        {"bold", 2},
        {"plain", 1},
        {"winner", nullptr}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ask(request("status_line", c.position, {{"centre_cards", c.centre_cards}})), c.reply)
        << c.what;
}

}  // namespace
}  // namespace quillmoor::engine::testing
