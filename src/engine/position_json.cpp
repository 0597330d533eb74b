#include "position_json.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "card_text.h"
#include "json_fields.h"
#include "reachable_position.h"
#include "request_error.h"
#include "request_parser.h"

namespace quillmoor::engine {

namespace {

std::string code_text(int code) {
  return card_text(card_of_code(code));
}

// Each hand is 13 distinct cards in ascending card order, and no card is in
// two hands; together they are then the whole deck. The cards are read as
// codes, which follow the card order, and become records once they pass.
void read_hands(const JsonValue& value, const FieldName& name, GameState& state) {
  read_array(value, name, kSeats);
  std::array<int, kDeckSize> holder{};  // seat holding each card, by code; 0 for none yet
  const JsonValue* hand = value.first();
  for (int seat = 1; seat <= kSeats; ++seat, hand = hand->next()) {
    const FieldName seat_name = name.with(" seat ", seat);
    read_array(*hand, seat_name, kSlots);
    const JsonValue* entry = hand->first();
    int previous = -1;
    for (int slot = 1; slot <= kSlots; ++slot, entry = entry->next()) {
      const CardCode code = read_card(*entry, seat_name.with(" slot ", slot));
      if (holder[code] == seat)
        throw RequestError(seat_name.text() + ": " + code_text(code) + " twice");
      if (holder[code] != 0)
        throw RequestError(name.text() + ": " + code_text(code) + " is in seat " +
                           std::to_string(holder[code]) + " and seat " + std::to_string(seat));
      holder[code] = seat;
      if (code <= previous)
        throw RequestError(seat_name.text() + ": not sorted, " + code_text(code) + " in slot " +
                           std::to_string(slot) + " after " + code_text(previous));
      previous = code;
      state.players[seat].cards[slot] = card_of_code(code);
    }
  }
}

// No member: nothing is gone.
void read_gone(const JsonValue& object, const FieldName& name, GameState& state) {
  const JsonValue* found = object.find("gone");
  if (found == nullptr) return;
  read_array(*found, name, kSeats);
  const JsonValue* flags = found->first();
  for (int seat = 1; seat <= kSeats; ++seat, flags = flags->next()) {
    const FieldName seat_name = name.with(" seat ", seat);
    read_array(*flags, seat_name, kSlots);
    const JsonValue* flag = flags->first();
    for (int slot = 1; slot <= kSlots; ++slot, flag = flag->next())
      state.players[seat].gone[slot] = read_bool(*flag, seat_name.with(" slot ", slot));
  }
}

// "s" from the start of a game until its first play, else the digits of the
// seats that passed since the last play, at most one per other seat.
std::string_view read_pass_log(const JsonValue& value, const FieldName& name) {
  if (!value.is_string()) throw RequestError(name.text() + ": must be a string");
  const std::string_view log = value.text;
  if (log == "s") return log;
  const bool digits_only = log.find_first_not_of("1234") == std::string::npos;
  // "s" is accepted above only on its own, so "s1" fails the digit test. An empty log passes and
  // means that no seat has passed since the last play.
  if (!digits_only || log.size() > kSeats - 1)
    throw RequestError(name.text() + ": must be \"s\" or up to three seat digits 1..4, got " +
                       in_quotes(log));
  return log;
}

// Looks through all four hands, since the position does not say who laid the set on the table.
bool is_played(const GameState& state, const TCard& card) {
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= kSlots; ++slot)
      if (state.players[seat].gone[slot] && same_card(state.players[seat].cards[slot], card))
        return true;
  return false;
}

void read_table_set(const JsonValue& value, const FieldName& name, GameState& state) {
  const int n = state.table_kind == no_kind ? 0 : set_size(state.table_kind);
  read_array(value, name);
  if (value.size != static_cast<std::uint32_t>(n))
    throw RequestError(name.text() + ": table_kind " + std::to_string(state.table_kind) + " (" +
                       std::string(kind_name(state.table_kind)) + ") needs a set size of " +
                       std::to_string(n) + ", got " + std::to_string(value.size));
  const JsonValue* entry = value.first();
  for (int i = 1; i <= n; ++i, entry = entry->next()) {
    const TCard card = card_of_code(read_card(*entry, name.with(" card ", i)));
    for (int j = 1; j < i; ++j)
      if (same_card(state.table_set[j], card))
        throw RequestError(name.text() + ": " + card_text(card) + " twice");
    // Before the first play of a game the set to beat is a leftover of the
    // previous game and is ignored; after it, it must be the last cards laid.
    if (state.pile_count > 0 && !is_played(state, card))
      throw RequestError(name.text() + ": " + card_text(card) + " has not been played");
    state.table_set[i] = card;
  }
}

// The pile in an order of play that ends with the set to beat.
void rebuild_pile(GameState& state, int table_set_size) {
  // Gone cards outside the set go in by seat and slot, as the request does not tell their true
  // order, and the set follows. With seven gone cards and a set of two, five fill places 1 to 5
  // and the set takes 6 and 7. The set's cards are distinct and all gone, so the count ends at
  // pile_count.
  int count = 0;
  auto in_table_set = [&](const TCard& card) {
    for (int i = 1; i <= table_set_size; ++i)
      if (same_card(state.table_set[i], card)) return true;
    return false;
  };
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= kSlots; ++slot) {
      const TCard& card = state.players[seat].cards[slot];
      if (state.players[seat].gone[slot] && !in_table_set(card)) state.pile[++count] = card;
    }
  for (int i = 1; i <= table_set_size; ++i) state.pile[++count] = state.table_set[i];
}

void write_cards(JsonWriter& out, const TCard* first, int n) {
  CardArrayJson cards;
  for (int i = 0; i < n; ++i) cards.add(first[i]);
  out.raw(cards.text());
}

// A hand's gone flags as one JSON array, built on the stack.
void write_flags(JsonWriter& out, const OneBased<bool, kSlots>& flags) {
  std::array<char, 2 + (kSlots - 1) + kSlots * 5> text;
  std::size_t size = 0;
  text[size++] = '[';
  for (bool flag : flags) {
    if (size > 1) text[size++] = ',';
    const std::string_view word = flag ? "true" : "false";
    std::memcpy(text.data() + size, word.data(), word.size());
    size += word.size();
  }
  text[size++] = ']';
  out.raw({text.data(), size});
}

}  // namespace

GameState read_position(const JsonValue& value, std::string_view name) {
  if (!value.is_object()) throw RequestError(std::string(name) + ": must be an object");
  require_known_fields(value, name,
                       {"hands", "gone", "table_set", "table_kind", "table_led", "pass_count",
                        "pile_count", "pass_log", "cur_player", "strategy"});
  auto field = [&](std::string_view key) { return FieldName(name, key); };
  auto member = [&](std::string_view key) -> const JsonValue& {
    return require_member(value, key, field(key));
  };

  GameState state;
  read_hands(member("hands"), field("hands"), state);
  read_gone(value, field("gone"), state);
  const std::array<int, kSeats> strategies =
      read_strategies(value.find("strategy"), field("strategy"));
  int gone_total = 0;
  for (int seat = 1; seat <= kSeats; ++seat) {
    TPlayer& player = state.players[seat];
    player.is_human = seat == kHumanSeat;
    player.strategy = strategies[static_cast<std::size_t>(seat - 1)];
    for (bool flag : player.gone) player.num_played += flag ? 1 : 0;
    gone_total += player.num_played;
  }

  state.cur_player = read_int(member("cur_player"), field("cur_player"), 1, kSeats);
  state.pass_count = read_int(member("pass_count"), field("pass_count"), 0, 3);
  state.table_kind =
      static_cast<Kind>(read_int(member("table_kind"), field("table_kind"), no_kind, kKindCount));
  state.pile_count = read_int(member("pile_count"), field("pile_count"), 0, kDeckSize);
  if (state.pile_count != gone_total)
    throw RequestError(field("pile_count").text() + ": must equal the number of gone cards, " +
                       std::to_string(gone_total) + ", got " + std::to_string(state.pile_count));
  // Kind 0 stands only for a window where nothing has been laid yet.
  if (state.pile_count > 0 && state.table_kind == no_kind)
    throw RequestError(field("table_kind").text() + ": cards have been played, so it must be 1..9");
  state.pass_log = read_pass_log(member("pass_log"), field("pass_log"));
  read_table_set(member("table_set"), field("table_set"), state);
  std::optional<bool> table_led;
  if (const JsonValue* led = value.find("table_led"); led != nullptr)
    table_led = read_bool(*led, field("table_led"));
  // The first play of a game is made by the holder of the three of diamonds;
  // any other seat would find no set to open with.
  if (state.pile_count == 0 && !is_lowest_card(state.players[state.cur_player].cards[1]))
    throw RequestError(field("cur_player").text() + ": nothing has been played yet, so seat " +
                       std::to_string(state.cur_player) + " must hold 3/1");
  require_reachable(state, name);
  settle_table_led(state, table_led, name);

  const int table_set_size = state.table_kind == no_kind ? 0 : set_size(state.table_kind);
  if (state.pile_count > 0) rebuild_pile(state, table_set_size);
  state.sel = state.table_set;
  state.sel_count = table_set_size;
  state.game_mode = winning_seat(state) == 0 ? GameMode::playing : GameMode::title;
  return state;
}

void write_position(JsonWriter& out, const GameState& state) {
  out.begin_object();
  out.key("hands");
  out.begin_array();
  for (int seat = 1; seat <= kSeats; ++seat)
    write_cards(out, state.players[seat].cards.items.data(), kSlots);
  out.end_array();
  out.key("gone");
  out.begin_array();
  for (int seat = 1; seat <= kSeats; ++seat) write_flags(out, state.players[seat].gone);
  out.end_array();
  out.key("table_set");
  write_cards(out, state.table_set.items.data(),
              state.table_kind == no_kind ? 0 : set_size(state.table_kind));
  out.key("table_kind");
  out.integer(state.table_kind);
  out.key("table_led");
  out.boolean(state.table_led);
  out.key("pass_count");
  out.integer(state.pass_count);
  out.key("pile_count");
  out.integer(state.pile_count);
  out.key("pass_log");
  out.string(state.pass_log);
  out.key("cur_player");
  out.integer(state.cur_player);
  out.key("strategy");
  out.begin_array();
  for (int seat = 1; seat <= kSeats; ++seat) out.integer(state.players[seat].strategy);
  out.end_array();
  out.end_object();
}

}  // namespace quillmoor::engine
