#include "card_text.h"

#include <charconv>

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

}  // namespace quillmoor::engine
