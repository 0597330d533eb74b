// Positions that cannot arise in a game are refused, each with its error, and
// the positions of both table states are accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine_answers.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

// Wraps a position in a request that asks for no move, so the rows that use it are refused for the
// position itself. The rows for computer_turn, human_play and human_pass add the rule that the
// seat must still have its move to make.
json status_line(const json& position) {
  return request("status_line", position, {{"centre_cards", 0}});
}

// Seat 1 laid `cards` of `kind`; seat 2 has the turn. Seat 1 holds eight
// cards beside a set of five, the others ten.
json laid_by_seat_one(Kind kind, std::string cards) {
  // A set of five leaves 13 - 5 = 8 slots, so seat 1 can hold no more than that; for a pair the
  // limit would be 11, and min keeps it at 10 like the other seats. With a pair all four seats
  // hold ten, so 52 - 40 = 12 cards are gone, the number in the error for an "s" after cards were
  // played. The passes are left out, which stands for an empty log: nobody has passed since the
  // play.
  return request_position({.held_from_rest = {std::min(10, kSlots - set_size(kind)), 10, 10, 10},
                           .table = std::move(cards),
                           .table_kind = kind,
                           .laid_by = 1,
                           .cur_player = 2});
}

// Seat 4 laid `cards` of `kind`; seat 1 passed and seat 2 has the turn.
json laid_by_seat_four(Kind kind, std::string cards) {
  // The turn and the log together tell who laid the set: one pass that ends just before seat 2 is
  // seat 1's, so the seat before that one, 4, laid the cards. laid_by, pass_log and cur_player
  // have to agree on this or the position is refused. Seat 4 is the human, and a straight_flush
  // can be tested for its cards and their order with this seat only, since a computer seat never
  // lays one.
  return request_position({.held_from_rest = {10, 10, 10, std::min(10, kSlots - set_size(kind))},
                           .table = std::move(cards),
                           .table_kind = kind,
                           .laid_by = 4,
                           .pass_count = 1,
                           .pass_log = "1",
                           .cur_player = 2});
}

// Takes the position by value and changes the copy, so start and pair_laid can serve several rows.
// Nested calls work from the inside out, and a field that the position lacks is added. No other
// field follows the change: a caller that needs pass_log and pass_count to agree sets both.
json with(json position, const std::string& field, const json& value) {
  position[field] = value;
  return position;
}

// The cards of a valid pair, so that rows about passes and turns are not refused for the set
// itself. laid_by decides which hand they are gone from, and an error about the wrong layer names
// the first card, 9/1, as being in that seat's hand.
constexpr const char* kPair = "9/1 9/2";

// Seat 1 has opened with the single 3/1 and the table is drawn inside its move.
json single_opening_drawn(int pass_count) {
  // While an opening is drawn, pass_log is still "s" and pass_count still 3, because the passes
  // are cleared only after the drawing. So 3 gives a position that is accepted and 0 one that is
  // refused. Setting the log to "" and the count to 0 on the result gives the table just after the
  // opening, which the table_led cases use.
  return opening_drawn(single, "3/1", pass_count);
}

// Five values in a row, all of suit 1, so the cards fit flush and straight_flush alike and the
// given kind decides. Laid by seat 1 they are refused as a straight_flush, which a computer seat
// never lays, and accepted as a flush; laid by seat 4 they are accepted as a straight_flush.
constexpr const char* kRun = "5/1 6/1 7/1 8/1 9/1";

// Holds a whole request and not just a position, because some positions are valid in themselves
// and are refused for the operation alone: a pair laid by seat 2 with the turn still at seat 2 is
// accepted by the next test, but not for computer_turn.
struct RefusedCase {
  const char* what;
  json request;
  // A std::string because two rows build it from passes_error at run time. It must not be empty,
  // since an empty prefix matches any answer.
  std::string error;  // the start of the error text
};

std::vector<RefusedCase> refused_cases() {
  // Seat 4 holds the opening hand and with it 3/1, so it has the turn and control. Nothing is
  // played, so the log must be "s" and pass_count 3; the first two rows break one of these each.
  const json start = fresh_position(4, kOpeningHand);
  // Even a leftover from an earlier game has to be a set of its kind, although its cards are back
  // in the hands. 9 and 10 are two values, so kind 2 does not fit them. The rest of start stays as
  // it was, which leaves the set as the one thing to refuse.
  json leftover_no_pair = with(with(start, "table_kind", 2), "table_set", {"9/1", "10/2"});
  // A valid base: seat 1 laid the pair, nobody has passed and seat 2 is to move. Rows that change
  // it leave one contradiction, such as pass_count 1 with the log still empty. The "s" row raises
  // pass_count to 3 as well, so that the count fits the log and the twelve played cards alone
  // speak against it.
  const json pair_laid = laid_by_seat_one(pair, kPair);
  // Seat 1 keeps exactly 3/1 and 4/1, because its share from the rest of the deck is 0. The pair
  // and nine other cards are gone from its 13 slots and three from each other seat, so 20 cards
  // are played while the card that opens the game is still held.
  json seat_one_holds_three = request_position({.held = {"3/1 4/1", "", "", ""},
                                                .held_from_rest = {0, 10, 10, 10},
                                                .table = kPair,
                                                .table_kind = pair,
                                                .laid_by = 1,
                                                .cur_player = 2});
  // The common start of two messages. The passes form a run in turn order that ends just before
  // the seat to move, or at it once it has passed. With two passes and the turn at seat 4 that
  // leaves "23" and "34", so "32" is refused; with the turn at seat 2 it leaves "41" and "12", so
  // "34" is refused.
  const std::string passes_error = "position.pass_log: the seats that passed since the last play";
  // pass_log may be one longer than pass_count only while the pass of the seat to move is drawn,
  // and then it ends at that seat: with count 1 and the turn at seat 3 it is "23", so "12" and
  // "32" are refused. After a win the turn stays at the winner, and pass_count is 0, or 3 while a
  // computer's winning lead is drawn. A computer's win empties the log; the human's keeps the
  // passes before it, where three mean that the set was led and one or two that it was not.
  return {
      {"a log of passes before the first play", status_line(with(start, "pass_log", "")),
       "position.pass_log: nothing has been played yet, so it must be \"s\", got \"\""},
      {"no control before the first play", status_line(with(start, "pass_count", 1)),
       "position.pass_count: nothing has been played yet, so the opening seat has control and it "
       "must be 3, got 1"},
      {"a leftover set that is no set of its kind", status_line(leftover_no_pair),
       "position.table_set: 9/1 10/2 is not a pair (table_kind 2)"},
      {"\"s\" after cards were played",
       status_line(with(with(pair_laid, "pass_log", "s"), "pass_count", 3)),
       "position.pass_log: \"s\" stands only until the opening set is drawn, and 12 cards have "
       "been played"},
      {"an opening drawn without control", status_line(single_opening_drawn(0)),
       "position.pass_count: while the opening set is drawn it is still 3, got 0"},
      {"fewer passes logged than counted", status_line(with(pair_laid, "pass_count", 1)),
       "position.pass_log: must hold one seat for each of the 1 passes of pass_count, or one more "
       "while a seat's own pass is drawn, got \"\""},
      {"a pass drawn that is not the seat's own",
       status_line(request_position({.held_from_rest = kTenEach,
                                     .table = kPair,
                                     .table_kind = pair,
                                     .laid_by = 4,
                                     .pass_count = 1,
                                     .pass_log = "12",
                                     .cur_player = 3})),
       "position.pass_log: one seat more than pass_count counts stands only while seat 3's own "
       "pass is drawn, so it ends at it (\"23\"), got \"12\""},
      {"a pass drawn out of turn order",
       status_line(request_position({.held_from_rest = kTenEach,
                                     .table = kPair,
                                     .table_kind = pair,
                                     .laid_by = 1,
                                     .pass_count = 1,
                                     .pass_log = "32",
                                     .cur_player = 3})),
       "position.pass_log: one seat more than pass_count counts stands only while seat 3's own "
       "pass is drawn, so it ends at it (\"23\"), got \"32\""},
      {"a seat that passed twice",
       status_line(request_position({.held_from_rest = kTenEach,
                                     .table = kPair,
                                     .table_kind = pair,
                                     .laid_by = 1,
                                     .pass_count = 2,
                                     .pass_log = "33",
                                     .cur_player = 4})),
       "position.pass_log: seat 3 passed twice since the last play, got \"33\""},
      {"passes out of turn order",
       status_line(request_position({.held_from_rest = kTenEach,
                                     .table = kPair,
                                     .table_kind = pair,
                                     .laid_by = 1,
                                     .pass_count = 2,
                                     .pass_log = "32",
                                     .cur_player = 4})),
       passes_error + ", in turn order, end just before seat 4 (\"23\") or, after its own pass, at "
                      "it (\"34\"), got \"32\""},
      {"passes that end elsewhere",
       status_line(request_position({.held_from_rest = kTenEach,
                                     .table = kPair,
                                     .table_kind = pair,
                                     .laid_by = 1,
                                     .pass_count = 2,
                                     .pass_log = "34",
                                     .cur_player = 2})),
       passes_error},
      {"cards played while 3/1 is still held", status_line(seat_one_holds_three),
       "position.gone: cards have been played, but 3/1 is still in seat 1's hand, and every game "
       "opens with it"},
      {"a set to beat laid by another seat than the one before the seat to move",
       status_line(request_position({.held_from_rest = kTenEach,
                                     .table = kPair,
                                     .table_kind = pair,
                                     .laid_by = 3,
                                     .cur_player = 2})),
       "position.table_set: 9/1 is in seat 3's hand, but the pass log points to seat 1 as the seat "
       "that laid the set to beat"},
      {"a set to beat laid by another seat than the one the passes point to",
       status_line(request_position({.held_from_rest = kTenEach,
                                     .table = kPair,
                                     .table_kind = pair,
                                     .laid_by = 1,
                                     .pass_count = 1,
                                     .pass_log = "3",
                                     .cur_player = 4})),
       "position.table_set: 9/1 is in seat 1's hand, but the pass log points to seat 2"},
      {"a pair of two values", status_line(laid_by_seat_one(pair, "9/1 10/2")),
       "position.table_set: 9/1 10/2 is not a pair (table_kind 2)"},
      {"a straight flush that is none",
       status_line(laid_by_seat_four(straight_flush, "5/1 6/1 7/1 8/1 10/1")),
       "position.table_set: 5/1 6/1 7/1 8/1 10/1 is not a straight_flush (table_kind 9)"},
      {"a straight flush laid by a computer seat",
       status_line(laid_by_seat_one(straight_flush, kRun)),
       "position.table_set: a computer seat never lays a straight_flush, and seat 1 laid this one"},
      {"the human's straight flush out of order",
       status_line(laid_by_seat_four(straight_flush, "6/1 5/1 7/1 8/1 9/1")),
       "position.table_set: 6/1 5/1 7/1 8/1 9/1 is not in an order in which seat 4 lays a "
       "straight_flush (table_kind 9)"},
      {"a straight in descending order",
       status_line(laid_by_seat_one(straight, "9/1 8/2 7/1 6/1 5/1")),
       "position.table_set: 9/1 8/2 7/1 6/1 5/1 is not in an order in which seat 1 lays a "
       "straight (table_kind 5)"},
      {"a computer's full house with its pair first",
       status_line(laid_by_seat_one(full_house, "5/1 5/2 12/1 12/2 12/3")),
       "position.table_set: 5/1 5/2 12/1 12/2 12/3 is not in an order in which seat 1 lays a "
       "full_house (table_kind 7)"},
      {"two seats that played all their cards",
       status_line(request_position({.held_from_rest = {0, 10, 0, 10},
                                     .table = "15/1",
                                     .table_kind = single,
                                     .laid_by = 1,
                                     .cur_player = 2})),
       "position.gone: seat 1 and seat 3 have both played all their cards; a game ends at its "
       "first winner"},
      {"a winner that did not lay the set to beat",
       status_line(request_position({.held_from_rest = {0, 10, 10, 10},
                                     .table = "15/1",
                                     .table_kind = single,
                                     .laid_by = 2,
                                     .cur_player = 3})),
       "position.table_set: seat 1 has played all its cards, so its last set is the set to beat, "
       "but the set was laid by seat 2"},
      {"a pass after the game was won",
       status_line(request_position({.held_from_rest = {0, 10, 10, 10},
                                     .table = "15/1",
                                     .table_kind = single,
                                     .laid_by = 1,
                                     .pass_count = 1,
                                     .pass_log = "4",
                                     .cur_player = 1})),
       "position.pass_count: the game was won with the set to beat, so nobody has passed since; "
       "it is 0, or 3 while a computer seat's winning lead is drawn, got 1"},
      {"a turn moved on after the game was won",
       status_line(request_position({.held_from_rest = {0, 10, 10, 10},
                                     .table = "15/1",
                                     .table_kind = single,
                                     .laid_by = 1,
                                     .cur_player = 2})),
       "position.cur_player: seat 1 has played all its cards and the game ended at that play with "
       "the turn at it, so it must be 1, got 2"},
      {"a computer seat's win that kept the passes",
       status_line(request_position({.held_from_rest = {10, 0, 10, 10},
                                     .table = "15/1",
                                     .table_kind = single,
                                     .laid_by = 2,
                                     .pass_log = "341",
                                     .cur_player = 2})),
       "position.pass_log: a computer seat's winning play empties it, got \"341\""},
      {"the human's win after passes out of turn order",
       status_line(request_position({.held_from_rest = {10, 10, 10, 0},
                                     .table = "15/1",
                                     .table_kind = single,
                                     .laid_by = 4,
                                     .pass_log = "32",
                                     .cur_player = 4})),
       "position.pass_log: the seats that passed before the human's winning play, in turn order, "
       "end just before seat 4 (\"23\"), got \"32\""},
      {"a set led before anything was played", status_line(with_table_led(start, true)),
       "position.table_led: nothing has been played yet, so nothing was led; it must be false, "
       "got true"},
      {"an opening that was not led", status_line(with_table_led(single_opening_drawn(3), false)),
       "position.table_led: the set to beat is the opening, which is laid with control; it must "
       "be true, got false"},
      {"the opening followed by the next seat, not led",
       status_line(with_table_led(
           with(with(single_opening_drawn(3), "pass_log", ""), "pass_count", 0), false)),
       "position.table_led: the set to beat is the opening"},
      {"a lead drawn inside its move that was not led",
       status_line(with_table_led(request_position({.held_from_rest = kTenEach,
                                                    .table = kPair,
                                                    .table_kind = pair,
                                                    .laid_by = 2,
                                                    .pass_count = 3,
                                                    .cur_player = 2}),
                                  false)),
       "position.table_led: pass_count 3 with no pass logged is a lead while it is drawn; it must "
       "be true, got false"},
      {"the human's win after three passes, not led",
       status_line(with_table_led(human_won_after("123"), false)),
       "position.table_led: the three passes logged before the human's winning play gave it "
       "control; it must be true, got false"},
      {"the human's win after two passes, led",
       status_line(with_table_led(human_won_after("23"), true)),
       "position.table_led: the passes logged before the human's winning play are fewer than "
       "three, so it had no control; it must be false, got true"},
      {"a table_led that is no flag", status_line(with(pair_laid, "table_led", 1)),
       "position.table_led: must be true or false"},
      {"a computer turn of a seat that has played",
       request("computer_turn", request_position({.held_from_rest = kTenEach,
                                                  .table = kPair,
                                                  .table_kind = pair,
                                                  .laid_by = 2,
                                                  .cur_player = 2})),
       "position: seat 2 has made its move and waits for Continue"},
      {"a computer turn of a seat that has passed",
       request("computer_turn", request_position({.held_from_rest = kTenEach,
                                                  .table = kPair,
                                                  .table_kind = pair,
                                                  .laid_by = 1,
                                                  .pass_count = 1,
                                                  .pass_log = "2",
                                                  .cur_player = 2})),
       "position: seat 2 has made its move and waits for Continue"},
      {"a computer turn of a seat whose opening is drawn",
       request("computer_turn", single_opening_drawn(3)),
       "position: seat 1 has made its move and waits for Continue"},
      {"a computer turn of a seat whose lead is drawn",
       request("computer_turn", request_position({.held_from_rest = kTenEach,
                                                  .table = kPair,
                                                  .table_kind = pair,
                                                  .laid_by = 2,
                                                  .pass_count = 3,
                                                  .cur_player = 2})),
       "position: seat 2 has made its move and waits for Continue"},
      {"a computer turn of a seat whose pass is drawn",
       request("computer_turn", request_position({.held_from_rest = kTenEach,
                                                  .table = kPair,
                                                  .table_kind = pair,
                                                  .laid_by = 1,
                                                  .pass_log = "2",
                                                  .cur_player = 2})),
       "position: seat 2 has made its move and waits for Continue"},
      {"a computer turn on a won game",
       request("computer_turn", request_position({.held_from_rest = {10, 0, 10, 10},
                                                  .table = "15/1",
                                                  .table_kind = single,
                                                  .laid_by = 2,
                                                  .cur_player = 2})),
       "position: the game is over: seat 2 has played all its cards and won"},
      {"a human play on a game the human won",
       request("human_play",
               request_position({.held_from_rest = {10, 10, 10, 0},
                                 .table = "15/1",
                                 .table_kind = single,
                                 .laid_by = 4,
                                 .pass_log = "123",
                                 .cur_player = 4}),
               {{"cards", json::array()}}),
       "position: the game is over: seat 4 has played all its cards and won"},
      {"a human pass of a seat 4 that has passed, as in self-play",
       request("human_pass", request_position({.held_from_rest = kTenEach,
                                               .table = kPair,
                                               .table_kind = pair,
                                               .laid_by = 3,
                                               .pass_count = 1,
                                               .pass_log = "4",
                                               .cur_player = 4})),
       "position: seat 4 has made its move and waits for Continue"},
  };
}

// A row passes only with its own message, so it also guards the order of the checks: if another
// rule answers first, the text differs and the row fails, although the position is still refused.
TEST(EngineReachablePosition, RefusesEachPositionThatCannotArise) {
  for (const RefusedCase& c : refused_cases()) {
    const std::string error = error_of(c.request);
    // Only the start is compared, so a row may stop before the details, as "passes that end
    // elsewhere" does with the permitted logs. The output names the row, since the loop goes on
    // after a failure.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << "\n  got: " << error;
  }
}

// One move can give two states of the table. While a computer seat's pass is drawn, the log
// already names it but the count does not: "123" with pass_count 2 and the turn at seat 3. Once
// the pass is done, the count is 3. While a lead is drawn, the count is still 3 with an empty log;
// afterwards it is 0. In both states cur_player stays at the seat that moved. When the turn then
// goes from seat 3 to seat 4, the same "123" with count 3 means that seat 4 has control.
TEST(EngineReachablePosition, AcceptsTheTableInBothStates) {
  // The order of the cards depends on who laid them: seat 4 may lay a full house sorted, 5/1 5/2
  // 12/1 12/2 12/3, while a computer seat puts its three of a kind first. The same five cards in
  // sorted order are refused above when seat 1 laid them.
  const struct {
    const char* what;
    json position;
  } cases[] = {
      {"a computer seat after its play", request_position({.held_from_rest = kTenEach,
                                                           .table = kPair,
                                                           .table_kind = pair,
                                                           .laid_by = 2,
                                                           .cur_player = 2})},
      {"a computer seat after its pass", request_position({.held_from_rest = kTenEach,
                                                           .table = kPair,
                                                           .table_kind = pair,
                                                           .laid_by = 1,
                                                           .pass_count = 2,
                                                           .pass_log = "23",
                                                           .cur_player = 3})},
      {"a computer seat after the third pass", request_position({.held_from_rest = kTenEach,
                                                                 .table = kPair,
                                                                 .table_kind = pair,
                                                                 .laid_by = 4,
                                                                 .pass_count = 3,
                                                                 .pass_log = "123",
                                                                 .cur_player = 3})},
      {"a computer seat with control", request_position({.held_from_rest = kTenEach,
                                                         .table = kPair,
                                                         .table_kind = pair,
                                                         .laid_by = 2,
                                                         .pass_count = 3,
                                                         .pass_log = "341",
                                                         .cur_player = 2})},
      {"the human with control", request_position({.held_from_rest = kTenEach,
                                                   .table = kPair,
                                                   .table_kind = pair,
                                                   .laid_by = 4,
                                                   .pass_count = 3,
                                                   .pass_log = "123",
                                                   .cur_player = 4})},
      {"a computer's flush in sequence", laid_by_seat_one(flush, kRun)},
      {"a computer's full house, three of a kind first",
       laid_by_seat_one(full_house, "12/1 12/2 12/3 5/1 5/2")},
      {"a computer's four plus one, four first",
       laid_by_seat_one(four_plus_one, "12/1 12/2 12/3 12/4 5/1")},
      {"the human's straight flush", request_position({.held_from_rest = {10, 10, 10, 8},
                                                       .table = kRun,
                                                       .table_kind = straight_flush,
                                                       .laid_by = 4,
                                                       .cur_player = 1})},
      {"the human's full house, sorted", request_position({.held_from_rest = {10, 10, 10, 8},
                                                           .table = "5/1 5/2 12/1 12/2 12/3",
                                                           .table_kind = full_house,
                                                           .laid_by = 4,
                                                           .cur_player = 1})},
      {"the human's win on the table", request_position({.held_from_rest = {10, 10, 10, 0},
                                                         .table = "15/1",
                                                         .table_kind = single,
                                                         .laid_by = 4,
                                                         .cur_player = 4})},
      {"the human's win with control, the passes before it kept",
       request_position({.held_from_rest = {10, 10, 10, 0},
                         .table = "15/1",
                         .table_kind = single,
                         .laid_by = 4,
                         .pass_log = "123",
                         .cur_player = 4})},
      {"the human's win after one pass", request_position({.held_from_rest = {10, 10, 10, 0},
                                                           .table = "15/1",
                                                           .table_kind = single,
                                                           .laid_by = 4,
                                                           .pass_log = "3",
                                                           .cur_player = 4})},
      {"a computer seat's win", request_position({.held_from_rest = {10, 0, 10, 10},
                                                  .table = "15/1",
                                                  .table_kind = single,
                                                  .laid_by = 2,
                                                  .cur_player = 2})},
      {"a computer seat's winning lead while it is drawn",
       request_position({.held_from_rest = {10, 0, 10, 10},
                         .table = "15/1",
                         .table_kind = single,
                         .laid_by = 2,
                         .pass_count = 3,
                         .cur_player = 2})},
      {"a computer seat's opening while it is drawn", single_opening_drawn(3)},
      {"a computer seat's lead while it is drawn", request_position({.held_from_rest = kTenEach,
                                                                     .table = kPair,
                                                                     .table_kind = pair,
                                                                     .laid_by = 2,
                                                                     .pass_count = 3,
                                                                     .cur_player = 2})},
      {"a computer seat's first pass while it is drawn",
       request_position({.held_from_rest = kTenEach,
                         .table = kPair,
                         .table_kind = pair,
                         .laid_by = 1,
                         .pass_log = "2",
                         .cur_player = 2})},
      {"a computer seat's third pass while it is drawn",
       request_position({.held_from_rest = kTenEach,
                         .table = kPair,
                         .table_kind = pair,
                         .laid_by = 4,
                         .pass_count = 2,
                         .pass_log = "123",
                         .cur_player = 3})},
  };
  // An empty error means that the position was accepted. Just the position is checked here;
  // several of these, such as the won games and those where the seat's move is already made, are
  // refused above when a move is requested on them.
  for (const auto& c : cases) EXPECT_EQ(position_error(c.position), "") << c.what;
}

// Where the rest of the position does not tell whether the set to beat was
// led, either value stands; without the member the position tells it, or it
// is false.
TEST(EngineReachablePosition, TakesTableLedAsGivenOrAsThePositionTellsIt) {
  // Seat 2 has laid a pair and the log is empty. That fits a lead as well as an answer to another
  // set, because the passes made before the play are no longer in the log, so nothing here fixes
  // table_led.
  const json after_play = request_position({.held_from_rest = kTenEach,
                                            .table = kPair,
                                            .table_kind = pair,
                                            .laid_by = 2,
                                            .cur_player = 2});
  // The one pass in the log came after seat 4's play and tells nothing about whether seat 4 had
  // control when it laid the pair.
  const json passed_on = laid_by_seat_four(pair, kPair);
  // Three passes give seat 4 control for its next move but do not say how the pair already on the
  // table was laid. A pass_count of 3 with a full log must therefore not be read like a 3 with an
  // empty log, which marks a lead being drawn.
  const json everybody_passed = request_position({.held_from_rest = kTenEach,
                                                  .table = kPair,
                                                  .table_kind = pair,
                                                  .laid_by = 4,
                                                  .pass_count = 3,
                                                  .pass_log = "123",
                                                  .cur_player = 4});
  // A computer seat's winning play empties the log, so unlike the human's win after "123" or "23",
  // no trace is left of whether the seat had control.
  const json computer_won = request_position({.held_from_rest = {10, 0, 10, 10},
                                              .table = "15/1",
                                              .table_kind = single,
                                              .laid_by = 2,
                                              .cur_player = 2});
  // Each position is read with both values, and each value must come back as given. A reader that
  // worked table_led out for itself where the position leaves it open would fail for one of the
  // two. The human's win with an empty log belongs here too: only logged passes settle the value.
  for (const json& either :
       {after_play, passed_on, everybody_passed, computer_won, human_won_after("")})
    for (const bool led : {false, true})
      EXPECT_EQ(read_position_json(with_table_led(either, led)).table_led, led) << either.dump();

  // table_led is left out of these positions. after_play serves twice and differs in pass_count
  // alone: 3 with an empty log is a lead while it is drawn, so true; 0 leaves the matter open, so
  // the default false applies. The opening gives true both while it is drawn and just after, since
  // it is laid with control.
  const struct {
    const char* what;
    json position;
    bool led;
  } told[] = {
      {"nothing played", fresh_position(4, kOpeningHand), false},
      {"the opening drawn", single_opening_drawn(3), true},
      {"the opening followed by nobody yet",
       with(with(single_opening_drawn(3), "pass_log", ""), "pass_count", 0), true},
      {"a lead drawn", with(after_play, "pass_count", 3), true},
      {"a computer seat after its play", after_play, false},
      {"the human's win after three passes", human_won_after("123"), true},
      {"the human's win after one pass", human_won_after("3"), false},
  };
  // A false has two sources here: the position rules a lead out, as with nothing played or after a
  // single pass before the human's win, or it does not tell, as after a computer seat's play. In
  // the second case a given true would also have been accepted.
  for (const auto& c : told) EXPECT_EQ(read_position_json(c.position).table_led, c.led) << c.what;
}

}  // namespace
}  // namespace quillmoor::engine::testing
