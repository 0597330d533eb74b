// The computer player's turn through the engine, on the examples of its
// analysis and of its moves.
#include <gtest/gtest.h>

#include <utility>

#include "engine_answers.h"
#include "position_builder.h"

namespace quillmoor::engine::testing {
namespace {

using KindSets = std::vector<std::pair<const char*, json>>;

// The whole analysis: the kinds not named have no sets.
json analysis(const KindSets& named) {
  // Every kind starts as an empty list, so a set found under a kind the case left out fails the
  // comparison. A name outside these nine is dropped without notice.
  json all;
  for (const char* kind : {"single", "pair", "triple", "four", "straight", "flush", "full_house",
                           "four_plus_one", "straight_flush"}) {
    all[kind] = json::array();
    for (const auto& [name, sets] : named)
      if (std::string(name) == kind) all[kind] = sets;
  }
  return all;
}

// Sets of several cards, written as lists of card lists.
json sets(const std::vector<Cards>& lists) {
  // Order counts, of the sets and of the cards within each, since JSON arrays compare element by
  // element.
  json all = json::array();
  for (const Cards& list : lists) all.push_back(list);
  return all;
}

// Wraps each card in a list of its own, the shape of a set: "4/2" and "5/3" become [["4/2"],
// ["5/3"]].
json singles(const Cards& cards) {
  json sets = json::array();
  for (const std::string& card : cards) sets.push_back({card});
  return sets;
}

// Kind numbers follow the order of the names in analysis(): 1 single, 2 pair, 5 straight, 6 flush,
// 8 four_plus_one. Cards stand in the order of the reply; in kind 8 the four comes first and the
// added card last.
json play(int kind, Cards cards) {
  return json{{"kind", kind}, {"cards", std::move(cards)}};
}
const json kPass = json{{"pass", true}};

struct TurnCase {
  const char* what;
  json position;
  json analysis;  // null: not checked
  json move;
};

// Seat 2 to answer `table`, laid by seat 1 (or by `laid_by`).
json seat_two_answers(int kind, Cards table, Cards hand, int laid_by = 1) {
  return PositionBuilder()
      .holds(2, std::move(hand))
      .table(kind, std::move(table), laid_by)
      .turn(2, 0, "")
      .build();
}

// Seat 2 has control: it laid `table` and the three others passed.
PositionBuilder seat_two_leads(Cards hand, Cards table = {"3/4"}) {
  PositionBuilder builder;
  // The log "341" names the seats in the order they passed. The kind is fixed at 1, so `table` has
  // to be a single card. The builder comes back unbuilt so that a case can still add holds_count()
  // or strategy().
  builder.holds(2, std::move(hand)).table(1, std::move(table), 2).turn(2, 3, "341");
  return builder;
}

// In each row the thirteen cards are divided among the sets, none left over or used twice. In the
// first, seven cards are of suit 1: the full house takes 8/1 and 9/1, the flush the other five.
// The move is the set 3/1 ended in; in the last row it stays single and is played alone.
std::vector<TurnCase> opening_cases() {
  return {
      {"full house, flush and singles",
       fresh_position(1, {"3/1", "4/2", "5/3", "6/1", "7/2", "8/1", "8/3", "9/1", "9/2", "9/4",
                          "12/1", "14/1", "15/1"}),
       analysis({{"single", singles({"4/2", "5/3", "7/2"})},
                 {"flush", sets({{"3/1", "6/1", "12/1", "14/1", "15/1"}})},
                 {"full_house", sets({{"9/1", "9/2", "9/4", "8/1", "8/3"}})}}),
       play(6, {"3/1", "6/1", "12/1", "14/1", "15/1"})},
      {"a pair and two straights",
       fresh_position(1, {"3/1", "4/2", "5/3", "6/4", "7/1", "9/2", "10/2", "10/3", "11/4", "12/1",
                          "13/2", "14/3", "15/4"}),
       analysis({{"single", singles({"9/2"})},
                 {"pair", sets({{"10/2", "10/3"}})},
                 {"straight", sets({{"3/1", "4/2", "5/3", "6/4", "7/1"},
                                    {"11/4", "12/1", "13/2", "14/3", "15/4"}})}}),
       play(5, {"3/1", "4/2", "5/3", "6/4", "7/1"})},
      {"the lowest card joins the four",
       fresh_position(1, {"3/1", "4/2", "5/3", "6/4", "7/1", "9/2", "10/2", "10/3", "11/4", "13/1",
                          "13/2", "13/3", "13/4"}),
       analysis({{"single", singles({"4/2", "5/3", "6/4", "7/1", "9/2", "11/4"})},
                 {"pair", sets({{"10/2", "10/3"}})},
                 {"four_plus_one", sets({{"13/1", "13/2", "13/3", "13/4", "3/1"}})}}),
       play(8, {"13/1", "13/2", "13/3", "13/4", "3/1"})},
      {"a triple that lost a card comes back as a pair",
       fresh_position(1, {"3/1", "3/2", "3/3", "5/4", "7/1", "9/1", "9/2", "9/3", "9/4", "11/2",
                          "12/3", "13/4", "14/1"}),
       analysis({{"single", singles({"5/4", "7/1", "11/2", "12/3", "13/4", "14/1"})},
                 {"pair", sets({{"3/2", "3/3"}})},
                 {"four_plus_one", sets({{"9/1", "9/2", "9/3", "9/4", "3/1"}})}}),
       play(8, {"9/1", "9/2", "9/3", "9/4", "3/1"})},
      {"two triples and a pair",
       fresh_position(1, {"3/1", "4/1", "4/2", "4/3", "6/2", "6/3", "8/1", "8/2", "8/4", "10/3",
                          "12/4", "13/1", "15/2"}),
       analysis({{"single", singles({"3/1", "10/3", "12/4", "13/1", "15/2"})},
                 {"triple", sets({{"8/1", "8/2", "8/4"}})},
                 {"full_house", sets({{"4/1", "4/2", "4/3", "6/2", "6/3"}})}}),
       play(1, {"3/1"})},
  };
}

std::vector<TurnCase> level_two_cases() {
  const Cards hand = {"3/2", "5/2", "7/3", "9/4", "11/1", "14/1", "14/2", "15/3"};
  PositionBuilder everybody_at_five = seat_two_leads(hand).strategy({1, 2, 1, 1});
  // Holding 8 of 13 cards, the three other seats have each played five, as has seat 2 with its
  // hand of eight.
  for (int seat : {1, 3, 4}) everybody_at_five.holds_count(seat, 8);
  PositionBuilder one_at_eight = everybody_at_five;
  // Seat 3 has now played 13 - 5 = 8, and 15/3 and the pair of 14s enter the analysis. The lead is
  // 3/2 in both rows, so only the analysis tells them apart.
  one_at_eight.holds_count(3, 5);
  return {
      {"aces and twos are held back", everybody_at_five.build(),
       analysis({{"single", singles({"3/2", "5/2", "7/3", "9/4", "11/1"})}}), play(1, {"3/2"})},
      {"not when another seat is at eight cards played", one_at_eight.build(),
       analysis({{"single", singles({"3/2", "5/2", "7/3", "9/4", "11/1", "15/3"})},
                 {"pair", sets({{"14/1", "14/2"}})}}),
       play(1, {"3/2"})},
  };
}

std::vector<TurnCase> follow_cases() {
  // Seat 3's count must be set before build(), which seat_two_answers() does not allow. With the
  // same cards seat 2 passes in the row before; here the pair is split and 13/1, the lower of the
  // two cards that beat 9/2, is laid.
  PositionBuilder next_on_one_card;
  next_on_one_card.holds(2, {"4/1", "13/1", "13/3"}).holds_count(3, 1);
  next_on_one_card.table(1, {"9/2"}, 1).turn(2, 0, "");
  // Positions in a set of five count from 1. In the flush row the fourth cards decide, 10/2 over
  // 6/1, although the last ones, 12/2 and 13/1, would go the other way. The full house passes
  // because its third card, 5/3, is below the straight's 9/3. In the level 3 row the pair of 13s
  // is split into singles, so nothing is left to answer a pair with.
  return {
      {"lowest single that beats", seat_two_answers(1, {"9/2"}, {"4/1", "10/3", "14/2"}),
       analysis({{"single", singles({"4/1", "10/3", "14/2"})}}), play(1, {"10/3"})},
      {"a pair is not broken for a single", seat_two_answers(1, {"9/2"}, {"4/1", "13/1", "13/3"}),
       analysis({{"single", singles({"4/1"})}, {"pair", sets({{"13/1", "13/3"}})}}), kPass},
      {"unless the next seat has one card left", next_on_one_card.build(),
       analysis({{"single", singles({"4/1", "13/1", "13/3"})}}), play(1, {"13/1"})},
      {"flush beating by position 4",
       seat_two_answers(6, {"3/1", "4/1", "5/1", "6/1", "13/1"},
                        {"7/2", "8/2", "9/2", "10/2", "12/2"}),
       analysis({{"flush", sets({{"7/2", "8/2", "9/2", "10/2", "12/2"}})}}),
       play(6, {"7/2", "8/2", "9/2", "10/2", "12/2"})},
      {"full house too low at position 3",
       seat_two_answers(5, {"7/1", "8/2", "9/3", "10/4", "11/1"},
                        {"3/2", "5/1", "5/2", "5/3", "12/1", "12/4"}),
       analysis({{"single", singles({"3/2"})},
                 {"full_house", sets({{"5/1", "5/2", "5/3", "12/1", "12/4"}})}}),
       kPass},
      // The straight's 8 is of hearts: the hand holds the 8 of clubs.
      {"the first flush formed beats a straight",
       seat_two_answers(5, {"7/3", "8/3", "9/3", "10/4", "11/4"},
                        {"5/1", "7/1", "9/1", "11/1", "13/1", "4/2", "6/2", "8/2", "10/2", "12/2"}),
       analysis({{"flush", sets({{"5/1", "7/1", "9/1", "11/1", "13/1"},
                                 {"4/2", "6/2", "8/2", "10/2", "12/2"}})}}),
       play(6, {"5/1", "7/1", "9/1", "11/1", "13/1"})},
      {"level 3 with another seat nearly out plays singles only",
       PositionBuilder()
           .holds(2, {"4/1", "6/2", "8/3", "11/4", "13/1", "13/3"})
           .holds_count(3, 3)
           .table(2, {"9/2", "9/3"}, 1)
           .turn(2, 0, "")
           .strategy({1, 3, 1, 1})
           .build(),
       analysis({{"single", singles({"4/1", "6/2", "8/3", "11/4", "13/1", "13/3"})}}), kPass},
      {"passes on a four",
       seat_two_answers(4, {"6/1", "6/2", "6/3", "6/4"}, {"9/1", "9/2", "9/3", "9/4", "4/2"}),
       nullptr, kPass},
      // Only the human lays a straight flush; seat 1 passed on it.
      {"passes on a straight flush",
       PositionBuilder()
           .holds(2, {"8/1", "9/1", "10/1", "11/1", "12/1"})
           .table(9, {"3/3", "4/3", "5/3", "6/3", "7/3"}, 4)
           .turn(2, 1, "1")
           .build(),
       nullptr, kPass},
  };
}

std::vector<TurnCase> lead_cases() {
  const Cards twelve = {"3/2",  "5/2",  "6/3",  "7/4",  "8/1",  "9/2",
                        "10/3", "11/4", "12/1", "13/2", "14/3", "15/4"};
  // Both level rows share this hand and analysis, so only the level changes the lead. Singles and
  // straights each come twice; level 3 is expected to lead the lower straight, level 1 the lowest
  // single.
  const json straights =
      sets({{"5/2", "6/3", "7/4", "8/1", "9/2"}, {"11/4", "12/1", "13/2", "14/3", "15/4"}});
  // In the first row the lowest card, 4/2, belongs to a pair, so the pair is led. In the second,
  // seat 3 has one card left and 15/4 is led instead of that pair.
  return {
      {"the set holding the lowest card",
       seat_two_leads({"4/2", "4/3", "6/1", "9/2", "11/3"}).build(), nullptr,
       play(2, {"4/2", "4/3"})},
      {"the highest card when the next seat has one left",
       seat_two_leads({"4/2", "4/3", "6/1", "9/2", "15/4"}).holds_count(3, 1).build(), nullptr,
       play(1, {"15/4"})},
      {"level 1 leads its lowest single", seat_two_leads(twelve, {"4/1"}).build(),
       analysis({{"single", singles({"3/2", "10/3"})}, {"straight", straights}}), play(1, {"3/2"})},
      {"level 3 leads the kind it holds twice",
       seat_two_leads(twelve, {"4/1"}).strategy({1, 3, 1, 1}).build(),
       analysis({{"single", singles({"3/2", "10/3"})}, {"straight", straights}}),
       play(5, {"5/2", "6/3", "7/4", "8/1", "9/2"})},
  };
}

void check_turns(const std::vector<TurnCase>& cases) {
  for (const TurnCase& c : cases) {
    const json reply = ask(request("computer_turn", c.position));
    if (!c.analysis.is_null()) {
      EXPECT_EQ(reply["analysis"], c.analysis) << c.what;
    }
    EXPECT_EQ(reply["move"], c.move) << c.what;
    // The engine leaves cur_player on the seat that moved; passing the turn on is up to the
    // caller.
    EXPECT_EQ(reply["position"]["cur_player"], c.position["cur_player"]) << c.what;
  }
}

TEST(EngineComputerTurn, OpensWithTheSetHoldingTheThreeOfDiamonds) {
  check_turns(opening_cases());
}
TEST(EngineComputerTurn, LevelTwoHoldsBackAcesAndTwos) {
  check_turns(level_two_cases());
}
TEST(EngineComputerTurn, FollowsWithItsLowestBeatingSetOrPasses) {
  check_turns(follow_cases());
}
TEST(EngineComputerTurn, LeadsBySeatLevel) {
  check_turns(lead_cases());
}

TEST(EngineComputerTurn, APassIsLoggedAndCounted) {
  // Seat 4 laid the 9/2 and seat 1 has passed, which the helper does not record, so count and log
  // are set by hand. Seat 2 keeps its pair and passes, adding its own number to the log.
  json position = seat_two_answers(1, {"9/2"}, {"4/1", "13/1", "13/3"}, 4);
  position["pass_count"] = 1;
  position["pass_log"] = "1";
  const json reply = ask(request("computer_turn", position));
  // Stops here if a card was laid, as the expectations below hold for a pass only.
  ASSERT_EQ(reply["move"], kPass);
  EXPECT_EQ(reply["position"]["pass_log"], "12");
  EXPECT_EQ(reply["position"]["pass_count"], 2);
  EXPECT_EQ(reply["position"]["hands"], position["hands"]);
}

TEST(EngineComputerTurn, APlayIsCommittedFromTheHand) {
  const json position = seat_two_answers(1, {"9/2"}, {"4/1", "10/3", "14/2"});
  // 10/3 is the lowest card of the hand that beats 9/2. It becomes the new table, and pile_count
  // is compared with the builder's own starting value.
  const json after = ask(request("computer_turn", position))["position"];
  EXPECT_EQ(after["table_set"], json({"10/3"}));
  EXPECT_EQ(after["table_kind"], 1);
  EXPECT_EQ(after["pile_count"], position["pile_count"].get<int>() + 1);
  EXPECT_EQ(after["pass_count"], 0);
  EXPECT_EQ(after["pass_log"], "");
}

}  // namespace
}  // namespace quillmoor::engine::testing
