// The records of the game: a card, a rectangle on the table and a seat.
#pragma once

#include <cstdint>
#include <utility>

#include "types.h"

namespace quillmoor {

// A rectangle in designed pixels: (left, top, right, bottom).
struct TRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

inline constexpr std::int32_t kParked = -1000;
inline constexpr TRect kParkedRect{kParked, kParked, kParked, kParked};

struct TCard {
  std::int32_t value = 0;  // 3..15; 0 in a record never filled
  std::int32_t suit = 0;   // 1..4; 0 in a record never filled
  TRect area;              // the card's place in its hand
  bool selected = false;   // picked by the human for the next play
  friend constexpr bool operator==(const TCard&, const TCard&) = default;
};

constexpr TCard make_card(int value, int suit) {
  return TCard{value, suit, {}, false};
}

// Exchanges two whole records. Field by field, because GCC copies the whole
// record through the stack in overlapping halves, which stalls a sort.
inline void exchange(TCard& a, TCard& b) {
  std::swap(a.value, b.value);
  std::swap(a.suit, b.suit);
  std::swap(a.area, b.area);
  std::swap(a.selected, b.selected);
}

// The card order: by value, then by suit. It is total within one deck.
constexpr bool beats(const TCard& a, const TCard& b) {
  return a.value > b.value || (a.value == b.value && a.suit > b.suit);
}

// The same card of the deck, whatever its place or selection.
constexpr bool same_card(const TCard& a, const TCard& b) {
  return a.value == b.value && a.suit == b.suit;
}

constexpr bool is_lowest_card(const TCard& c) {
  return c.value == kLowestValue && c.suit == 1;
}

constexpr bool is_real_card(const TCard& c) {
  return c.value >= kLowestValue && c.value <= kHighestValue && c.suit >= 1 && c.suit <= kSuitCount;
}

struct TPlayer {
  OneBased<TCard, kSlots> cards;  // sorted at the deal and never re-ordered
  OneBased<bool, kSlots> gone;    // the card in that slot has been played
  bool is_human = false;
  TRect area;                   // the strip of the table holding this hand
  bool horizontal = false;      // laid out left to right (seats 2 and 4)
  std::int32_t num_played = 0;  // 0..13; 13 means the seat has won
  bool painted = false;         // the hand's pictures are up to date
  std::int32_t strategy = 0;    // how the computer player plays the seat, 1..4
  friend bool operator==(const TPlayer&, const TPlayer&) = default;
};

}  // namespace quillmoor
