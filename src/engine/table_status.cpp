/*
 * Derives the status lines and the two name labels from a game state and writes them as JSON
 * members.
 */
#include "table_status.h"

#include "reachable_position.h"

namespace quillmoor::engine {

void fill_table_status(const GameState& state, int centre_cards, TableStatus& status) {
  // Two cards already count as a set: centre_cards of 1 gives false, 2 gives true.
  fill_status_lines(state, centre_cards >= 2, status.lines);
  status.bold = state.cur_player;
  status.plain = state.prev_player();
}

void restore_drawn_control(GameState& position) {
  if (position.table_led && has_just_laid(position)) position.pass_count = kControlPassCount;
}

void write_table_status(JsonWriter& out, const TableStatus& status) {
  out.key("line1");
  out.string(status.lines.line1);
  out.key("line2");
  out.string(status.lines.line2);
  out.key("bold");
  out.integer(status.bold);
  out.key("plain");
  out.integer(status.plain);
}

}  // namespace quillmoor::engine
