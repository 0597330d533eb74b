// Test positions with cards written "value/suit", e.g. "3/1 14/4" for the
// three of diamonds and the ace of spades.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace quillmoor::testing {

TCard card(std::string_view text);
std::vector<TCard> cards(std::string_view text);
// A set in the given order, padded with empty records to five places.
OneBased<TCard, kMaxSetSize> card_set(std::string_view text);
std::string to_text(const TCard& card);

struct PositionSetup {
  // The cards each seat still holds. Every other card of the deck counts as
  // played: it fills the seats' remaining slots, marked gone, and the pile.
  std::array<std::string, kSeats> held;
  std::string table;  // the set to beat, in the order it was laid
  Kind table_kind = no_kind;
  int pass_count = 0;
  std::string pass_log;
  int cur_player = 1;
  std::array<int, kSeats> levels = {1, 1, 1, 1};
};

// A consistent position in play: seat 4 human, hands sorted, sel showing the
// table set.
GameState make_position(const PositionSetup& setup);

}  // namespace quillmoor::testing
