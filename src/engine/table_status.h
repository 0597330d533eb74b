// What the table shows of the turn in a state: the two status lines and the
// name labels that a redraw sets in bold (the seat to move) and in plain type
// (the seat before it).
#pragma once

#include "engine_json.h"
#include "game/game_state.h"

namespace quillmoor::engine {

// {"line1", "line2", "bold", "plain"}; centre_cards is the number of cards
// the centre of the table shows.
json table_status_json(const GameState& state, int centre_cards);

}  // namespace quillmoor::engine
