/*
 * Checks the deals the engine makes: the fixed one from the unshuffled deck, the fields of a
 * position at the start of a game, and that a seed leads to the same deal each time. Most tests
 * ask through a helper that fails on an error reply; the last one feeds a single answerer several
 * requests in a row to show that earlier ones leave no trace in later deals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine_answers.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

// Along each of these hands the suit falls by one as the value rises and wraps from 1 to 4: seat 1
// runs 3/1, 4/4, 5/3, 6/2, 7/1.
TEST(EngineDeal, AnUnshuffledDeckGivesSeatOneEveryValue) {
  const json reply = ask(json{{"op", "deal_unshuffled"}});
  EXPECT_EQ(reply["starter"], 1);
  const json& position = reply["position"];
  EXPECT_EQ(position["hands"][0], json({"3/1", "4/4", "5/3", "6/2", "7/1", "8/4", "9/3", "10/2",
                                        "11/1", "12/4", "13/3", "14/2", "15/1"}));
  EXPECT_EQ(position["hands"][3], json({"3/4", "4/3", "5/2", "6/1", "7/4", "8/3", "9/2", "10/1",
                                        "11/4", "12/3", "13/2", "14/1", "15/4"}));
}

TEST(EngineDeal, ADealtPositionIsTheStartOfAGame) {
  for (const json& deal : {json{{"op", "deal_unshuffled"}}, json{{"op", "deal"}, {"seed", 11}}}) {
    const json reply = ask(deal);
    const json& position = reply["position"];
    EXPECT_EQ(position["cur_player"], reply["starter"]);
    const auto starter = static_cast<std::size_t>(reply["starter"].get<int>() - 1);
    EXPECT_EQ(position["hands"][starter][0], "3/1");
    // Three passes at the start mean the starter has control, just as after a round of passes.
    EXPECT_EQ(position["pass_count"], 3);
    EXPECT_EQ(position["pile_count"], 0);
    EXPECT_EQ(position["pass_log"], "s");
    EXPECT_EQ(position["table_kind"], 0);
    EXPECT_EQ(position["table_set"], json::array());
    EXPECT_EQ(position["strategy"], json({1, 1, 1, 1}));
    // The engine takes its own deal back as a position.
    ask(request("status_line", position, {{"centre_cards", 0}}));
  }
}

TEST(EngineDeal, TheSeedDecidesTheDeal) {
  const json first = ask(json{{"op", "deal"}, {"seed", 2026}});
  EXPECT_EQ(ask(json{{"op", "deal"}, {"seed", 2026}}), first);
  EXPECT_NE(ask(json{{"op", "deal"}, {"seed", 2027}})["position"]["hands"],
            first["position"]["hands"]);
  EXPECT_NE(ask(json{{"op", "deal_unshuffled"}})["position"]["hands"], first["position"]["hands"]);
  // The largest 64-bit unsigned value must be accepted; `ask` fails the test if it is refused.
  ask(json{{"op", "deal"}, {"seed", 18446744073709551615ULL}});
}

// One answerer keeps its dealing game from request to request; whatever came
// before, a deal is the one a fresh answerer gives.
TEST(EngineDeal, ADealIsTheSameWhateverTheAnswererAnsweredBefore) {
  const std::string first_deal = R"({"op": "deal", "seed": 1})";
  const json dealt = json::parse(answer_line(first_deal))["position"];
  // Good requests are mixed with two that are refused, an unknown field and a negative seed, so a
  // deal is also checked right after an error.
  const std::vector<std::string> lines = {
      first_deal,
      R"({"op": "deal_unshuffled"})",
      R"({"op": "deal", "seed": 2, "game": 5})",
      request("computer_turn", dealt).dump(),
      R"({"op": "deal", "seed": -1})",
      first_deal,
      R"({"op": "deal_unshuffled"})",
      R"({"op": "deal", "seed": 3})",
  };
  Answerer answerer;
  for (const std::string& line : lines)
    EXPECT_EQ(std::string(answerer.answer(line)), answer_line(line)) << line;
}

}  // namespace
}  // namespace quillmoor::engine::testing
