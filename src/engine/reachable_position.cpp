#include "reachable_position.h"

#include <string>

#include "card_text.h"
#include "game/deck.h"
#include "game/game_state.h"
#include "game/rules.h"
#include "request_error.h"
#include "request_parser.h"

namespace quillmoor::engine {

namespace {

Seat seat_before(Seat seat, int steps) {
  return ((seat - 1 - steps) % kSeats + kSeats) % kSeats + 1;
}

std::string seat_text(Seat seat) {
  return "seat " + std::to_string(seat);
}

// The seat whose hand holds the card, 0 for none.
Seat holder(const GameState& state, const TCard& card) {
  for (Seat seat = 1; seat <= kSeats; ++seat)
    for (const TCard& held : state.players[seat].cards)
      if (same_card(held, card)) return seat;
  return 0;
}

std::string set_text(const GameState& state) {
  std::string text;
  for (int i = 1; i <= set_size(state.table_kind); ++i)
    text += (i > 1 ? " " : "") + card_text(state.table_set[i]);
  return text;
}

// The digits of the `count` seats in turn order that end at `last`.
std::string run_of_seats(Seat last, int count) {
  std::string run;
  for (int i = count - 1; i >= 0; --i) run += seat_digit(seat_before(last, i));
  return run;
}

bool ascending(const CardSet& set, int from, int to) {
  for (int i = from + 1; i <= to; ++i)
    if (!beats(set[i], set[i - 1])) return false;
  return true;
}

bool one_value(const CardSet& set, int from, int to) {
  for (int i = from + 1; i <= to; ++i)
    if (set[i].value != set[from].value) return false;
  return true;
}

// A person's sets are laid sorted, and their kind is what the rules make of them.
bool laid_as_a_person_lays(const CardSet& set, Kind kind) {
  return ascending(set, 1, set_size(kind)) && recognise_kind(set, set_size(kind)) == kind;
}

// The computer lays its candidate sets: groups, straights and flushes in
// ascending order, a full house with its three of a kind first and a four plus
// one with its four first. It calls five of a suit a flush even when they run
// in sequence, and it never lays a straight flush.
bool laid_as_the_computer_lays(const CardSet& set, Kind kind) {
  switch (kind) {
    case full_house:
      return one_value(set, 1, 3) && one_value(set, 4, 5) && set[1].value != set[4].value &&
             ascending(set, 1, 3) && ascending(set, 4, 5);
    case four_plus_one:
      return one_value(set, 1, 4) && set[5].value != set[1].value && ascending(set, 1, 4);
    case flush: {
      const Kind recognised = recognise_kind(set, kMaxSetSize);
      return ascending(set, 1, kMaxSetSize) &&
             (recognised == flush || recognised == straight_flush);
    }
    case straight_flush:
      return false;
    default:
      return laid_as_a_person_lays(set, kind);
  }
}

// The set to beat, laid by `layer` (1..4), or by a seat unknown (0) when it is
// a leftover of the previous game.
void require_set_of_its_kind(const GameState& state, Seat layer, std::string_view name) {
  const Kind kind = state.table_kind;
  // Any seat may be a computer seat (self-play seats one at seat 4); only
  // seat 4 may be a person.
  const bool by_person = layer == 0 || layer == kHumanSeat;
  if ((by_person && laid_as_a_person_lays(state.table_set, kind)) ||
      laid_as_the_computer_lays(state.table_set, kind))
    return;
  const std::string field = std::string(name) + ".table_set: ";
  // Sorted through the sort buffer, as the rules sort a set they judge.
  OneBased<TCard, kSlots> buffer;
  for (int i = 1; i <= set_size(kind); ++i) buffer[i] = state.table_set[i];
  sort_cards(buffer, set_size(kind));
  CardSet sorted;
  for (int i = 1; i <= set_size(kind); ++i) sorted[i] = buffer[i];
  const bool is_kind = recognise_kind(sorted, set_size(kind)) == kind ||
                       (kind == flush && recognise_kind(sorted, kMaxSetSize) == straight_flush);
  const std::string kind_text =
      std::string(kind_name(kind)) + " (table_kind " + std::to_string(kind) + ")";
  if (!is_kind) throw RequestError(field + set_text(state) + " is not a " + kind_text);
  if (kind == straight_flush && !by_person)
    throw RequestError(field + "a computer seat never lays a straight_flush, and " +
                       seat_text(layer) + " laid this one");
  throw RequestError(field + set_text(state) + " is not in an order in which " +
                     (layer == 0 ? "any seat" : seat_text(layer)) + " lays a " + kind_text);
}

void require_game_start(const GameState& state, std::string_view name) {
  const std::string field = std::string(name) + ".";
  if (state.pass_log != kGameStartLog)
    throw RequestError(field + "pass_log: nothing has been played yet, so it must be \"s\", got " +
                       in_quotes(state.pass_log));
  if (!state.has_control())
    throw RequestError(field +
                       "pass_count: nothing has been played yet, so the opening seat has "
                       "control and it must be 3, got " +
                       std::to_string(state.pass_count));
  if (state.table_kind != no_kind) require_set_of_its_kind(state, 0, name);
}

// The seat that laid the set to beat, read off the passes since it was laid:
// they end just before the seat to move, or at it once it has passed itself;
// with none, the set was laid by the seat before, or by the seat to move when
// it has just played. The table is also drawn inside a computer seat's move,
// and those states are read too: after its opening pass_log is still "s" and
// pass_count 3, after its lead pass_log is empty and pass_count still 3, and
// after its pass its digit is logged while pass_count is not yet raised.
Seat layer_of_play(const GameState& state, std::string_view name) {
  // Made only for an error: the name is longer than a string holds in place.
  auto field = [&] { return std::string(name) + ".pass_log: "; };
  const std::string& log = state.pass_log;
  const Seat cur = state.cur_player;
  const int count = state.pass_count;
  if (log == kGameStartLog) {
    if (state.pile_count != set_size(state.table_kind))
      throw RequestError(field() + "\"s\" stands only until the opening set is drawn, and " +
                         std::to_string(state.pile_count) + " cards have been played");
    if (!state.has_control())
      throw RequestError(std::string(name) +
                         ".pass_count: while the opening set is drawn it is still 3, got " +
                         std::to_string(count));
    return cur;
  }
  if (state.has_control() && log.empty()) return cur;
  const std::size_t n = log.size();
  if (n != static_cast<std::size_t>(count) && n != static_cast<std::size_t>(count) + 1)
    throw RequestError(field() + "must hold one seat for each of the " + std::to_string(count) +
                       " passes of pass_count, or one more while a seat's own pass is drawn, "
                       "got " +
                       in_quotes(log));
  for (std::size_t i = 0; i < n; ++i)
    if (log.find(log[i], i + 1) != std::string::npos)
      throw RequestError(field() + "seat " + std::string(1, log[i]) +
                         " passed twice since the last play, got " + in_quotes(log));
  const std::string after = run_of_seats(cur, static_cast<int>(n));
  if (n == static_cast<std::size_t>(count) + 1) {
    if (log == after) return seat_before(cur, static_cast<int>(n));
    throw RequestError(field() + "one seat more than pass_count counts stands only while seat " +
                       std::to_string(cur) + "'s own pass is drawn, so it ends at it (" +
                       in_quotes(after) + "), got " + in_quotes(log));
  }
  const std::string before = run_of_seats(seat_before(cur, 1), count);
  if (log == before)
    return count == 0 && holder(state, state.table_set[1]) == cur ? cur
                                                                  : seat_before(cur, count + 1);
  if (log == after) return seat_before(cur, count);
  throw RequestError(field() + "the seats that passed since the last play, in turn order, end " +
                     "just before seat " + std::to_string(cur) + " (" + in_quotes(before) +
                     ") or, after its own pass, at it (" + in_quotes(after) + "), got " +
                     in_quotes(log));
}

// A won game stands as its winner's play left it: the turn is still the
// winner's, nobody has passed since, and pass_count is 0, or still 3 while a
// computer seat's winning lead is drawn. A computer seat's play empties
// pass_log; the human's winning play ends the command before it does, so the
// passes before it stay logged.
void require_won_as_left(const GameState& state, Seat winner, std::string_view name) {
  const std::string field = std::string(name) + ".";
  if (state.cur_player != winner)
    throw RequestError(field + "cur_player: " + seat_text(winner) +
                       " has played all its cards and the game ended at that play with the "
                       "turn at it, so it must be " +
                       std::to_string(winner) + ", got " + std::to_string(state.cur_player));
  const std::string& log = state.pass_log;
  if (state.has_control() && log.empty()) return;
  if (state.pass_count != 0)
    throw RequestError(field +
                       "pass_count: the game was won with the set to beat, so nobody has passed "
                       "since; it is 0, or 3 while a computer seat's winning lead is drawn, got " +
                       std::to_string(state.pass_count));
  if (log.empty()) return;
  if (winner != kHumanSeat)
    throw RequestError(field + "pass_log: a computer seat's winning play empties it, got " +
                       in_quotes(log));
  const std::string before = run_of_seats(seat_before(winner, 1), static_cast<int>(log.size()));
  if (log != before)
    throw RequestError(field + "pass_log: the seats that passed before the human's winning play, " +
                       "in turn order, end just before seat 4 (" + in_quotes(before) + "), got " +
                       in_quotes(log));
}

// The seat that has played all its cards, or 0.
Seat only_winner(const GameState& state, std::string_view name) {
  Seat winner = 0;
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    if (state.players[seat].num_played != kSlots) continue;
    if (winner != 0)
      throw RequestError(std::string(name) + ".gone: " + seat_text(winner) + " and " +
                         seat_text(seat) +
                         " have both played all their cards; a game ends at its first winner");
    winner = seat;
  }
  return winner;
}

void require_in_play(const GameState& state, std::string_view name) {
  const std::string field = std::string(name) + ".";
  for (int seat = 1; seat <= kSeats; ++seat)
    if (is_lowest_card(state.players[seat].cards[1]) && !state.players[seat].gone[1])
      throw RequestError(field + "gone: cards have been played, but 3/1 is still in " +
                         seat_text(seat) + "'s hand, and every game opens with it");

  const int winner = only_winner(state, name);
  if (winner != 0) {
    if (const int layer = holder(state, state.table_set[1]); layer != winner)
      throw RequestError(field + "table_set: " + seat_text(winner) +
                         " has played all its cards, so its last set is the set to beat, "
                         "but the set was laid by " +
                         seat_text(layer));
    require_won_as_left(state, winner, name);
  }
  const int layer = winner != 0 ? winner : layer_of_play(state, name);
  for (int i = 1; i <= set_size(state.table_kind); ++i)
    if (const int held_by = holder(state, state.table_set[i]); held_by != layer)
      throw RequestError(field + "table_set: " + card_text(state.table_set[i]) + " is in " +
                         seat_text(held_by) + "'s hand, but the pass log points to " +
                         seat_text(layer) + " as the seat that laid the set to beat");
  require_set_of_its_kind(state, layer, name);
}

// What the rest of a position tells of table_led, where it tells it, and
// why, in the words of the error for a value that contradicts it.
struct LedTold {
  bool told = false;
  bool led = false;
  const char* because = "";
};

LedTold what_tells_table_led(const GameState& state) {
  if (state.pile_count == 0)
    return {true, false, "nothing has been played yet, so nothing was led"};
  if (state.pile_count == set_size(state.table_kind))
    return {true, true, "the set to beat is the opening, which is laid with control"};
  const std::string& log = state.pass_log;
  if (state.has_control() && log.empty())
    return {true, true, "pass_count 3 with no pass logged is a lead while it is drawn"};
  if (state.players[kHumanSeat].num_played == kSlots && !log.empty()) {
    if (log.size() == static_cast<std::size_t>(kControlPassCount))
      return {true, true,
              "the three passes logged before the human's winning play gave it control"};
    return {true, false,
            "the passes logged before the human's winning play are fewer than three, so it had "
            "no control"};
  }
  return {};
}

}  // namespace

void settle_table_led(GameState& state, std::optional<bool> given, std::string_view name) {
  const LedTold told = what_tells_table_led(state);
  if (!given) {
    state.table_led = told.told && told.led;
    return;
  }
  state.table_led = *given;
  if (told.told && told.led != *given)
    throw RequestError(std::string(name) + ".table_led: " + told.because + "; it must be " +
                       (told.led ? "true" : "false") + ", got " + (*given ? "true" : "false"));
}

void require_reachable(const GameState& state, std::string_view name) {
  if (state.pile_count == 0)
    require_game_start(state, name);
  else
    require_in_play(state, name);
}

bool has_moved(const GameState& state) {
  if (state.pile_count == 0) return false;
  const std::string& log = state.pass_log;
  if (!log.empty() && log != kGameStartLog) return log.back() == seat_digit(state.cur_player);
  return holder(state, state.table_set[1]) == state.cur_player;
}

bool has_just_laid(const GameState& state) {
  if (state.pile_count == 0 || holder(state, state.table_set[1]) != state.cur_player) return false;
  // The passes before the human's winning play stay logged.
  const std::string& log = state.pass_log;
  return log.empty() || log == kGameStartLog ||
         state.players[state.cur_player].num_played == kSlots;
}

}  // namespace quillmoor::engine
