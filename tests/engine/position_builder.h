// Builds engine positions for tests from the few cards a case is about: the
// hands are filled up with the rest of the deck, played filler cards are
// marked gone, and pile_count follows.
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quillmoor::engine::testing {

using json = nlohmann::ordered_json;
using Cards = std::vector<std::string>;

class PositionBuilder {
 public:
  // The cards the seat still holds; the rest of its 13 slots are played.
  PositionBuilder& holds(int seat, Cards cards);
  // The seat holds `n` cards of the rest of the deck (10 unless told).
  PositionBuilder& holds_count(int seat, int n);
  // The set on the table, laid by `laid_by`: its cards are gone from that hand.
  PositionBuilder& table(int kind, Cards cards, int laid_by);
  PositionBuilder& turn(int seat, int pass_count, std::string pass_log);
  PositionBuilder& strategy(std::array<int, 4> levels);

  json build() const;

 private:
  std::array<Cards, 4> held_;
  std::array<bool, 4> held_given_{};
  std::array<int, 4> held_count_{10, 10, 10, 10};
  int table_kind_ = 0;
  Cards table_set_;
  int laid_by_ = 0;
  int cur_player_ = 1;
  int pass_count_ = 0;
  std::string pass_log_;
  std::array<int, 4> levels_{1, 1, 1, 1};
};

// A start-of-game position: `seat` holds the 13 cards of `hand`, the other
// seats the rest of the deck, and the holder of 3/1 has the turn and control.
json fresh_position(int seat, const Cards& hand);

// A hand that opens the game: 3/1, 3/3, a run 4/2..7/2 and singles above.
extern const Cards kOpeningHand;

// Seat 1 holds kOpeningHand and has opened with `opening`, its first cards,
// as `kind`; the table is drawn inside that move, so pass_log is still "s".
json opening_drawn(int kind, const Cards& opening, int pass_count);

// The request {"op": op, "position": position} with any further fields.
json request(const std::string& op, const json& position, const json& more = json::object());

}  // namespace quillmoor::engine::testing
