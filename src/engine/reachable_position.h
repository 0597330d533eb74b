// What a position must be to arise in a game. The table is seen in two
// states: before the seat to move has moved, and, for a computer seat, after
// its move and before Continue, while the turn stays with it. The status
// lines are also drawn inside a computer seat's move, before its counters are
// final, and a won game stands as its winning play left it; those positions
// arise too, though no move follows them. Self-play seats
// the computer at seat 4 too, so seat 4 may be seen in either state, and its
// sets laid either as a person lays them or as the computer does.
#pragma once

#include <optional>
#include <string_view>

#include "game/game_state.h"

namespace quillmoor::engine {

// Throws RequestError naming the field when the position, whose fields are
// each in range, can arise in none of these states. `name` is the position's field.
void require_reachable(const GameState& state, std::string_view name);

// table_led, whether the set to beat was laid with control, where the rest of
// a position that require_reachable accepted tells it: not before the first
// play, for the opening and for a lead drawn inside its move, and, for the
// human's win, by the passes logged before it. A value given is checked
// against it (throws RequestError naming the field); without one, the
// position takes the value told, or false where nothing tells it.
void settle_table_led(GameState& state, std::optional<bool> given, std::string_view name);

// The seat to move has made its move and waits for Continue. Meaningful for
// a position that require_reachable accepted.
bool has_moved(const GameState& state);

// The seat to move laid the set to beat and nobody has passed on it: a seat
// during or after its play, and the winner. Meaningful for a position that
// require_reachable accepted.
bool has_just_laid(const GameState& state);

}  // namespace quillmoor::engine
