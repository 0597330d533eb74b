// Cards as small numbers and hands as bit sets. A card's code is its place in
// the card order, 0..51 (value first, then suit), so a bit set of codes lists
// its cards in ascending card order from the lowest bit up, and the four cards
// of one value share a four-bit nibble.
#pragma once

#include <bit>
#include <cstdint>

#include "card.h"

namespace quillmoor {

using CardCode = std::uint8_t;
using CardBits = std::uint64_t;  // bit n: the card of code n

inline constexpr int kValueCount = kHighestValue - kLowestValue + 1;
// The lowest bit of every value's nibble.
inline constexpr CardBits kNibbleLows = 0x1111111111111ULL;
inline constexpr CardBits kAllCards = (CardBits{1} << kDeckSize) - 1;

constexpr int card_code(const TCard& c) {
  return (c.value - kLowestValue) * kSuitCount + (c.suit - 1);
}

constexpr TCard card_of_code(int code) {
  return make_card(code / kSuitCount + kLowestValue, code % kSuitCount + 1);
}

constexpr CardBits card_bit(int code) {
  return CardBits{1} << code;
}

// Every value's card of one suit.
constexpr CardBits suit_bits(int suit) {
  return kNibbleLows << (suit - 1);
}

// The cards of values lowest..highest.
constexpr CardBits values_from_to(int lowest, int highest) {
  const auto below = [](int value) {
    return (CardBits{1} << ((value - kLowestValue) * kSuitCount)) - 1;
  };
  if (highest < lowest) return 0;
  return (highest >= kHighestValue ? kAllCards : below(highest + 1)) & ~below(lowest);
}

// The number of cards of each value, one nibble per value (0..4).
constexpr CardBits value_counts(CardBits cards) {
  const CardBits pairs = cards - ((cards >> 1) & 0x5555555555555555ULL);
  return (pairs & 0x3333333333333333ULL) + ((pairs >> 2) & 0x3333333333333333ULL);
}

// The lowest bit of the nibble of every value held exactly n times (n 0..4).
constexpr CardBits values_held(CardBits counts, int n) {
  // A count and n are both below 8, so they differ exactly when their
  // exclusive or has one of its three low bits set.
  const CardBits differ = counts ^ (kNibbleLows * static_cast<CardBits>(n));
  return ~(differ | differ >> 1 | differ >> 2) & kNibbleLows;
}

constexpr int lowest_code(CardBits cards) {
  return std::countr_zero(cards);
}

constexpr int highest_code(CardBits cards) {
  return 63 - std::countl_zero(cards);
}

// By halves, quarters and bytes: the baseline x86-64 target has no population
// count instruction, and std::popcount would call a library routine.
constexpr int card_count(CardBits cards) {
  cards -= (cards >> 1) & 0x5555555555555555ULL;
  cards = (cards & 0x3333333333333333ULL) + ((cards >> 2) & 0x3333333333333333ULL);
  cards = (cards + (cards >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((cards * 0x0101010101010101ULL) >> 56);
}

// The number of cards of one suit: that suit's bits, one per nibble, summed
// into the top nibble by one multiplication (no partial sum exceeds 13).
constexpr int suit_count(CardBits cards, int suit) {
  const CardBits ones = (cards >> (suit - 1)) & kNibbleLows;
  return static_cast<int>(((ones * kNibbleLows) >> ((kValueCount - 1) * kSuitCount)) & 0xF);
}

// The set without its n lowest cards.
constexpr CardBits without_lowest(CardBits cards, int n) {
  for (int i = 0; i < n && cards != 0; ++i) cards &= cards - 1;
  return cards;
}

}  // namespace quillmoor
