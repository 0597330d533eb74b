#include "card_text.h"

#include <array>
#include <charconv>

#include "game/card_bits.h"

namespace quillmoor::engine {

namespace {

std::optional<int> parse_plain_number(std::string_view digits) {
  if (digits.empty() || digits.size() > 2 || digits.front() == '0') return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<TCard> parse_card(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::optional<int> value = parse_plain_number(text.substr(0, slash));
  const std::optional<int> suit = parse_plain_number(text.substr(slash + 1));
  if (!value || !suit) return std::nullopt;
  const TCard card = make_card(*value, *suit);
  if (!is_real_card(card)) return std::nullopt;
  return card;
}

std::string card_text(const TCard& card) {
  return std::to_string(card.value) + '/' + std::to_string(card.suit);
}

std::string_view card_json(const TCard& card) {
  static const std::array<std::string, kDeckSize> kTexts = [] {
    std::array<std::string, kDeckSize> texts;
    for (int code = 0; code < kDeckSize; ++code)
      texts[static_cast<std::size_t>(code)] = '"' + card_text(card_of_code(code)) + '"';
    return texts;
  }();
  return kTexts[static_cast<std::size_t>(card_code(card))];
}

}  // namespace quillmoor::engine
