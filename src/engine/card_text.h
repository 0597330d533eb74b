// Cards as the engine writes them: "value/suit", for instance "3/1" for the
// three of diamonds and "15/4" for the two of spades.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/card.h"

namespace quillmoor::engine {

// The card written as text, or nothing when the text is no card of the deck.
// Only the plain form is accepted: no signs, spaces or leading zeros.
std::optional<TCard> parse_card(std::string_view text);

std::string card_text(const TCard& card);

// The card as a JSON string, quotes included, as replies write it.
std::string_view card_json(const TCard& card);

}  // namespace quillmoor::engine
