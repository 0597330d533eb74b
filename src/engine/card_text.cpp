#include "card_text.h"

#include <array>

#include "game/card_bits.h"

namespace quillmoor::engine {

namespace {

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Each card of the deck as a JSON string, by card code: at most "15/4" in quotes.
struct CardJson {
  std::array<char, 6> text{};
  std::size_t size = 0;
};

constexpr std::array<CardJson, kDeckSize> make_card_jsons() {
  std::array<CardJson, kDeckSize> all{};
  for (int code = 0; code < kDeckSize; ++code) {
    const TCard card = card_of_code(code);
    CardJson& json = all[static_cast<std::size_t>(code)];
    json.text[json.size++] = '"';
    if (card.value >= 10) json.text[json.size++] = '1';
    json.text[json.size++] = static_cast<char>('0' + card.value % 10);
    json.text[json.size++] = '/';
    json.text[json.size++] = static_cast<char>('0' + card.suit);
    json.text[json.size++] = '"';
  }
  return all;
}

constexpr std::array<CardJson, kDeckSize> kCardJsons = make_card_jsons();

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

std::string_view card_json(const TCard& card) {
  const CardJson& json = kCardJsons[static_cast<std::size_t>(card_code(card))];
  return {json.text.data(), json.size};
}

}  // namespace quillmoor::engine
