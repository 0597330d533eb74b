// The human's Play and Pass through the engine: which sets are accepted on
// which table, the highest-card and one-card rules, and their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine_answers.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

// One row of the Play table: the cards seat 4 tries to lay in a position, and the verdict and
// message the reply must carry.
struct PlayCase {
  const char* what;
  json position;
  std::string cards;  // the cards picked
  bool accepted;
  const char* message;  // nullptr: none
};

// Seat 4 to answer `table`, after `pass_count` passes by the seats that
// followed the one that laid it; with 3 seat 4 laid it itself and has control.
// Seat 4 also holds 15/3, so that no case ends the game. The other seats hold
// ten cards, the seat that laid a set of five eight.
json answer_to(Kind kind, std::string table, const std::string& human, int pass_count = 0) {
  // Counts back from seat 4: with no pass seat 3 laid the set, with one pass seat 2, with two
  // passes seat 1. Three passes bring the turn back to seat 4 itself.
  const int laid_by = pass_count == 3 ? 4 : 3 - pass_count;
  // The last entry stays 0 because seat 4's hand is spelled out in `held` below.
  std::array<int, kSeats> others_hold = {10, 10, 10, 0};
  if (laid_by != 4)
    others_hold[static_cast<std::size_t>(laid_by - 1)] = std::min(10, kSlots - set_size(kind));
  // The pass log is the tail of "123" that matches the count: 0 gives "", 1 gives "3", 2 gives
  // "23" and 3 gives "123". It has to agree with laid_by, so a pass_count outside 0 to 3 does not
  // fit this helper.
  return request_position(
      {.held = {"", "", "", human + " 15/3"},
       .held_from_rest = others_hold,
       .table = std::move(table),
       .table_kind = kind,
       .laid_by = laid_by,
       .pass_count = pass_count,
       .pass_log = std::string("123").substr(static_cast<std::size_t>(3 - pass_count)),
       .cur_player = 4});
}

// The opening cases share one hand, kOpeningHand, and differ only in the cards picked from it.
json opening(std::string_view human) {
  return fresh_position(4, human);
}

// Cards are written value/suit, with 14 for the ace and 15 for the two, which is why 11 to 15 is
// the highest straight and 14, 15, 3, 4, 5 is none. Some rows work as pairs: 9/1 9/4 is refused on
// a single but accepted on the same single after three passes. In "flush beating by position 4"
// the top card 12 is below the table's 13, yet the play stands; its other four cards are each
// higher than their counterparts, 7, 8, 9, 10 against 3, 4, 5, 6.
std::vector<PlayCase> play_cases() {
  return {
      {"nothing selected", opening(kOpeningHand), "", false, "Error encountered!"},
      {"the three of diamonds opens", opening(kOpeningHand), "3/1", true, nullptr},
      {"a pair with the three of diamonds opens", opening(kOpeningHand), "3/1 3/3", true, nullptr},
      {"a straight with the three of diamonds opens", opening(kOpeningHand), "3/1 4/2 5/2 6/2 7/2",
       true, nullptr},
      {"a straight without it does not open", opening(kOpeningHand), "4/2 5/2 6/2 7/2 8/1", false,
       "Error encountered!"},
      {"higher single", answer_to(single, "7/3", "8/1 14/2"), "8/1", true, nullptr},
      {"same value, higher suit", answer_to(single, "7/3", "7/4 14/2"), "7/4", true, nullptr},
      {"same value, lower suit", answer_to(single, "7/3", "7/1 14/2"), "7/1", false,
       "Error encountered!"},
      {"pair by its higher card", answer_to(pair, "9/2 9/3", "9/1 9/4"), "9/1 9/4", true, nullptr},
      {"pair on a single", answer_to(single, "7/3", "9/1 9/4"), "9/1 9/4", false,
       "Error encountered!"},
      {"pair on a single with control", answer_to(single, "7/3", "9/1 9/4", 3), "9/1 9/4", true,
       nullptr},
      {"four on a pair", answer_to(pair, "9/2 9/3", "5/1 5/2 5/3 5/4"), "5/1 5/2 5/3 5/4", false,
       "Error encountered!"},
      {"highest straight", answer_to(single, "7/3", "11/1 12/2 13/3 14/4 15/1", 3),
       "11/1 12/2 13/3 14/4 15/1", true, nullptr},
      {"ace to five is no straight", answer_to(single, "7/3", "14/1 15/2 3/3 4/4 5/1", 3),
       "14/1 15/2 3/3 4/4 5/1", false, "Error encountered!"},
      {"straight on a flush", answer_to(flush, "3/1 5/1 7/1 9/1 11/1", "10/2 11/3 12/4 13/2 14/3"),
       "10/2 11/3 12/4 13/2 14/3", false, "Error encountered!"},
      {"flush on a straight",
       answer_to(straight, "10/2 11/3 12/4 13/2 14/3", "4/1 5/1 7/1 9/1 11/1"),
       "4/1 5/1 7/1 9/1 11/1", true, nullptr},
      {"flush beating by position 4",
       answer_to(flush, "3/1 4/1 5/1 6/1 13/1", "7/2 8/2 9/2 10/2 12/2"), "7/2 8/2 9/2 10/2 12/2",
       true, nullptr},
      {"six cards", answer_to(single, "7/3", "3/2 4/2 5/2 6/2 8/2 9/2", 3),
       "3/2 4/2 5/2 6/2 8/2 9/2", false, "Error encountered!"},
  };
}

TEST(EngineHumanPlay, AcceptsTheSetsThatBeatTheTableAndRefusesTheRest) {
  for (const PlayCase& c : play_cases()) {
    const json reply = ask(request("human_play", c.position, {{"cards", card_list(c.cards)}}));
    EXPECT_EQ(reply["accepted"], c.accepted) << c.what;
    // A row without a message expects JSON null in the reply, not an empty text.
    EXPECT_EQ(reply["message"], c.message ? json(c.message) : json(nullptr)) << c.what;
    if (c.accepted) {
      // The turn wraps from seat 4 to seat 1.
      EXPECT_EQ(reply["position"]["cur_player"], 1) << c.what;
      EXPECT_EQ(reply["position"]["table_kind"], reply["kind"]) << c.what;
      // The opening and a play after three passes are made with control.
      EXPECT_EQ(reply["position"]["table_led"], c.position["pass_count"] == 3) << c.what;
    } else {
      // A refusal changes nothing, also not the centre's leftover kind; no
      // position here was led.
      EXPECT_EQ(reply["position"], with_table_led(c.position, false)) << c.what;
      EXPECT_EQ(reply["kind"], nullptr) << c.what;
    }
    // Holds for accepted plays too, since each hand used here keeps at least one card; answer_to
    // adds the spare 15/3 for this.
    EXPECT_EQ(reply["winner"], nullptr) << c.what;
  }
}

// Follows one flush laid on a straight into the position that comes back. The cards are sent out
// of order, 11, 4, 9, 5, 7, and the table must show them in ascending order.
TEST(EngineHumanPlay, AnAcceptedFiveCardSetIsCommitted) {
  const json position = answer_to(straight, "10/2 11/3 12/4 13/2 14/3", "4/1 5/1 7/1 9/1 11/1");
  const json reply =
      ask(request("human_play", position, {{"cards", {"11/1", "4/1", "9/1", "5/1", "7/1"}}}));
  ASSERT_EQ(reply["accepted"], true);
  EXPECT_EQ(reply["kind"], 6);
  const json& after = reply["position"];
  EXPECT_EQ(after["pile_count"], position["pile_count"].get<int>() + 5);
  // answer_to starts this position with no passes, so these two checks show that the play leaves
  // the pass state empty.
  EXPECT_EQ(after["pass_count"], 0);
  EXPECT_EQ(after["pass_log"], "");
  EXPECT_EQ(after["table_set"], json({"4/1", "5/1", "7/1", "9/1", "11/1"}));
  int still_held = 0;
  // Index 3 is seat 4. Of its 13 slots, the five just played and those never filled by this short
  // hand all count as gone, which leaves one.
  for (std::size_t slot = 0; slot < 13; ++slot) still_held += after["gone"][3][slot] ? 0 : 1;
  EXPECT_EQ(still_held, 1);  // the spare 15/3
}

// Seat 1 plays after seat 4 and holds a single card, 4/1. The 6/1 would beat the 5/2 on the table,
// but seat 4 also holds 12/2 and so must lay that one.
TEST(EngineHumanPlay, TheNextSeatsLastCardCallsForTheHighestSingle) {
  const json position = request_position({.held = {"4/1", "", "", "6/1 9/3 9/4 12/2"},
                                          .held_from_rest = {0, 10, 10, 0},
                                          .table = "5/2",
                                          .table_kind = single,
                                          .laid_by = 3,
                                          .cur_player = 4});
  const json low = ask(request("human_play", position, {{"cards", {"6/1"}}}));
  EXPECT_EQ(low["accepted"], false);
  // The reason follows the general refusal text directly, with no space between them.
  EXPECT_EQ(low["message"], "Error encountered!You did not play your highest card");
  EXPECT_EQ(ask(request("human_play", position, {{"cards", {"12/2"}}}))["accepted"], true);
}

// The hands are those of the test before; only the table changes, to a pair. The nines are
// accepted although seat 4 keeps the higher 12/2.
TEST(EngineHumanPlay, APairIsNotHeldToTheHighestCardRule) {
  const json position = request_position({.held = {"4/1", "", "", "6/1 9/3 9/4 12/2"},
                                          .held_from_rest = {0, 10, 10, 0},
                                          .table = "5/2 5/3",
                                          .table_kind = pair,
                                          .laid_by = 3,
                                          .cur_player = 4});
  EXPECT_EQ(ask(request("human_play", position, {{"cards", {"9/3", "9/4"}}}))["accepted"], true);
}

// Seat 4 is given only 8/1, without the spare card that answer_to would add, so this play empties
// the hand. An accepted play carries a message here, the one that names the winner.
TEST(EngineHumanPlay, LayingTheLastCardWins) {
  const json position = request_position({.held = {"", "", "", "8/1"},
                                          .held_from_rest = {10, 10, 10, 0},
                                          .table = "7/3",
                                          .table_kind = single,
                                          .laid_by = 3,
                                          .cur_player = 4});
  const json reply = ask(request("human_play", position, {{"cards", {"8/1"}}}));
  EXPECT_EQ(reply["accepted"], true);
  EXPECT_EQ(reply["winner"], 4);
  EXPECT_EQ(reply["message"], "Player 4 wins.");
}

// One row of the Pass table: a position with seat 4 to move, and whether it may pass.
struct PassCase {
  const char* what;
  json position;
  bool allowed;
};

// Seat 1 holds only the king of diamonds; seat 2 laid `table`, seat 3 passed.
json next_seat_on_its_last_card(Kind kind, std::string table, std::string human) {
  // The hand is passed on without a spare 15/3, because the rule under test looks at seat 4's
  // highest card and an added two would be that card in every row.
  return request_position({.held = {"13/1", "", "", std::move(human)},
                           .held_from_rest = {0, 10, 10, 0},
                           .table = std::move(table),
                           .table_kind = kind,
                           .laid_by = 2,
                           .pass_count = 1,
                           .pass_log = "3",
                           .cur_player = 4});
}

// The first two rows differ only in seat 4's top card: 13/3 beats the king 13/1 that seat 1 holds,
// so passing is refused, while 12/4 does not, so it is allowed. The third row keeps 13/3 but puts
// a pair on the table, where the rule does not apply. In the last row seat 4 has control and has
// to lead.
TEST(EngineHumanPass, OneCardRuleAndControl) {
  const PassCase cases[] = {
      {"highest card beats the next seat's last card",
       next_seat_on_its_last_card(single, "5/2", "4/1 13/3"), false},
      {"highest card below the next seat's last card",
       next_seat_on_its_last_card(single, "5/2", "4/1 12/4"), true},
      {"a pair on the table", next_seat_on_its_last_card(pair, "5/2 5/3", "4/1 13/3"), true},
      {"no one about to go out", answer_to(single, "7/3", "8/1 14/2", 2), true},
      {"control", answer_to(single, "7/3", "8/1 14/2", 3), false},
  };
  for (const PassCase& c : cases) {
    const json reply = ask(request("human_pass", c.position));
    EXPECT_EQ(reply["allowed"], c.allowed) << c.what;
    const json& after = reply["position"];
    if (c.allowed) {
      EXPECT_EQ(reply["message"], nullptr) << c.what;
      // With one pass before it, the count goes from 1 to 2 and the log from "3" to "34".
      EXPECT_EQ(after["pass_count"], c.position["pass_count"].get<int>() + 1) << c.what;
      EXPECT_EQ(after["pass_log"], c.position["pass_log"].get<std::string>() + "4") << c.what;
      EXPECT_EQ(after["cur_player"], 1) << c.what;
    } else {
      EXPECT_EQ(reply["message"], "You cannot pass") << c.what;
      EXPECT_EQ(after, with_table_led(c.position, false)) << c.what;
    }
  }
}

// A pass leaves the set to beat as it was, led or not.
TEST(EngineHumanPass, KeepsWhetherTheSetPassedOnWasLed) {
  // Both values are tried, so a reply with a fixed table_led would fail one of the rounds.
  for (const bool led : {false, true}) {
    // Two passes came before, so seat 1 laid the set and this third pass returns the turn to it;
    // even then the flag must stay.
    const json position = with_table_led(answer_to(single, "7/3", "8/1 14/2", 2), led);
    const json reply = ask(request("human_pass", position));
    ASSERT_EQ(reply["allowed"], true) << led;
    EXPECT_EQ(reply["position"]["table_led"], led);
  }
}

}  // namespace
}  // namespace quillmoor::engine::testing
