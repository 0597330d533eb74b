// Test positions written in the few cards a case is about. A card is written
// "value/suit", as the engine writes it: "3/1" for the three of diamonds,
// "15/4" for the two of spades; a list of cards is written apart by spaces,
// "3/1 14/4".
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

// A position in play. The cards that no field places are the rest of the
// deck, dealt lowest first in card order (3/1, 3/2, 3/3, 3/4, 4/1, ...).
struct PositionSetup {
  // The cards each seat still holds, besides those it holds of the rest.
  std::array<std::string, kSeats> held = {};
  std::array<int, kSeats> held_from_rest = {0, 0, 0, 0};
  std::string table = {};  // the set to beat, in the order it was laid
  Kind table_kind = no_kind;
  // The seat that laid the set to beat: its cards are among that seat's
  // played cards. With 0 they are played cards like the rest, in whichever
  // seat they fall; no seat holds them.
  int laid_by = 0;
  int pass_count = 0;
  std::string pass_log = {};
  int cur_player = 1;
  std::array<int, kSeats> strategies = {1, 1, 1, 1};
};

// The seats' counts of cards of the rest in a hand well in play: ten each,
// nobody near out.
inline constexpr std::array<int, kSeats> kTenEach = {10, 10, 10, 10};

// Every slot of a hand that is not held holds a played card, marked gone.
// Once cards have been played, 3/1 is among them, as every game opens with
// it: in the first seat with a played slot to spare. The pile is the played
// cards, the set to beat last; seat 4 is the human, the hands are sorted and
// sel shows the set to beat. Throws std::invalid_argument when a card is
// placed twice or a hand would hold more than 13 cards.
GameState make_position(const PositionSetup& setup);

// The position with no card picked: what a command that only picks cards
// leaves as it was.
GameState without_picks(GameState position);

}  // namespace quillmoor::testing
