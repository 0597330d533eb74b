#include "card_text.h"

namespace quillmoor::engine {

// A card of the deck is written "v/s": the value 3..9 as one digit or 10..15
// as two, the suit 1..4 as one; nothing else is a card.
std::optional<CardCode> parse_card(std::string_view text) {
  int value = 0;
  if (text.size() == 3) {
    value = text[0] - '0';
    if (value < kLowestValue || value > 9) return std::nullopt;
  } else if (text.size() == 4) {
    const int units = text[1] - '0';
    if (text[0] != '1' || units < 0 || units > kHighestValue - 10) return std::nullopt;
    value = 10 + units;
  } else {
    return std::nullopt;
  }
  const int suit = text.back() - '0';
  if (text[text.size() - 2] != '/' || suit < 1 || suit > kSuitCount) return std::nullopt;
  return static_cast<CardCode>(card_code(make_card(value, suit)));
}

std::string card_text(const TCard& card) {
  return std::to_string(card.value) + '/' + std::to_string(card.suit);
}

}  // namespace quillmoor::engine
