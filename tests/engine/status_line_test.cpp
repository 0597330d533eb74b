// The two information lines through the engine, on the table's examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine_answers.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

struct StatusCase {
  const char* what;
  json position;
  int centre_cards;
  const char* line1;
  const char* line2;
};

// The others hold ten cards, the seat that laid a set of five eight.
json after(int kind, std::string table, int laid_by, int cur_player, int pass_count,
           std::string log) {
  std::array<int, kSeats> others_hold = kTenEach;
  others_hold[static_cast<std::size_t>(laid_by - 1)] = std::min(10, kSlots - set_size(kind));
  return request_position({.held_from_rest = others_hold,
                           .table = std::move(table),
                           .table_kind = kind,
                           .laid_by = laid_by,
                           .pass_count = pass_count,
                           .pass_log = std::move(log),
                           .cur_player = cur_player});
}

TEST(EngineStatusLine, WritesTheLinesTheTableShows) {
  const StatusCase cases[] = {
      {"human starts the game", fresh_position(4, kOpeningHand), 0,
       "It's your turn and you have control", ""},
      {"human regains control", after(single, "7/3", 4, 4, 3, "123"), 1,
       "It's your turn and you have control. This was the last card played:",
       "Player 1 passed; Player 2 passed; Player 3 passed"},
      {"human to answer a set", after(full_house, "9/1 9/2 9/3 4/2 4/4", 3, 4, 0, ""), 5,
       "It's your turn. This was the last set of cards played:", ""},
      {"computer passed on a pair", after(pair, "9/1 9/2", 4, 2, 2, "12"), 2,
       "This was the last set of cards played:", "Player 1 passed; Player 2 passed"},
      {"computer passed on a single", after(single, "9/1", 1, 3, 2, "23"), 1,
       "This was the last card played:", "Player 2 passed; Player 3 passed"},
      {"computer seat with control, before its lead", after(pair, "9/1 9/2", 2, 2, 3, "341"), 2,
       "Player 2 has control and has played:", "Player 3 passed; Player 4 passed; Player 1 passed"},
      {"computer laid a set", after(pair, "9/1 9/2", 3, 3, 0, ""), 2, "Player 3 has played:", ""},
      {"passes in the order made", after(single, "9/1", 3, 3, 3, "412"), 1,
       "Player 3 has control and has played:", "Player 4 passed; Player 1 passed; Player 2 passed"},
  };
  for (const StatusCase& c : cases) {
    const json reply = ask(request("status_line", c.position, {{"centre_cards", c.centre_cards}}));
    EXPECT_EQ(reply["line1"], c.line1) << c.what;
    EXPECT_EQ(reply["line2"], c.line2) << c.what;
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
      {"human's win with control",
       request_position({.held_from_rest = {10, 10, 10, 0},
                         .table = "15/1",
                         .table_kind = single,
                         .laid_by = 4,
                         .pass_log = "123",
                         .cur_player = 4}),
       1,
       {{"line1", "It's your turn. This was the last card played:"},
        {"line2", "Player 1 passed; Player 2 passed; Player 3 passed"},
        {"bold", 4},
        {"plain", 3},
        {"winner", 4}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ask(request("status_line", c.position, {{"centre_cards", c.centre_cards}})), c.reply)
        << c.what;
}

}  // namespace
}  // namespace quillmoor::engine::testing
