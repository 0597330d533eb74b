// The computer player's turn through the engine: the candidate sets its
// analysis forms of a hand, and the move it makes of them when it opens,
// follows or leads, by its level and by how near the other seats are to out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/card_text.h"
#include "engine_answers.h"
#include "english/recording_display.h"
#include "game/expert.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

using KindSets = std::vector<std::pair<const char*, json>>;

// The whole analysis: the kinds not named have no sets.
json analysis(const KindSets& named) {
  // Every kind in the list gets an entry, an empty array unless `named` gives it sets, so
  // comparing with the reply also catches a set that should not have been formed. A name in
  // `named` that is not in the list is dropped silently.
  json all;
  for (const char* kind : {"single", "pair", "triple", "four", "straight", "flush", "full_house",
                           "four_plus_one", "straight_flush"}) {
    all[kind] = json::array();
    for (const auto& [name, sets] : named)
      if (std::string(name) == kind) all[kind] = sets;
  }
  return all;
}

// Sets of several cards, each written as one list of cards.
json sets(const std::vector<std::string_view>& lists) {
  json all = json::array();
  for (std::string_view list : lists) all.push_back(card_list(list));
  return all;
}

// Wraps each card in a list of its own, since a single is a set of one: "4/2 5/3" becomes
// [["4/2"], ["5/3"]], the shape `sets` gives to longer sets.
json singles(std::string_view cards) {
  json sets = json::array();
  for (const json& card : card_list(cards)) sets.push_back({card});
  return sets;
}

// JSON arrays compare in order, so `cards` must be written in the order the engine lays them: a
// four comes before its odd card, as in "13/1 13/2 13/3 13/4 3/1".
json play(int kind, std::string_view cards) {
  return json{{"kind", kind}, {"cards", card_list(cards)}};
}
const json kPass = json{{"pass", true}};

struct TurnCase {
  const char* what;
  json position;
  json analysis;  // null: not checked
  json move;
};

// Seat 2 to answer `table`, laid by seat 1 (or by `laid_by`); the others
// hold ten cards, the seat that laid a set of five eight.
json seat_two_answers(Kind kind, std::string table, std::string hand, int laid_by = 1) {
  std::array<int, kSeats> others_hold = {10, 0, 10, 10};
  // Cards on the table have left a hand of 13, so the seat that laid them can hold at most 13
  // minus the set's size: 8 after a set of five, 9 after a four. After a single that would be 12,
  // so the usual ten stands.
  others_hold[static_cast<std::size_t>(laid_by - 1)] = std::min(10, kSlots - set_size(kind));
  return request_position({.held = {"", std::move(hand), "", ""},
                           .held_from_rest = others_hold,
                           .table = std::move(table),
                           .table_kind = kind,
                           .laid_by = laid_by,
                           .cur_player = 2});
}

// Seat 2 has control: it laid the single `table` and the three others, who
// hold `others_hold` cards, passed.
json seat_two_leads(std::string hand, std::string table = "3/4",
                    std::array<int, kSeats> others_hold = {10, 0, 10, 10},
                    std::array<int, kSeats> strategies = {1, 1, 1, 1}) {
  // Three passes give control back to the seat that laid the table set. The log names the passing
  // seats in turn order, which after seat 2 is 3, 4, 1, in step with the count of 3.
  return request_position({.held = {"", std::move(hand), "", ""},
                           .held_from_rest = others_hold,
                           .table = std::move(table),
                           .table_kind = single,
                           .laid_by = 2,
                           .pass_count = 3,
                           .pass_log = "341",
                           .cur_player = 2,
                           .strategies = strategies});
}

// In these cases the sets of the analysis use each of the 13 cards once. The first hand also
// contains the run 3/1 4/2 5/3 6/1 7/2, yet the flush is formed and 4/2 5/3 7/2 are left as
// singles. In the fourth, 3/1 joins the four nines, so three threes shrink to the pair 3/2 3/3. In
// the last, fours and sixes make a full house and 3/1 opens as a single.
std::vector<TurnCase> opening_cases() {
  return {
      {"full house, flush and singles",
       fresh_position(1, "3/1 4/2 5/3 6/1 7/2 8/1 8/3 9/1 9/2 9/4 12/1 14/1 15/1"),
       analysis({{"single", singles("4/2 5/3 7/2")},
                 {"flush", sets({"3/1 6/1 12/1 14/1 15/1"})},
                 {"full_house", sets({"9/1 9/2 9/4 8/1 8/3"})}}),
       play(6, "3/1 6/1 12/1 14/1 15/1")},
      {"a pair and two straights",
       fresh_position(1, "3/1 4/2 5/3 6/4 7/1 9/2 10/2 10/3 11/4 12/1 13/2 14/3 15/4"),
       analysis({{"single", singles("9/2")},
                 {"pair", sets({"10/2 10/3"})},
                 {"straight", sets({"3/1 4/2 5/3 6/4 7/1", "11/4 12/1 13/2 14/3 15/4"})}}),
       play(5, "3/1 4/2 5/3 6/4 7/1")},
      {"the lowest card joins the four",
       fresh_position(1, "3/1 4/2 5/3 6/4 7/1 9/2 10/2 10/3 11/4 13/1 13/2 13/3 13/4"),
       analysis({{"single", singles("4/2 5/3 6/4 7/1 9/2 11/4")},
                 {"pair", sets({"10/2 10/3"})},
                 {"four_plus_one", sets({"13/1 13/2 13/3 13/4 3/1"})}}),
       play(8, "13/1 13/2 13/3 13/4 3/1")},
      {"a triple that lost a card comes back as a pair",
       fresh_position(1, "3/1 3/2 3/3 5/4 7/1 9/1 9/2 9/3 9/4 11/2 12/3 13/4 14/1"),
       analysis({{"single", singles("5/4 7/1 11/2 12/3 13/4 14/1")},
                 {"pair", sets({"3/2 3/3"})},
                 {"four_plus_one", sets({"9/1 9/2 9/3 9/4 3/1"})}}),
       play(8, "9/1 9/2 9/3 9/4 3/1")},
      {"two triples and a pair",
       fresh_position(1, "3/1 4/1 4/2 4/3 6/2 6/3 8/1 8/2 8/4 10/3 12/4 13/1 15/2"),
       analysis({{"single", singles("3/1 10/3 12/4 13/1 15/2")},
                 {"triple", sets({"8/1 8/2 8/4"})},
                 {"full_house", sets({"4/1 4/2 4/3 6/2 6/3"})}}),
       play(1, "3/1")},
  };
}

std::vector<TurnCase> level_two_cases() {
  // Both cases use this hand, and only seat 3's count differs. With the others at 8 cards, 14/1,
  // 14/2 and 15/3 are absent from the analysis. With seat 3 at 5 cards, so 13 - 5 = 8 played, they
  // return as a pair and a single. The move is 3/2 both times, so the analysis alone tells the
  // cases apart.
  const std::string hand = "3/2 5/2 7/3 9/4 11/1 14/1 14/2 15/3";
  const std::array<int, kSeats> level_two = {1, 2, 1, 1};
  return {
      {"aces and twos are held back", seat_two_leads(hand, "3/4", {8, 0, 8, 8}, level_two),
       analysis({{"single", singles("3/2 5/2 7/3 9/4 11/1")}}), play(1, "3/2")},
      {"not when another seat is at eight cards played",
       seat_two_leads(hand, "3/4", {8, 0, 5, 8}, level_two),
       analysis({{"single", singles("3/2 5/2 7/3 9/4 11/1 15/3")}, {"pair", sets({"14/1 14/2"})}}),
       play(1, "3/2")},
  };
}

std::vector<TurnCase> follow_cases() {
  // The same hand and table as the pair case below, built directly because seat_two_answers would
  // give seat 3 ten cards. With one card at seat 3, the 13s are split into singles and 13/1 is
  // laid instead of passing.
  const json next_on_one_card = request_position({.held = {"", "4/1 13/1 13/3", "", ""},
                                                  .held_from_rest = {10, 0, 1, 10},
                                                  .table = "9/2",
                                                  .table_kind = single,
                                                  .laid_by = 1,
                                                  .cur_player = 2});
  // The highest card does not settle sets of five. The flush case has 12 under the table's 13 but
  // wins at position 4, with 10 over 6; the full house fails at position 3, with 5 under 9. Of two
  // flushes the first formed is laid, though the other tops out lower, at 12 against 13. At level
  // 3, with seat 3 down to three cards, the 13s are listed as singles, so nothing answers the pair
  // of nines.
  return {
      {"lowest single that beats", seat_two_answers(single, "9/2", "4/1 10/3 14/2"),
       analysis({{"single", singles("4/1 10/3 14/2")}}), play(1, "10/3")},
      {"a pair is not broken for a single", seat_two_answers(single, "9/2", "4/1 13/1 13/3"),
       analysis({{"single", singles("4/1")}, {"pair", sets({"13/1 13/3"})}}), kPass},
      {"unless the next seat has one card left", next_on_one_card,
       analysis({{"single", singles("4/1 13/1 13/3")}}), play(1, "13/1")},
      {"flush beating by position 4",
       seat_two_answers(flush, "3/1 4/1 5/1 6/1 13/1", "7/2 8/2 9/2 10/2 12/2"),
       analysis({{"flush", sets({"7/2 8/2 9/2 10/2 12/2"})}}), play(6, "7/2 8/2 9/2 10/2 12/2")},
      {"full house too low at position 3",
       seat_two_answers(straight, "7/1 8/2 9/3 10/4 11/1", "3/2 5/1 5/2 5/3 12/1 12/4"),
       analysis({{"single", singles("3/2")}, {"full_house", sets({"5/1 5/2 5/3 12/1 12/4"})}}),
       kPass},
      // The straight's 8 is of hearts: the hand holds the 8 of clubs.
      {"the first flush formed beats a straight",
       seat_two_answers(straight, "7/3 8/3 9/3 10/4 11/4",
                        "5/1 7/1 9/1 11/1 13/1 4/2 6/2 8/2 10/2 12/2"),
       analysis({{"flush", sets({"5/1 7/1 9/1 11/1 13/1", "4/2 6/2 8/2 10/2 12/2"})}}),
       play(6, "5/1 7/1 9/1 11/1 13/1")},
      {"level 3 with another seat nearly out plays singles only",
       request_position({.held = {"", "4/1 6/2 8/3 11/4 13/1 13/3", "", ""},
                         .held_from_rest = {10, 0, 3, 10},
                         .table = "9/2 9/3",
                         .table_kind = pair,
                         .laid_by = 1,
                         .cur_player = 2,
                         .strategies = {1, 3, 1, 1}}),
       analysis({{"single", singles("4/1 6/2 8/3 11/4 13/1 13/3")}}), kPass},
      {"passes on a four", seat_two_answers(four, "6/1 6/2 6/3 6/4", "9/1 9/2 9/3 9/4 4/2"),
       nullptr, kPass},
      // Only the human lays a straight flush; seat 1 passed on it.
      {"passes on a straight flush",
       request_position({.held = {"", "8/1 9/1 10/1 11/1 12/1", "", ""},
                         .held_from_rest = {10, 0, 10, 8},
                         .table = "3/3 4/3 5/3 6/3 7/3",
                         .table_kind = straight_flush,
                         .laid_by = 4,
                         .pass_count = 1,
                         .pass_log = "1",
                         .cur_player = 2}),
       nullptr, kPass},
  };
}

std::vector<TurnCase> lead_cases() {
  // Twelve cards, which with the single 4/1 on the table make up seat 2's thirteen. They form two
  // straights with 3/2 and 10/3 left over. The last two cases share that analysis, so their moves
  // differ by level alone: 3/2 at level 1, the lower straight at level 3.
  const std::string twelve = "3/2 5/2 6/3 7/4 8/1 9/2 10/3 11/4 12/1 13/2 14/3 15/4";
  const json straights = sets({"5/2 6/3 7/4 8/1 9/2", "11/4 12/1 13/2 14/3 15/4"});
  return {
      {"the set holding the lowest card", seat_two_leads("4/2 4/3 6/1 9/2 11/3"), nullptr,
       play(2, "4/2 4/3")},
      {"the highest card when the next seat has one left",
       seat_two_leads("4/2 4/3 6/1 9/2 15/4", "3/4", {10, 0, 1, 10}), nullptr, play(1, "15/4")},
      {"level 1 leads its lowest single", seat_two_leads(twelve, "4/1"),
       analysis({{"single", singles("3/2 10/3")}, {"straight", straights}}), play(1, "3/2")},
      {"level 3 leads the kind it holds twice",
       seat_two_leads(twelve, "4/1", {10, 0, 10, 10}, {1, 3, 1, 1}),
       analysis({{"single", singles("3/2 10/3")}, {"straight", straights}}),
       play(5, "5/2 6/3 7/4 8/1 9/2")},
  };
}

// `led`: the cases' plays are made with control, and the position returned
// says so; none of the sets passed on was led.
void check_turns(const std::vector<TurnCase>& cases, bool led) {
  for (const TurnCase& c : cases) {
    const json reply = ask(request("computer_turn", c.position));
    if (!c.analysis.is_null()) {
      EXPECT_EQ(reply["analysis"], c.analysis) << c.what;
    }
    EXPECT_EQ(reply["move"], c.move) << c.what;
    // The reply does not pass the turn on: cur_player stays the seat that acted, and advancing it
    // is left to the caller.
    EXPECT_EQ(reply["position"]["cur_player"], c.position["cur_player"]) << c.what;
    EXPECT_EQ(reply["position"]["table_led"], led && c.move != kPass) << c.what;
  }
}

TEST(EngineComputerTurn, OpensWithTheSetHoldingTheThreeOfDiamonds) {
  check_turns(opening_cases(), true);
}
TEST(EngineComputerTurn, LevelTwoHoldsBackAcesAndTwos) {
  check_turns(level_two_cases(), true);
}
TEST(EngineComputerTurn, FollowsWithItsLowestBeatingSetOrPasses) {
  check_turns(follow_cases(), false);
}
TEST(EngineComputerTurn, LeadsBySeatLevel) {
  check_turns(lead_cases(), true);
}

// The set passed on stays the one to beat, and so does whether it was led.
TEST(EngineComputerTurn, APassIsLoggedAndCounted) {
  // Seat 4 laid 9/2 and seat 1 has passed, hence a count of 1 and the log "1" before seat 2 acts.
  // Seat 2 passes too, as 4/1 is too low and it keeps its pair of 13s whole.
  json position = seat_two_answers(single, "9/2", "4/1 13/1 13/3", 4);
  position["pass_count"] = 1;
  position["pass_log"] = "1";
  // Set to true so that a pass that cleared the flag would show up.
  position = with_table_led(position, true);
  const json reply = ask(request("computer_turn", position));
  ASSERT_EQ(reply["move"], kPass);
  EXPECT_EQ(reply["position"]["pass_log"], "12");
  EXPECT_EQ(reply["position"]["pass_count"], 2);
  EXPECT_EQ(reply["position"]["table_led"], true);
  EXPECT_EQ(reply["position"]["hands"], position["hands"]);
}

TEST(EngineComputerTurn, APlayIsCommittedFromTheHand) {
  // The lowest of seat 2's singles that beats 9/2 is 10/3. Laying it replaces the table set, adds
  // one card to the pile and resets both the pass count and the log.
  const json position = seat_two_answers(single, "9/2", "4/1 10/3 14/2");
  const json after = ask(request("computer_turn", position))["position"];
  EXPECT_EQ(after["table_set"], json({"10/3"}));
  EXPECT_EQ(after["table_kind"], 1);
  EXPECT_EQ(after["pile_count"], position["pile_count"].get<int>() + 1);
  EXPECT_EQ(after["pass_count"], 0);
  EXPECT_EQ(after["pass_log"], "");
}

// A level-4 seat makes the Expert's move, the one the library's Expert
// answers for the position; its analysis is that of level 1.
TEST(EngineComputerTurn, TheExpertMakesTheMoveItsSearchFinds) {
  const std::string twelve = "3/2 5/2 6/3 7/4 8/1 9/2 10/3 11/4 12/1 13/2 14/3 15/4";
  const json positions[] = {
      seat_two_leads(twelve, "4/1", {10, 0, 10, 10}, {1, 4, 1, 1}),
      seat_two_answers(single, "9/2", "4/1 10/3 14/2"),
      seat_two_answers(pair, "9/2 9/3", "4/1 10/3 10/4 12/1 12/4"),
      seat_two_answers(straight, "5/1 6/2 7/3 8/4 9/1", "6/1 7/2 8/3 9/2 10/3 10/4 11/1 12/1"),
  };
  for (json position : positions) {
    // seat_two_answers sets no levels, so level 4 is given here for all the positions. The loop
    // works on a copy because the strategy changes again below.
    position["strategy"] = {1, 4, 1, 1};
    const json reply = ask(request("computer_turn", position));
    // The expected move is found without the computer_turn request: a game loaded with the same
    // position goes straight to expert_move.
    NullDisplay display;
    SeededRandom random{0};
    Game game(display, random);
    game.load_position(read_position_json(position));
    const ExpertMove move = expert_move(game);
    json expected = kPass;
    if (move.kind != no_kind) {
      // The move's cards are read from index 1, so entry 0 is skipped: a pair takes entries 1 and
      // 2. The codes become card texts, the form the reply uses.
      json cards = json::array();
      for (int i = 1; i <= set_size(move.kind); ++i)
        cards.push_back(card_text(card_of_code(move.cards[i])));
      expected = json{{"kind", move.kind}, {"cards", cards}};
    }
    EXPECT_EQ(reply["move"], expected) << position.dump();
    // The same cards are asked about again with all seats at level 1. Only the analyses are
    // compared, since the two levels may choose different moves.
    position["strategy"] = {1, 1, 1, 1};
    EXPECT_EQ(reply["analysis"], ask(request("computer_turn", position))["analysis"]);
  }
}

}  // namespace
}  // namespace quillmoor::engine::testing
