// Whole games at every level: every position along them, in both table
// states, and every position the engine writes back, is accepted again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/position_json.h"
#include "engine/request_error.h"
#include "engine_answers.h"
#include "english/recording_display.h"
#include "game/game.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

// The reading of the position refuses nothing.
::testing::AssertionResult reads_back(const json& position) {
  try {
    read_position_json(position);
    return ::testing::AssertionSuccess();
  } catch (const RequestError& error) {
    return ::testing::AssertionFailure()
           << error.message("a value") << "\n  in " << position.dump();
  }
}

// The position as the next seat finds it after Continue.
json after_continue(json position) {
  position["cur_player"] = position["cur_player"].get<int>() % 4 + 1;
  return position;
}

// Four computer seats, as in self-play. After each move the seat that moved
// still has the turn; after Continue the next seat is about to move, and the
// engine's computer turn of seats 1..3 must make the move the game makes.
// The positions are read as the engine reads a request's, without the text.
void check_self_play(int level, int games) {
  NullDisplay display;
  SeededRandom random(static_cast<std::uint64_t>(level));
  Game game(display, random, GameOptions{0, {level, level, level, level}});
  int positions = 0;
  for (int g = 1; g <= games; ++g) {
    game.start_play();
    json moved = position_json(game.state());
    while (true) {
      ASSERT_TRUE(reads_back(moved)) << "game " << g;
      if (!game.state().in_play()) break;
      const json to_move = after_continue(moved);
      ASSERT_TRUE(reads_back(to_move)) << "game " << g;
      positions += 2;
      game.continue_turn();
      moved = position_json(game.state());
      if (to_move["cur_player"] != 4) {
        const json reply = ask(json{{"op", "computer_turn"}, {"position", to_move}});
        ASSERT_EQ(reply["position"], moved) << "game " << g;
      }
    }
  }
  EXPECT_GT(positions, games * 60);
}

// One answerer keeps its game, and each seat's analysis, from request to
// request. The computer turns of whole games, answered in order, backwards
// and each twice in a row, are each the reply a fresh answerer gives.
TEST(EngineWholeGames, AComputerTurnIsTheSameWhateverTheAnswererAnsweredBefore) {
  NullDisplay display;
  SeededRandom random(5);
  Game game(display, random, GameOptions{0, {1, 2, 3, 2}});
  std::vector<std::string> lines;
  for (int g = 1; g <= 3; ++g) {
    game.start_play();
    while (game.state().in_play()) {
      const json to_move = after_continue(position_json(game.state()));
      if (to_move["cur_player"] != 4)
        lines.push_back(json{{"op", "computer_turn"}, {"position", to_move}}.dump());
      game.continue_turn();
    }
  }
  std::vector<std::string> order = lines;
  order.insert(order.end(), lines.rbegin(), lines.rend());
  for (const std::string& line : lines) order.insert(order.end(), {line, line});
  Answerer answerer;
  for (const std::string& line : order)
    ASSERT_EQ(std::string(answerer.answer(line)), answer_line(line)) << line;
  EXPECT_GT(lines.size(), 60u);
}

TEST(EngineWholeGames, EveryPositionOfSelfPlayAtLevelOneIsAcceptedInBothStates) {
  check_self_play(1, 40);
}
TEST(EngineWholeGames, EveryPositionOfSelfPlayAtLevelTwoIsAcceptedInBothStates) {
  check_self_play(2, 40);
}
TEST(EngineWholeGames, EveryPositionOfSelfPlayAtLevelThreeIsAcceptedInBothStates) {
  check_self_play(3, 40);
}

// The human's Pass when it is allowed, else the first single that is
// accepted; null when neither is possible.
json human_move(const json& position) {
  const json pass = ask(request("human_pass", position));
  if (pass["allowed"] == true) return pass["position"];
  const json& hand = position["hands"][3];
  for (std::size_t slot = 0; slot < 13; ++slot) {
    if (position["gone"][3][slot] == true) continue;
    const json play = ask(request("human_play", position, {{"cards", {hand[slot]}}}));
    if (play["accepted"] == true) return play["position"];
  }
  return nullptr;
}

bool is_won(const json& position) {
  for (const json& flags : position["gone"])
    if (std::count(flags.begin(), flags.end(), true) == 13) return true;
  return false;
}

// Games with the human at seat 4, through the engine's text: each reply's
// position is the next request's.
TEST(EngineWholeGames, EveryPositionTheEngineWritesIsAcceptedBack) {
  constexpr int kGames = 8;
  int moves = 0;
  for (int level = 1; level <= 3; ++level)
    for (int g = 1; g <= kGames; ++g) {
      json position = ask(json{{"op", "deal"}, {"seed", 100 * level + g}})["position"];
      position["strategy"] = {level, level, level, level};
      while (!position.is_null() && !is_won(position)) {
        ASSERT_EQ(position_error(position), "") << position.dump();
        if (position["cur_player"] == 4) {
          position = human_move(position);
        } else {
          const json moved = ask(request("computer_turn", position))["position"];
          ASSERT_EQ(position_error(moved), "") << moved.dump();
          // A won game keeps its turn at the winner: there is no Continue.
          position = is_won(moved) ? moved : after_continue(moved);
        }
        ++moves;
      }
      if (!position.is_null()) {
        EXPECT_EQ(position_error(position), "") << position.dump();
      }
    }
  EXPECT_GT(moves, 3 * kGames * 30);
}

// The cards the centre shows: the set to beat, once a set has been laid.
int centre_cards(const json& position) {
  return position["pile_count"] == 0 ? 0 : static_cast<int>(position["table_set"].size());
}

// status_line's lines and name labels for the position.
json status_of(const json& position, int centre) {
  json answer = ask(request("status_line", position, {{"centre_cards", centre}}));
  answer.erase("winner");
  return answer;
}

// The human's lowest single that is accepted, else its Pass; null when
// neither is possible. Playing whenever it can, the human wins some games,
// some of them with control.
json human_plays_low(const json& position) {
  const json& hand = position["hands"][3];
  for (std::size_t slot = 0; slot < 13; ++slot) {
    if (position["gone"][3][slot] == true) continue;
    const json play = ask(request("human_play", position, {{"cards", {hand[slot]}}}));
    if (play["accepted"] == true) return play["position"];
  }
  const json pass = ask(request("human_pass", position));
  return pass["allowed"] == true ? pass["position"] : json(nullptr);
}

// Games through the engine's text, each reply's position the next request's:
// status_line of the position a computer turn returns answers what that
// reply shows, a lead as a lead and a follow as a follow; and the human's
// winning Play, which draws nothing, leaves the lines of the position it was
// made in.
TEST(EngineWholeGames, TheStatusLineOfEveryReturnedPositionIsWhatTheTableShows) {
  constexpr int kGames = 10;
  int leads = 0;
  int follows = 0;
  int human_wins_with_control = 0;
  for (int level = 1; level <= 3; ++level)
    for (int g = 1; g <= kGames; ++g) {
      json position = ask(json{{"op", "deal"}, {"seed", 200 * level + g}})["position"];
      position["strategy"] = {level, level, level, level};
      while (!position.is_null() && !is_won(position)) {
        if (position["cur_player"] == 4) {
          const json before = position;
          position = human_plays_low(before);
          if (position.is_null() || !is_won(position)) continue;
          EXPECT_EQ(status_of(position, centre_cards(before)),
                    status_of(before, centre_cards(before)))
              << position.dump();
          human_wins_with_control += before["pass_count"] == 3 ? 1 : 0;
        } else {
          const json reply = ask(request("computer_turn", position));
          const json& moved = reply["position"];
          EXPECT_EQ(status_of(moved, centre_cards(moved)), reply["shown"]) << moved.dump();
          if (!reply["move"].contains("pass")) ++(moved["table_led"] == true ? leads : follows);
          position = is_won(moved) ? moved : after_continue(moved);
        }
      }
    }
  EXPECT_GT(leads, 3 * kGames * 3);
  EXPECT_GT(follows, 3 * kGames * 3);
  EXPECT_GT(human_wins_with_control, 0);
}

}  // namespace
}  // namespace quillmoor::engine::testing
