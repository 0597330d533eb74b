/*
 * Checks the step between a JSON position and the GameState the library plays from: reading,
 * writing back, defaults, and the error for a bad field. Two base positions feed the tests, one
 * with a single card played and one with nothing played. A test changes a copy of one of them, and
 * because gone, pile_count, table_set and cur_player have to agree, a change to one often takes
 * the others with it. Seats and slots count from 1 in GameState and in the error texts, but from 0
 * in the JSON arrays.
 */
#include "engine/position_json.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine_answers.h"
#include "english/recording_display.h"
#include "game/game.h"

namespace quillmoor::engine::testing {
namespace {

// Lists the thirteen cards in the ascending order the reader demands, so slot s holds value s + 2.
// The four suits together make the whole deck with no card twice.
json suit_hand(int suit) {
  json hand = json::array();
  for (int value = 3; value <= 15; ++value)
    hand.push_back(std::to_string(value) + "/" + std::to_string(suit));
  return hand;
}

json no_gone() {
  json seat = json::array();
  for (int slot = 1; slot <= 13; ++slot) seat.push_back(false);
  return json::array({seat, seat, seat, seat});
}

// Each seat holds one suit; seat 1 opened with 3/1 and seat 2 is to answer.
json opened_position() {
  json gone = no_gone();
  // Index 0 is slot 1 of seat 1, the card 3/1; this one flag is what pile_count 1 and the
  // table_set below have to agree with.
  gone[0][0] = true;
  return json{{"hands", {suit_hand(1), suit_hand(2), suit_hand(3), suit_hand(4)}},
              {"gone", gone},
              {"table_set", {"3/1"}},
              {"table_kind", 1},
              {"table_led", true},
              {"pass_count", 0},
              {"pile_count", 1},
              {"pass_log", ""},
              {"cur_player", 2},
              {"strategy", {1, 2, 3, 1}}};
}

// Seat 1 holds 3/1 and nothing has been played; the centre keeps a full
// house from the previous game.
json fresh_position_with_leftover_set() {
  json position = opened_position();
  // A missing gone reads as no card played, which is why pile_count has to drop to 0 with it and
  // the turn has to go to seat 1 as the holder of 3/1.
  position.erase("gone");
  position["pile_count"] = 0;
  position["pass_count"] = 3;
  position["pass_log"] = "s";
  position["cur_player"] = 1;
  position["table_kind"] = 7;
  position["table_led"] = false;
  // These cards are all still in the hands, which is allowed before the first play because the set
  // is only a leftover: three nines and two fours, which fit kind 7.
  position["table_set"] = {"9/1", "9/2", "9/3", "4/2", "4/4"};
  return position;
}

TEST(PositionJson, WritesBackWhatItRead) {
  EXPECT_EQ(position_json(read_position_json(opened_position())), opened_position());
  json fresh = fresh_position_with_leftover_set();
  const json written = position_json(read_position_json(fresh));
  // The writer puts out all 52 flags even when the input had no gone, so the expected value gets
  // them too.
  fresh["gone"] = no_gone();
  // Erasing gone and adding it again moves it to the end of an ordered object. Parsing both texts
  // into nlohmann::json, which sorts its keys, compares the members without regard to their order.
  EXPECT_EQ(nlohmann::json::parse(written.dump()), nlohmann::json::parse(fresh.dump()));
}

TEST(PositionJson, BuildsTheStateTheTableWouldHold) {
  const GameState state = read_position_json(opened_position());
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(state.players[seat].is_human, seat == 4);
  EXPECT_EQ(state.players[1].num_played, 1);
  EXPECT_EQ(state.players[2].num_played, 0);
  EXPECT_EQ(state.players[2].strategy, 2);
  EXPECT_TRUE(state.in_play());
  EXPECT_TRUE(same_card(state.pile[1], make_card(3, 1)));
  EXPECT_TRUE(same_card(state.sel[1], make_card(3, 1)));
  EXPECT_EQ(state.sel_count, 1);
}

TEST(PositionJson, DefaultsToNothingGoneAndLevelOne) {
  json position = fresh_position_with_leftover_set();
  // The base position gives seats 2 and 3 the levels 2 and 3, so with strategy left in, the check
  // for level 1 would fail.
  position.erase("strategy");
  const GameState state = read_position_json(position);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(state.players[seat].strategy, 1);
    EXPECT_EQ(state.players[seat].num_played, 0);
  }
}

TEST(PositionJson, PileEndsWithTheSetToBeat) {
  // Seat 1 opened with 3/1 and seat 2 then laid five clubs, a flush as the
  // computer lays it.
  json position = opened_position();
  // Slots 1 to 5 of seat 2 are 3/2 to 7/2, the very cards of table_set; with seat 1's 3/1 that
  // makes the six gone cards of pile_count.
  for (int slot = 1; slot <= 5; ++slot)
    position["gone"][1][static_cast<std::size_t>(slot - 1)] = true;
  position["table_kind"] = 6;
  position["table_set"] = {"3/2", "4/2", "5/2", "6/2", "7/2"};
  position["pile_count"] = 6;
  position["cur_player"] = 3;
  const GameState state = read_position_json(position);
  EXPECT_TRUE(same_card(state.pile[1], make_card(3, 1)));
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(same_card(state.pile[1 + i], state.table_set[i])) << i;
}

TEST(PositionJson, TheLibraryFindsReadPositionsConsistent) {
  for (const json& position : {opened_position(), fresh_position_with_leftover_set()}) {
    NullDisplay display;
    SeededRandom random(1);
    Game game(display, random);
    game.load_position(read_position_json(position));
    EXPECT_EQ(game.consistency_error(), "") << position.dump();
  }
}

TEST(PositionJson, AWonGameIsNotInPlay) {
  json position = opened_position();
  // All thirteen cards of seat 1 are gone and nobody else's, which gives pile_count 13. The turn
  // stays at the winner.
  for (auto& flag : position["gone"][0]) flag = true;
  position["pile_count"] = 13;
  position["table_kind"] = 1;
  position["table_set"] = {"15/1"};
  position["cur_player"] = 1;
  EXPECT_FALSE(read_position_json(position).in_play());
  EXPECT_EQ(winning_seat(read_position_json(position)), 1);
  EXPECT_EQ(winning_seat(read_position_json(opened_position())), 0);
}

struct BadPosition {
  const char* what;
  std::function<void(json&)> spoil;
  const char* error;  // expected start of the error text
};

// Each row spoils a copy of opened_position() and gives the error that must be reported. Where one
// change would trip another check, the row adjusts the related fields as well. Indexes in the
// lambdas are zero-based and the messages one-based: ["hands"][0][12] is seat 1 slot 13.
const BadPosition kBadPositions[] = {
    {"not an object", [](json& p) { p = json::array(); }, "position: must be an object"},
    {"misspelt field", [](json& p) { p["gon"] = p["gone"]; }, "position: unknown field \"gon\""},
    {"no hands", [](json& p) { p.erase("hands"); }, "position.hands: missing"},
    {"three hands", [](json& p) { p["hands"].erase(3); }, "position.hands: must have 4 entries"},
    {"twelve cards", [](json& p) { p["hands"][1].erase(12); },
     "position.hands seat 2: must have 13 entries"},
    {"value 16", [](json& p) { p["hands"][0][12] = "16/1"; },
     "position.hands seat 1 slot 13: \"16/1\" is no card"},
    {"suit 5", [](json& p) { p["hands"][2][0] = "3/5"; },
     "position.hands seat 3 slot 1: \"3/5\" is no card"},
    {"card as a number", [](json& p) { p["hands"][3][4] = 31; },
     "position.hands seat 4 slot 5: 31 is no card"},
    {"card twice in a hand", [](json& p) { p["hands"][1][1] = "3/2"; },
     "position.hands seat 2: 3/2 twice"},
    {"hand not sorted",
     [](json& p) {
       p["hands"][2][0] = "4/3";
       p["hands"][2][1] = "3/3";
     },
     "position.hands seat 3: not sorted, 3/3 in slot 2 after 4/3"},
    {"card in two hands", [](json& p) { p["hands"][3] = suit_hand(1); },
     "position.hands: 3/1 is in seat 1 and seat 4"},
    {"gone of three seats", [](json& p) { p["gone"].erase(3); },
     "position.gone: must have 4 entries"},
    {"gone not a flag", [](json& p) { p["gone"][2][5] = 1; },
     "position.gone seat 3 slot 6: must be true or false"},
    {"no cur_player", [](json& p) { p.erase("cur_player"); }, "position.cur_player: missing"},
    {"cur_player 0", [](json& p) { p["cur_player"] = 0; },
     "position.cur_player: must be an integer 1..4"},
    {"cur_player 5", [](json& p) { p["cur_player"] = 5; },
     "position.cur_player: must be an integer 1..4"},
    {"cur_player text", [](json& p) { p["cur_player"] = "2"; },
     "position.cur_player: must be an integer 1..4"},
    {"cur_player fraction", [](json& p) { p["cur_player"] = 2.5; },
     "position.cur_player: must be an integer 1..4"},
    {"cur_player huge", [](json& p) { p["cur_player"] = 18446744073709551615ULL; },
     "position.cur_player: must be an integer 1..4"},
    {"pass_count 4", [](json& p) { p["pass_count"] = 4; },
     "position.pass_count: must be an integer 0..3"},
    {"pass_count -1", [](json& p) { p["pass_count"] = -1; },
     "position.pass_count: must be an integer 0..3"},
    {"table_kind 10", [](json& p) { p["table_kind"] = 10; },
     "position.table_kind: must be an integer 0..9"},
    {"level 5", [](json& p) { p["strategy"][3] = 5; },
     "position.strategy seat 4: must be an integer 1..4"},
    {"level 0", [](json& p) { p["strategy"][0] = 0; },
     "position.strategy seat 1: must be an integer 1..4"},
    {"three levels", [](json& p) { p["strategy"].erase(0); },
     "position.strategy: must have 4 entries"},
    {"pile_count too high", [](json& p) { p["pile_count"] = 2; },
     "position.pile_count: must equal the number of gone cards, 1, got 2"},
    {"pile_count zero with a card gone", [](json& p) { p["pile_count"] = 0; },
     "position.pile_count: must equal the number of gone cards, 1, got 0"},
    {"pass_log seat 5", [](json& p) { p["pass_log"] = "5"; },
     "position.pass_log: must be \"s\" or up to"},
    {"pass_log four passes", [](json& p) { p["pass_log"] = "1234"; },
     "position.pass_log: must be \"s\" or up to"},
    {"pass_log number", [](json& p) { p["pass_log"] = 12; }, "position.pass_log: must be a string"},
    {"table_set too long",
     [](json& p) {
       p["table_set"] = {"3/1", "4/1"};
     },
     "position.table_set: table_kind 1 (single) needs a set size of 1, got 2"},
    {"no kind after a play", [](json& p) { p["table_kind"] = 0; },
     "position.table_kind: cards have been played, so it must be 1..9"},
    {"table_set for no kind",
     [](json& p) {
       // With nothing played, kind 0 is allowed, so the 3/1 still in table_set is what gets
       // refused.
       p.erase("gone");
       p["pile_count"] = 0;
       p["pass_count"] = 3;
       p["cur_player"] = 1;
       p["table_kind"] = 0;
     },
     "position.table_set: table_kind 0 (none) needs a set size of 0, got 1"},
    {"table_set not played", [](json& p) { p["table_set"] = {"4/1"}; },
     "position.table_set: 4/1 has not been played"},
    {"table_set no card", [](json& p) { p["table_set"] = {"x"}; },
     "position.table_set card 1: \"x\" is no card"},
    {"table_set twice",
     [](json& p) {
       // A second gone card keeps pile_count 2 right and kind 2 takes two cards, so the set passes
       // the size check and the repeated card is left to report.
       p["gone"][0][1] = true;
       p["pile_count"] = 2;
       p["table_kind"] = 2;
       p["table_set"] = {"3/1", "3/1"};
     },
     "position.table_set: 3/1 twice"},
    {"opening without 3/1",
     [](json& p) {
       // Seat 2 holds the cards of suit 2, so it cannot open; 3/1 is in seat 1. gone and the table
       // are cleared so that the position counts as not yet started.
       p.erase("gone");
       p["pile_count"] = 0;
       p["cur_player"] = 2;
       p["table_kind"] = 0;
       p["table_set"] = json::array();
     },
     "position.cur_player: nothing has been played yet, so seat 2 must hold 3/1"},
};

using testing::position_error;

TEST(PositionJson, RefusesEveryKindOfBadFieldNamingIt) {
  for (const BadPosition& bad : kBadPositions) {
    json position = opened_position();
    bad.spoil(position);
    const std::string error = position_error(position);
    // rfind with start 0 can match at the front alone, so it tests a prefix; an empty error gives
    // npos and fails.
    EXPECT_EQ(error.rfind(bad.error, 0), 0u) << bad.what << ": " << error;
  }
}

}  // namespace
}  // namespace quillmoor::engine::testing
