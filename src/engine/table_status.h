// What the table shows of the turn in a state: the two status lines and the
// name labels that a redraw sets in bold (the seat to move) and in plain type
// (the seat before it).
#pragma once

#include "game/game_state.h"
#include "game/status_lines.h"
#include "json_writer.h"

namespace quillmoor::engine {

struct TableStatus {
  StatusLines lines;
  int bold = 0;
  int plain = 0;
};

// centre_cards is the number of cards the centre of the table shows. The
// status's texts keep their room from one state to the next.
void fill_table_status(const GameState& state, int centre_cards, TableStatus& status);

// The members "line1", "line2", "bold" and "plain" of the object being written.
void write_table_status(JsonWriter& out, const TableStatus& status);

}  // namespace quillmoor::engine
