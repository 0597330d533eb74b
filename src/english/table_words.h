// The engine's English words of the table: the cards, the sets, the seats'
// counts, whose turn it is and what the person just did.
#pragma once

#include <string>

#include "game/game_state.h"
#include "game/rules.h"

namespace quillmoor {

// "Three of diamonds"; empty for a record that holds no card.
std::string card_name(const TCard& card);
// "pair", "full house", "straight flush".
std::string kind_words(Kind kind);
// The first set_size(kind) cards: "Five of hearts" alone for a single, else
// the kind and the cards, "pair, Five of hearts and Five of spades".
std::string set_words(Kind kind, const CardSet& cards);
// "Player 2, 13 cards"; "1 card" for one.
std::string seat_words(const GameState& state, Seat seat);
// "Your hand, 13 cards".
std::string hand_words(const GameState& state, Seat seat);
// The centre: "Table: empty", "Table: single, Three of hearts".
std::string table_words(const GameState& state);
// On the human's turn, the turn and the set to beat: "Your turn. The last
// set played: Three of hearts."; empty on any other seat's turn.
std::string turn_words(const GameState& state);
// What the human just did: "You played the Three of spades.", "You passed."
std::string own_play_words(Kind kind, const CardSet& cards);
std::string own_pass_words();
// A suggested move: "Hint: pass" for no_kind, else "Hint: single, Five of
// hearts", "Hint: pair, Five of hearts and Five of spades".
std::string hint_words(Kind kind, const CardSet& cards);

}  // namespace quillmoor
