// The game's values: seats, slots, cards, play kinds and the card order.
// Every game file includes this header; it depends on nothing but the standard library.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

namespace quillmoor {

// The game counts from 1 throughout: seats 1..4, slots 1..13, deck and pile
// positions 1..52, set positions 1..5, play kinds 1..9.
inline constexpr int kSeats = 4;
inline constexpr int kSlots = 13;
inline constexpr int kDeckSize = 52;
inline constexpr int kMaxSetSize = 5;
inline constexpr int kHumanSeat = 4;

// A seat of the table, 1..4 in turn order (seat 1 follows seat 4); 0 where
// none is meant: before the first game, or a table without a person.
using Seat = int;
// A place in a hand, 1..13: the hand is in card order, slot 13 its highest
// card; 0 where none is meant, as for "the whole hand" in a redraw.
using Slot = int;

inline constexpr int kLowestValue = 3;    // the three
inline constexpr int kHighestValue = 15;  // the two
inline constexpr int kAce = 14;
inline constexpr int kSuitCount = 4;

// A fixed-size array indexed 1..N. Out-of-range indices are a programming error.
template <class T, int N>
struct OneBased {
  std::array<T, N> items{};

  constexpr T& operator[](int i) {
    assert(i >= 1 && i <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && i <= N);
    return items[static_cast<std::size_t>(i - 1)];
  }
  static constexpr int size() { return N; }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};

// The play kinds; their numbers are the values of `table_kind`. 0 means no set
// has been laid since the window opened.
enum Kind : std::int32_t {
  no_kind = 0,
  single = 1,
  pair = 2,
  triple = 3,
  four = 4,
  straight = 5,
  flush = 6,
  full_house = 7,
  four_plus_one = 8,
  straight_flush = 9,
};
inline constexpr int kKindCount = 9;

// The kinds in their order, for loops over them.
constexpr Kind& operator++(Kind& kind) {
  return kind = static_cast<Kind>(kind + 1);
}
constexpr Kind& operator--(Kind& kind) {
  return kind = static_cast<Kind>(kind - 1);
}

// Cards in a set of the kind: k for kinds 1..4, five for the five-card kinds.
constexpr int set_size(Kind kind) {
  return kind <= four ? kind : kMaxSetSize;
}

constexpr std::string_view kind_name(Kind kind) {
  constexpr std::array<std::string_view, kKindCount + 1> names = {
      "none",     "single", "pair",       "triple",        "four",
      "straight", "flush",  "full_house", "four_plus_one", "straight_flush"};
  return kind >= 0 && kind <= kKindCount ? names[static_cast<std::size_t>(kind)] : "";
}

// Seats are written in texts as "Player " and one digit.
constexpr char seat_digit(Seat seat) {
  return static_cast<char>('0' + seat);
}

}  // namespace quillmoor
