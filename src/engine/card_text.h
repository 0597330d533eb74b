// Cards as the engine writes them: "value/suit", for instance "3/1" for the
// three of diamonds and "15/4" for the two of spades.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "game/card.h"
#include "game/card_bits.h"

namespace quillmoor::engine {

// The code of the card written as text, or nothing when the text is no card
// of the deck. Only the plain form is accepted: no signs, spaces or leading
// zeros.
std::optional<CardCode> parse_card(std::string_view text);

std::string card_text(const TCard& card);

namespace card_json_detail {

// Each card of the deck as a JSON string, by card code: at most "15/4" in
// quotes, padded to eight bytes so that a card is copied in one move.
struct CardJson {
  std::array<char, 8> text{};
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

inline constexpr std::array<CardJson, kDeckSize> kCardJsons = make_card_jsons();

}  // namespace card_json_detail

// Up to a hand's cards as one JSON array of card strings, each card in quotes
// as replies write it, built on the stack so that a reply takes the whole
// array at once.
class CardArrayJson {
 public:
  CardArrayJson() { text_[size_++] = '['; }

  void add(const TCard& card) {
    if (size_ > 1) text_[size_++] = ',';
    const auto& json = card_json_detail::kCardJsons[static_cast<std::size_t>(card_code(card))];
    assert(size_ + json.text.size() + 1 <= text_.size());
    std::memcpy(text_.data() + size_, json.text.data(), json.text.size());
    size_ += json.size;
  }

  // The array, closed; no card is added after.
  std::string_view text() {
    text_[size_++] = ']';
    return {text_.data(), size_};
  }

 private:
  // The brackets, a comma between cards, six bytes a card and two of padding
  // for the copy of the last.
  std::array<char, 2 + (kSlots - 1) + kSlots * 6 + 2> text_;
  std::size_t size_ = 0;
};

}  // namespace quillmoor::engine
