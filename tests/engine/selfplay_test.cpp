#include "engine/selfplay.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine_answers.h"

namespace quillmoor::engine::testing {
namespace {

SelfPlayTally play(std::uint64_t seed, int games, std::array<int, kSeats> levels = {1, 1, 1, 1}) {
  SelfPlay selfplay(seed, levels);
  for (int game = 1; game <= games; ++game) EXPECT_TRUE(selfplay.play_game()) << "game " << game;
  return selfplay.tally();
}

TEST(EngineSelfPlay, EveryGameHasOneWinnerAndTheMovesAddUp) {
  const SelfPlayTally tally = play(5, 50);
  EXPECT_EQ(tally.games, 50);
  EXPECT_EQ(tally.wins[0] + tally.wins[1] + tally.wins[2] + tally.wins[3], 50);
  // The winner lays 13 cards in sets of at most five, so at least three sets
  // a game; the 52 cards of a game can be laid in at most 52 sets.
  EXPECT_GE(tally.plays, 3 * 50);
  EXPECT_LE(tally.plays, 52 * 50);
  // At most three passes follow a set.
  EXPECT_LE(tally.passes, 3 * tally.plays);
}

TEST(EngineSelfPlay, TheSeedDecidesEveryMove) {
  const SelfPlayTally first = play(2026, 20);
  const SelfPlayTally again = play(2026, 20);
  EXPECT_EQ(again.checksum.value(), first.checksum.value());
  EXPECT_EQ(again.wins, first.wins);
  EXPECT_EQ(again.plays, first.plays);
  EXPECT_EQ(again.passes, first.passes);
  EXPECT_NE(play(2027, 20).checksum.value(), first.checksum.value());
  // Each game of a run is dealt anew: one more game changes the fingerprint.
  EXPECT_NE(play(2026, 21).checksum.value(), first.checksum.value());
}

TEST(EngineSelfPlay, TheLevelsChangeTheMoves) {
  const std::uint64_t level_one = play(9, 40).checksum.value();
  EXPECT_NE(play(9, 40, {3, 3, 3, 3}).checksum.value(), level_one);
  EXPECT_NE(play(9, 40, {2, 2, 2, 2}).checksum.value(), level_one);
}

// The fingerprints of the computer player's behaviour at each level and on a
// mixed table. A commit that changes how the computer plays changes these
// values and says so.
TEST(EngineSelfPlay, TheFingerprintsOfSeedOneArePinned) {
  struct Pinned {
    std::array<int, kSeats> levels;
    const char* checksum;
  };
  const Pinned pinned[] = {
      {{1, 1, 1, 1}, "e748aae1061ba683"},
      {{2, 2, 2, 2}, "7fd2cae3b5a42dfc"},
      {{3, 3, 3, 3}, "3d1c801dbc07f78a"},
      {{1, 2, 3, 2}, "28ec64b3f31263a7"},
  };
  for (const Pinned& p : pinned)
    EXPECT_EQ(play(1, 1000, p.levels).checksum.hex(), p.checksum)
        << "levels " << p.levels[0] << p.levels[1] << p.levels[2] << p.levels[3];
}

TEST(EngineSelfPlay, TheRequestReportsTheTally) {
  const json reply =
      ask(json{{"op", "selfplay"}, {"games", 30}, {"seed", 77}, {"strategy", {1, 2, 3, 1}}});
  const SelfPlayTally tally = play(77, 30, {1, 2, 3, 1});
  EXPECT_EQ(reply["games"], 30);
  EXPECT_EQ(reply["wins"], json(tally.wins));
  EXPECT_EQ(reply["plays"], tally.plays);
  EXPECT_EQ(reply["passes"], tally.passes);
  EXPECT_EQ(reply["checksum"], tally.checksum.hex());
  EXPECT_TRUE(std::regex_match(reply["checksum"].get<std::string>(), std::regex("[0-9a-f]{16}")));
  EXPECT_GE(reply["seconds"].get<double>(), 0.0);
}

TEST(MoveChecksum, TellsPlaysPassesAndTheirOrderApart) {
  const TCard three[] = {make_card(3, 1)};
  MoveChecksum play_then_pass;
  play_then_pass.add_play(1, single, three, 1);
  play_then_pass.add_pass(2);
  MoveChecksum pass_then_play;
  pass_then_play.add_pass(2);
  pass_then_play.add_play(1, single, three, 1);
  MoveChecksum other_seat;
  other_seat.add_play(2, single, three, 1);
  other_seat.add_pass(2);
  EXPECT_NE(play_then_pass.value(), pass_then_play.value());
  EXPECT_NE(play_then_pass.value(), other_seat.value());
  EXPECT_NE(play_then_pass.value(), MoveChecksum().value());
}

TEST(MoveChecksum, WritesSixteenHexDigits) {
  // The FNV-1a offset basis, before any move.
  EXPECT_EQ(MoveChecksum().hex(), "cbf29ce484222325");
  // Leading zeros are written: passes until the top digit is 0.
  MoveChecksum checksum;
  for (int i = 0; i < 1000 && checksum.value() >> 60 != 0; ++i) checksum.add_pass(1 + i % 4);
  ASSERT_EQ(checksum.value() >> 60, 0u);
  EXPECT_EQ(checksum.hex().size(), 16u);
  EXPECT_EQ(checksum.hex()[0], '0');
}

TEST(EngineSelfPlay, TheGamesOfASelfPlayFollowTheCallersBound) {
  const std::string line = "{\"op\": \"selfplay\", \"games\": 6, \"seed\": 1}";
  EXPECT_EQ(json::parse(answer_line(line))["games"], 6);
  EXPECT_EQ(json::parse(answer_line(line, RequestLimits{5})),
            (json{{"error", "games: must be an integer 1..5, got 6"}}));
}

}  // namespace
}  // namespace quillmoor::engine::testing
