#include "card_text.h"

namespace quillmoor::engine {

namespace {

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// A card of the deck is written "v/s": the value 3..9 as one digit or 10..15
// as two, the suit 1..4 as one; nothing else is a card.
std::optional<TCard> parse_card(std::string_view text) {
  const std::size_t slash = text.size() - 2;
  if ((text.size() != 3 && text.size() != 4) || text[slash] != '/') return std::nullopt;
  int value = 0;
  for (std::size_t i = 0; i < slash; ++i) {
    if (!is_digit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  const TCard card = make_card(value, text.back() - '0');
  if (text.front() == '0' || !is_real_card(card)) return std::nullopt;
  return card;
}

std::string card_text(const TCard& card) {
  return std::to_string(card.value) + '/' + std::to_string(card.suit);
}

}  // namespace quillmoor::engine
