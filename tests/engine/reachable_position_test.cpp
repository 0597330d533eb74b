// Positions that cannot arise in a game are refused, each with its error, and
// the positions of both table states are accepted.
#include <gtest/gtest.h>

#include "engine_answers.h"
#include "position_builder.h"

namespace quillmoor::engine::testing {
namespace {

// Used for positions that are wrong in themselves, whatever is asked about them. The cases about a
// seat that may not move use computer_turn, human_play or human_pass instead.
json status_line(const json& position) {
  return request("status_line", position, {{"centre_cards", 0}});
}

// Seat 1 laid `cards` of `kind`; seat 2 has the turn.
json laid_by_seat_one(int kind, Cards cards) {
  // The other counts stay at the builder's default of 10 held cards. With a pair, seat 1 also gets
  // 3/1 as its third played card and the other seats have three gone each, which makes the 12
  // played cards that one of the errors below names. With a set of five, seat 1 holds 8 and 3/1
  // falls to seat 2.
  return PositionBuilder().table(kind, std::move(cards), 1).turn(2, 0, "").build();
}

// Seat 4 laid `cards` of `kind`; seat 1 passed and seat 2 has the turn.
json laid_by_seat_four(int kind, Cards cards) {
  // Play goes from seat 4 on to seat 1, so one pass, logged as "1", brings the turn to seat 2.
  // Seat 4 is the human, who may lay sets and orders that a computer seat never does.
  return PositionBuilder().table(kind, std::move(cards), 4).turn(2, 1, "1").build();
}

// Takes the position by value, so the caller's copy stays as it was and calls can be nested to
// change several fields. Nothing else is adjusted: the changed field is meant to contradict the
// rest.
json with(json position, const std::string& field, const json& value) {
  position[field] = value;
  return position;
}

// Both cards are claimed before any filler is dealt, so they are found only in the hand of the
// seat that laid them.
const Cards kPair = {"9/1", "9/2"};

// Seat 1 has opened with the single 3/1 and the table is drawn inside its move.
json single_opening_drawn(int pass_count) {
  // The pass count decides between the two uses: 3 is accepted, as the opening seat still has
  // control while its set is drawn, and 0 is refused.
  return opening_drawn(1, {"3/1"}, pass_count);
}

// Five values in a row of one suit, so the same cards serve as a flush, kind 6, and as a straight
// flush, kind 9. From a computer seat the first is accepted and the second refused; the human may
// lay the second.
const Cards kRun = {"5/1", "6/1", "7/1", "8/1", "9/1"};

// Keeps a whole request and not just a position, because some refusals depend on the operation.
// The error is a std::string since one of them is put together from a shared beginning.
struct RefusedCase {
  const char* what;
  json request;
  std::string error;  // the start of the error text
};

// The cases go from the start of a game over the pass log, the set on the table and its order to
// games already won, and end with operations asked of a seat that may not move. Several positions
// in that last group are accepted by the test further down; there the operation is at fault, and
// the error begins with "position:" and names no field. Elsewhere the error names the field that
// contradicts the others.
std::vector<RefusedCase> refused_cases() {
  // Seat 4 holds 3/1 here and so has the turn, with a pass_count of 3 and a pass_log of "s". The
  // first cases break one of these at a time.
  const json start = fresh_position(4, kOpeningHand);
  // Nothing has been played, so this set is left from an earlier game. It has the two cards that
  // kind 2 needs, but of different values, and is refused even though no seat of this game laid
  // it.
  json leftover_no_pair = with(with(start, "table_kind", 2), "table_set", {"9/1", "10/2"});
  // A valid position after a play, with no pass since; the cases below change its pass_log or
  // pass_count.
  const json pair = laid_by_seat_one(2, kPair);
  // Naming 3/1 among the held cards takes it out of the pool, so build() cannot mark it as played
  // as it otherwise does. The pair is on the table while the card that opens every game is still
  // in hand.
  json seat_one_holds_three =
      PositionBuilder().holds(1, {"3/1", "4/1"}).table(2, kPair, 1).turn(2, 0, "").build();
  // The log must be a run of neighbouring seats that fits the turn. With two passes and the turn
  // at seat 4 it is "23" before that seat acts, or "34" once it has passed itself; "32" has the
  // right seats in the wrong order. The run also tells who laid the set: with the turn at seat 4
  // and a log of "3" it was seat 2, so a pair found in seat 1's hand is refused. One case expects
  // the full wording, another only this beginning.
  const std::string passes_error = "position.pass_log: the seats that passed since the last play";
  return {
      {"a log of passes before the first play", status_line(with(start, "pass_log", "")),
       "position.pass_log: nothing has been played yet, so it must be \"s\", got \"\""},
      {"no control before the first play", status_line(with(start, "pass_count", 1)),
       "position.pass_count: nothing has been played yet, so the opening seat has control and it "
       "must be 3, got 1"},
      {"a leftover set that is no set of its kind", status_line(leftover_no_pair),
       "position.table_set: 9/1 10/2 is not a pair (table_kind 2)"},
      {"\"s\" after cards were played",
       status_line(with(with(pair, "pass_log", "s"), "pass_count", 3)),
       "position.pass_log: \"s\" stands only until the opening set is drawn, and 12 cards have "
       "been played"},
      {"an opening drawn without control", status_line(single_opening_drawn(0)),
       "position.pass_count: while the opening set is drawn it is still 3, got 0"},
      {"fewer passes logged than counted", status_line(with(pair, "pass_count", 1)),
       "position.pass_log: must hold one seat for each of the 1 passes of pass_count, or one more "
       "while a seat's own pass is drawn, got \"\""},
      {"a pass drawn that is not the seat's own",
       status_line(PositionBuilder().table(2, kPair, 4).turn(3, 1, "12").build()),
       "position.pass_log: one seat more than pass_count counts stands only while seat 3's own "
       "pass is drawn, so it ends at it (\"23\"), got \"12\""},
      {"a pass drawn out of turn order",
       status_line(PositionBuilder().table(2, kPair, 1).turn(3, 1, "32").build()),
       "position.pass_log: one seat more than pass_count counts stands only while seat 3's own "
       "pass is drawn, so it ends at it (\"23\"), got \"32\""},
      {"a seat that passed twice",
       status_line(PositionBuilder().table(2, kPair, 1).turn(4, 2, "33").build()),
       "position.pass_log: seat 3 passed twice since the last play, got \"33\""},
      {"passes out of turn order",
       status_line(PositionBuilder().table(2, kPair, 1).turn(4, 2, "32").build()),
       passes_error + ", in turn order, end just before seat 4 (\"23\") or, after its own pass, at "
                      "it (\"34\"), got \"32\""},
      {"passes that end elsewhere",
       status_line(PositionBuilder().table(2, kPair, 1).turn(2, 2, "34").build()), passes_error},
      {"cards played while 3/1 is still held", status_line(seat_one_holds_three),
       "position.gone: cards have been played, but 3/1 is still in seat 1's hand, and every game "
       "opens with it"},
      {"a set to beat laid by another seat than the one before the seat to move",
       status_line(PositionBuilder().table(2, kPair, 3).turn(2, 0, "").build()),
       "position.table_set: 9/1 is in seat 3's hand, but the pass log points to seat 1 as the seat "
       "that laid the set to beat"},
      {"a set to beat laid by another seat than the one the passes point to",
       status_line(PositionBuilder().table(2, kPair, 1).turn(4, 1, "3").build()),
       "position.table_set: 9/1 is in seat 1's hand, but the pass log points to seat 2"},
      {"a pair of two values", status_line(laid_by_seat_one(2, {"9/1", "10/2"})),
       "position.table_set: 9/1 10/2 is not a pair (table_kind 2)"},
      {"a straight flush that is none",
       status_line(laid_by_seat_four(9, {"5/1", "6/1", "7/1", "8/1", "10/1"})),
       "position.table_set: 5/1 6/1 7/1 8/1 10/1 is not a straight_flush (table_kind 9)"},
      {"a straight flush laid by a computer seat", status_line(laid_by_seat_one(9, kRun)),
       "position.table_set: a computer seat never lays a straight_flush, and seat 1 laid this one"},
      {"the human's straight flush out of order",
       status_line(laid_by_seat_four(9, {"6/1", "5/1", "7/1", "8/1", "9/1"})),
       "position.table_set: 6/1 5/1 7/1 8/1 9/1 is not in an order in which seat 4 lays a "
       "straight_flush (table_kind 9)"},
      {"a straight in descending order",
       status_line(laid_by_seat_one(5, {"9/1", "8/2", "7/1", "6/1", "5/1"})),
       "position.table_set: 9/1 8/2 7/1 6/1 5/1 is not in an order in which seat 1 lays a "
       "straight (table_kind 5)"},
      {"a computer's full house with its pair first",
       status_line(laid_by_seat_one(7, {"5/1", "5/2", "12/1", "12/2", "12/3"})),
       "position.table_set: 5/1 5/2 12/1 12/2 12/3 is not in an order in which seat 1 lays a "
       "full_house (table_kind 7)"},
      {"two seats that played all their cards",
       status_line(PositionBuilder()
                       .holds(1, {})
                       .holds(3, {})
                       .table(1, {"15/1"}, 1)
                       .turn(2, 0, "")
                       .build()),
       "position.gone: seat 1 and seat 3 have both played all their cards; a game ends at its "
       "first winner"},
      {"a winner that did not lay the set to beat",
       status_line(PositionBuilder().holds(1, {}).table(1, {"15/1"}, 2).turn(3, 0, "").build()),
       "position.table_set: seat 1 has played all its cards, so its last set is the set to beat, "
       "but the set was laid by seat 2"},
      {"a pass after the game was won",
       status_line(PositionBuilder().holds(1, {}).table(1, {"15/1"}, 1).turn(1, 1, "4").build()),
       "position.pass_count: the game was won with the set to beat, so nobody has passed since; "
       "it is 0, or 3 while a computer seat's winning lead is drawn, got 1"},
      {"a turn moved on after the game was won",
       status_line(PositionBuilder().holds(1, {}).table(1, {"15/1"}, 1).turn(2, 0, "").build()),
       "position.cur_player: seat 1 has played all its cards and the game ended at that play with "
       "the turn at it, so it must be 1, got 2"},
      {"a computer seat's win that kept the passes",
       status_line(PositionBuilder().holds(2, {}).table(1, {"15/1"}, 2).turn(2, 0, "341").build()),
       "position.pass_log: a computer seat's winning play empties it, got \"341\""},
      {"the human's win after passes out of turn order",
       status_line(PositionBuilder().holds(4, {}).table(1, {"15/1"}, 4).turn(4, 0, "32").build()),
       "position.pass_log: the seats that passed before the human's winning play, in turn order, "
       "end just before seat 4 (\"23\"), got \"32\""},
      {"a computer turn of a seat that has played",
       request("computer_turn", PositionBuilder().table(2, kPair, 2).turn(2, 0, "").build()),
       "position: seat 2 has made its move and waits for Continue"},
      {"a computer turn of a seat that has passed",
       request("computer_turn", PositionBuilder().table(2, kPair, 1).turn(2, 1, "2").build()),
       "position: seat 2 has made its move and waits for Continue"},
      {"a computer turn of a seat whose opening is drawn",
       request("computer_turn", single_opening_drawn(3)),
       "position: seat 1 has made its move and waits for Continue"},
      {"a computer turn of a seat whose lead is drawn",
       request("computer_turn", PositionBuilder().table(2, kPair, 2).turn(2, 3, "").build()),
       "position: seat 2 has made its move and waits for Continue"},
      {"a computer turn of a seat whose pass is drawn",
       request("computer_turn", PositionBuilder().table(2, kPair, 1).turn(2, 0, "2").build()),
       "position: seat 2 has made its move and waits for Continue"},
      {"a computer turn on a won game",
       request("computer_turn",
               PositionBuilder().holds(2, {}).table(1, {"15/1"}, 2).turn(2, 0, "").build()),
       "position: the game is over: seat 2 has played all its cards and won"},
      {"a human play on a game the human won",
       request("human_play",
               PositionBuilder().holds(4, {}).table(1, {"15/1"}, 4).turn(4, 0, "123").build(),
               {{"cards", json::array()}}),
       "position: the game is over: seat 4 has played all its cards and won"},
      {"a human pass of a seat 4 that has passed, as in self-play",
       request("human_pass", PositionBuilder().table(2, kPair, 3).turn(4, 1, "4").build()),
       "position: seat 4 has made its move and waits for Continue"},
  };
}

// Compares only the start of each error, so the expected texts may stop once they have named the
// field and the reason.
TEST(EngineReachablePosition, RefusesEachPositionThatCannotArise) {
  for (const RefusedCase& c : refused_cases()) {
    const std::string error = error_of(c.request);
    // Continues after a mismatch and prints the error received, so one run shows the state of the
    // whole list.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << "\n  got: " << error;
  }
}

// A move can be seen while it is drawn and after it is done, and the counters differ. A pass of
// seat 2 being drawn is already in the log as "2" while pass_count is still 0, one behind;
// afterwards the two agree, as in "23" with 2. A lead being drawn still has the pass_count of 3
// that gave control, and 0 afterwards. The turn stays at the seat that moved in both states. These
// are the counterparts of the refused cases, so a rule made stricter there can fail here.
TEST(EngineReachablePosition, AcceptsTheTableInBothStates) {
  // The order of cards depends on who laid them: a computer seat puts the three or four of a kind
  // first, while the human's full house is accepted sorted by value, with the pair 5/1 5/2 in
  // front. Likewise the human's win may keep the passes before it, as in "123", which a computer
  // seat's win may not.
  const struct {
    const char* what;
    // Only the position, without a request: whether a seat may still move plays no part here.
    json position;
  } cases[] = {
      {"a computer seat after its play",
       PositionBuilder().table(2, kPair, 2).turn(2, 0, "").build()},
      {"a computer seat after its pass",
       PositionBuilder().table(2, kPair, 1).turn(3, 2, "23").build()},
      {"a computer seat after the third pass",
       PositionBuilder().table(2, kPair, 4).turn(3, 3, "123").build()},
      {"a computer seat with control",
       PositionBuilder().table(2, kPair, 2).turn(2, 3, "341").build()},
      {"the human with control", PositionBuilder().table(2, kPair, 4).turn(4, 3, "123").build()},
      {"a computer's flush in sequence", laid_by_seat_one(6, kRun)},
      {"a computer's full house, three of a kind first",
       laid_by_seat_one(7, {"12/1", "12/2", "12/3", "5/1", "5/2"})},
      {"a computer's four plus one, four first",
       laid_by_seat_one(8, {"12/1", "12/2", "12/3", "12/4", "5/1"})},
      {"the human's straight flush", PositionBuilder().table(9, kRun, 4).turn(1, 0, "").build()},
      {"the human's full house, sorted", PositionBuilder()
                                             .table(7, {"5/1", "5/2", "12/1", "12/2", "12/3"}, 4)
                                             .turn(1, 0, "")
                                             .build()},
      {"the human's win on the table",
       PositionBuilder().holds(4, {}).table(1, {"15/1"}, 4).turn(4, 0, "").build()},
      {"the human's win with control, the passes before it kept",
       PositionBuilder().holds(4, {}).table(1, {"15/1"}, 4).turn(4, 0, "123").build()},
      {"the human's win after one pass",
       PositionBuilder().holds(4, {}).table(1, {"15/1"}, 4).turn(4, 0, "3").build()},
      {"a computer seat's win",
       PositionBuilder().holds(2, {}).table(1, {"15/1"}, 2).turn(2, 0, "").build()},
      {"a computer seat's winning lead while it is drawn",
       PositionBuilder().holds(2, {}).table(1, {"15/1"}, 2).turn(2, 3, "").build()},
      {"a computer seat's opening while it is drawn", single_opening_drawn(3)},
      {"a computer seat's lead while it is drawn",
       PositionBuilder().table(2, kPair, 2).turn(2, 3, "").build()},
      {"a computer seat's first pass while it is drawn",
       PositionBuilder().table(2, kPair, 1).turn(2, 0, "2").build()},
      {"a computer seat's third pass while it is drawn",
       PositionBuilder().table(2, kPair, 4).turn(3, 2, "123").build()},
  };
  // An empty text means the position was accepted; otherwise the comparison prints the error
  // itself.
  for (const auto& c : cases) EXPECT_EQ(position_error(c.position), "") << c.what;
}

}  // namespace
}  // namespace quillmoor::engine::testing
