// Answering a request allocates nothing once the answerer has answered
// requests as large: the line's values, the reply and the game's display keep
// their room from line to line. Its own program, as it counts every
// allocation made through operator new.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counted_allocations.h"
#include "engine/engine.h"
#include "engine_answers.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

// The lowest card the human still holds.
std::string lowest_held(const json& position) {
  for (std::size_t slot = 0; slot < 13; ++slot)
    if (!position["gone"][3][slot].get<bool>()) return position["hands"][3][slot];
  return "";
}

bool is_won(const json& position) {
  for (const json& seat : position["gone"])
    if (std::all_of(seat.begin(), seat.end(), [](const json& gone) { return gone.get<bool>(); }))
      return true;
  return false;
}

// The requests of whole games, every kind the table makes: the deal, each
// computer turn, the human's passes and plays (its lowest card when it must
// lead), and the status lines of every position on the way.
std::vector<std::string> requests_of_games(int first_seed, int games) {
  std::vector<std::string> lines;
  for (int seed = first_seed; seed < first_seed + games; ++seed) {
    const json deal = {{"op", "deal"}, {"seed", seed}};
    lines.push_back(deal.dump());
    json position = ask(deal)["position"];
    position["strategy"] = {1, 2, 3, 1};
    while (!is_won(position)) {
      lines.push_back(request("status_line", position, {{"centre_cards", 1}}).dump());
      const int seat = position["cur_player"];
      json line;
      if (seat != 4) {
        line = request("computer_turn", position);
      } else if (position["pass_count"] == 3) {
        line = request("human_play", position, {{"cards", {lowest_held(position)}}});
      } else {
        line = request("human_pass", position);
      }
      lines.push_back(line.dump());
      position = ask(line)["position"];
      if (seat != 4) position["cur_player"] = seat % 4 + 1;
    }
  }
  lines.push_back(R"({"op":"deal_unshuffled"})");
  return lines;
}

TEST(EngineAllocations, AnsweringTheRequestsOfWholeGamesAllocatesNothingOnceWarmedUp) {
  const std::vector<std::string> warm_up = requests_of_games(1, 3);
  const std::vector<std::string> measured = requests_of_games(10, 5);
  ASSERT_GT(measured.size(), 300u);
  Answerer answerer;
  for (const std::string& line : warm_up) answerer.answer(line);
  long errors = 0;
  const long before = quillmoor::testing::allocations_made();
  for (const std::string& line : measured)
    errors += answerer.answer(line).starts_with("{\"error\"") ? 1 : 0;
  const long made = quillmoor::testing::allocations_made() - before;
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(made, 0) << "over " << measured.size() << " requests";
}

// The counting itself works: a reply that a fresh answerer makes allocates.
TEST(EngineAllocations, AFreshAnswererAllocates) {
  const long before = quillmoor::testing::allocations_made();
  Answerer answerer;
  answerer.answer(R"({"op":"deal","seed":1})");
  EXPECT_GT(quillmoor::testing::allocations_made() - before, 0);
}

}  // namespace
}  // namespace quillmoor::engine::testing
