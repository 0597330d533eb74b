/*
 * Turns a card setup into the JSON position an engine request carries. The builders for particular
 * moments of a game fill a PositionSetup and pass it to request_position, which has make_position
 * deal it and then copies the resulting state out seat by seat. Later steps work on finished JSON:
 * they return a changed copy, so one position can serve several requests.
 */
#include "request_positions.h"

#include <utility>
#include <vector>

namespace quillmoor::engine::testing {

using quillmoor::testing::cards;
using quillmoor::testing::make_position;
using quillmoor::testing::to_text;

json request_position(const PositionSetup& setup) {
  const GameState state = make_position(setup);
  json hands = json::array();
  json gone = json::array();
  // Seats and slots count from 1 in GameState but from 0 in the JSON arrays, so seat 3 slot 6 is
  // written to hands[2][5].
  for (int seat = 1; seat <= kSeats; ++seat) {
    json hand = json::array();
    json flags = json::array();
    for (int slot = 1; slot <= kSlots; ++slot) {
      hand.push_back(to_text(state.players[seat].cards[slot]));
      flags.push_back(state.players[seat].gone[slot]);
    }
    hands.push_back(hand);
    gone.push_back(flags);
  }
  return json{{"hands", hands},
              {"gone", gone},
              {"table_set", card_list(setup.table)},
              {"table_kind", state.table_kind},
              {"pass_count", state.pass_count},
              {"pile_count", state.pile_count},
              {"pass_log", state.pass_log},
              {"cur_player", state.cur_player},
              {"strategy", setup.strategies}};
}

json fresh_position(int seat, std::string_view hand) {
  PositionSetup setup{.held_from_rest = {13, 13, 13, 13}, .pass_count = 3, .pass_log = "s"};
  // The setup's arrays count from 0, hence seat - 1. The seat's share of the rest drops to 0
  // because its 13 cards are named.
  setup.held[static_cast<std::size_t>(seat - 1)] = hand;
  setup.held_from_rest[static_cast<std::size_t>(seat - 1)] = 0;
  // This first deal only finds who has the turn; request_position deals the same setup again with
  // cur_player set. Looking at slot 1 alone relies on a hand's lowest card lying there.
  const GameState dealt = make_position(setup);
  for (int holder = 1; holder <= kSeats; ++holder)
    if (is_lowest_card(dealt.players[holder].cards[1])) setup.cur_player = holder;
  return request_position(setup);
}

json opening_drawn(Kind kind, std::string_view opening, int pass_count) {
  std::vector<TCard> rest_of_hand = cards(kOpeningHand);
  // Cards on the table must leave the hand: opening with 3/1 3/3 leaves 11 of the 13.
  for (const TCard& laid : cards(opening))
    std::erase_if(rest_of_hand, [&](const TCard& c) { return same_card(c, laid); });
  std::string held;
  for (const TCard& c : rest_of_hand) held += (held.empty() ? "" : " ") + to_text(c);
  return request_position({.held = {held, "", "", ""},
                           .held_from_rest = {0, 13, 13, 13},
                           .table = std::string(opening),
                           .table_kind = kind,
                           .laid_by = 1,
                           .pass_count = pass_count,
                           .pass_log = "s",
                           .cur_player = 1});
}

json human_won_after(std::string log) {
  return request_position({.held_from_rest = {10, 10, 10, 0},
                           .table = "15/1",
                           .table_kind = single,
                           .laid_by = 4,
                           .pass_log = std::move(log),
                           .cur_player = 4});
}

json with_table_led(const json& position, bool led) {
  json result = json::object();
  for (const auto& [key, value] : position.items()) {
    // An old table_led is dropped, since copying it after table_kind would overwrite the new
    // value. Without a table_kind, none is written.
    if (key == "table_led") continue;
    result[key] = value;
    if (key == "table_kind") result["table_led"] = led;
  }
  return result;
}

json card_list(std::string_view text) {
  json list = json::array();
  for (const TCard& c : cards(text)) list.push_back(to_text(c));
  return list;
}

json request(const std::string& op, const json& position, const json& more) {
  // Starting from the further fields lets op and position win over fields of the same name.
  json result = more;
  result["op"] = op;
  result["position"] = position;
  return result;
}

}  // namespace quillmoor::engine::testing
