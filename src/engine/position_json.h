// A position of a game in play, as the engine's requests carry it, and the
// game state it stands for.
#pragma once

#include <string_view>

#include "game/game_state.h"
#include "json_writer.h"
#include "request_reader.h"

namespace quillmoor::engine {

// Checks every field and builds the state the table would hold: seat 4 is
// the human seat, num_played counts the gone flags, the centre shows the set
// to beat, and the pile holds the played cards with the set to beat last.
// Throws RequestError naming the faulty field.
GameState read_position(const JsonValue& value, std::string_view name = "position");

// Every field, in the order above.
void write_position(JsonWriter& out, const GameState& state);

}  // namespace quillmoor::engine
