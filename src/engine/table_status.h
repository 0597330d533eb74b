// What the table shows of the turn in a state: the two status lines and the
// name labels that a redraw sets in bold (the seat to move) and in plain type
// (the seat before it).
#pragma once

#include "english/status_lines.h"
#include "game/game_state.h"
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

// Gives a position the control it had when the table was last drawn, which
// is what its status lines show. A seat that has just laid the set to beat,
// the winner included, was drawn with the counters of the turn it laid it
// in, which the position no longer holds once they are reset: a computer
// seat inside its move, the human at the redraw before its winning Play,
// which draws nothing. Of those counters the lines show only control, and
// table_led keeps it.
void restore_drawn_control(GameState& position);

// The members "line1", "line2", "bold" and "plain" of the object being written.
void write_table_status(JsonWriter& out, const TableStatus& status);

}  // namespace quillmoor::engine
