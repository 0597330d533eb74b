// Positions for the engine's tests, built by the shared position builder and
// written as a request carries them, and the requests that carry them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/engine_json.h"
#include "position_builder.h"

namespace quillmoor::engine::testing {

using quillmoor::testing::kTenEach;
using quillmoor::testing::PositionSetup;

// The position's members in the order the engine documents them; table_set
// holds the setup's table cards, however many its kind would take.
json request_position(const PositionSetup& setup);

// A start-of-game position: `seat` holds the 13 cards of `hand`, the other
// seats the rest of the deck, and the holder of 3/1 has the turn and control.
json fresh_position(int seat, std::string_view hand);

// A hand that opens the game: 3/1, 3/3, a run 4/2..7/2 and singles above.
inline constexpr std::string_view kOpeningHand =
    "3/1 3/3 4/2 5/2 6/2 7/2 8/1 9/4 10/3 11/1 12/4 13/2 14/1";

// Seat 1 holds kOpeningHand and has opened with `opening`, its lowest cards,
// as `kind`; the table is drawn inside that move, so pass_log is still "s".
json opening_drawn(Kind kind, std::string_view opening, int pass_count);

// The human has won with 15/1 after the passes `log`; the other seats hold
// ten cards each.
json human_won_after(std::string log);

// The position with table_led in its documented place, after table_kind.
// The positions above leave it out, so that the engine takes the value the
// rest of the position tells, or false.
json with_table_led(const json& position, bool led);

// The cards as a JSON array, as requests and replies write them.
json card_list(std::string_view cards);

// The request {"op": op, "position": position} with any further fields.
json request(const std::string& op, const json& position, const json& more = json::object());

}  // namespace quillmoor::engine::testing
