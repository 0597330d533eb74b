#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/card_text.h"
#include "engine/selfplay_run.h"
#include "engine_answers.h"

namespace quillmoor::engine::testing {
namespace {

SelfPlayTally play(std::uint64_t seed, int games, std::array<int, kSeats> levels = {1, 1, 1, 1},
                   std::uint64_t first = 0, int threads = 1) {
  const SelfPlayRun run =
      play_games(seed, levels, first, static_cast<std::uint64_t>(games), threads);
  EXPECT_FALSE(run.unfinished_game) << "game " << *run.unfinished_game << " did not end";
  return run.tally;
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
  EXPECT_EQ(again.checksum, first.checksum);
  EXPECT_EQ(again.wins, first.wins);
  EXPECT_EQ(again.plays, first.plays);
  EXPECT_EQ(again.passes, first.passes);
  EXPECT_NE(play(2027, 20).checksum, first.checksum);
  // Each game of a run is dealt anew: one more game changes the fingerprint.
  EXPECT_NE(play(2026, 21).checksum, first.checksum);
}

TEST(EngineSelfPlay, TheLevelsChangeTheMoves) {
  const std::uint64_t level_one = play(9, 40).checksum;
  EXPECT_NE(play(9, 40, {3, 3, 3, 3}).checksum, level_one);
  EXPECT_NE(play(9, 40, {2, 2, 2, 2}).checksum, level_one);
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
      {{1, 1, 1, 1}, "1f10d3c9614ccbfc"},
      {{2, 2, 2, 2}, "425a294b3a2a74dc"},
      {{3, 3, 3, 3}, "bd1556642e3cb3cb"},
      {{1, 2, 3, 2}, "4208416540e7e452"},
  };
  for (const Pinned& p : pinned)
    EXPECT_EQ(checksum_hex(play(1, 1000, p.levels).checksum), p.checksum)
        << "levels " << p.levels[0] << p.levels[1] << p.levels[2] << p.levels[3];
}

TEST(EngineSelfPlay, EveryThreadCountGivesTheSameTally) {
  // 650 games, ten batches and a short one, over 2 and 8 threads.
  const SelfPlayTally one = play(31, 650, {1, 2, 3, 2}, 17, 1);
  EXPECT_EQ(one.games, 650u);
  EXPECT_EQ(play(31, 650, {1, 2, 3, 2}, 17, 2), one);
  EXPECT_EQ(play(31, 650, {1, 2, 3, 2}, 17, 8), one);
  // More threads than games: each game still played once.
  EXPECT_EQ(play(31, 3, {1, 1, 1, 1}, 0, 8), play(31, 3, {1, 1, 1, 1}, 0, 1));
}

TEST(EngineSelfPlay, ARunIsItsPartsAdded) {
  const SelfPlayTally whole = play(8, 120, {2, 2, 2, 2}, 1000);
  for (int split : {1, 59, 119}) {
    SelfPlayTally parts = play(8, split, {2, 2, 2, 2}, 1000);
    parts += play(8, 120 - split, {2, 2, 2, 2}, 1000 + static_cast<std::uint64_t>(split));
    EXPECT_EQ(parts, whole) << "split after " << split << " games";
  }
  // The games stand alone: the same game played in another run counts the same.
  SelfPlayTally singles;
  for (std::uint64_t game = 1000; game < 1120; ++game) singles += play(8, 1, {2, 2, 2, 2}, game);
  EXPECT_EQ(singles, whole);
  // A game's number is part of its weight: the same games counted from 0 differ.
  EXPECT_NE(play(8, 120, {2, 2, 2, 2}, 0).checksum, whole.checksum);
}

// Any self-played game can be dealt again on its own, by its seed and number.
TEST(EngineSelfPlay, TheDealOfAGameIsTheDealSelfPlayPlayed) {
  SelfPlay selfplay(77, {1, 1, 1, 1});
  for (const std::uint64_t game :
       {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{4242}, kLastGame}) {
    ASSERT_TRUE(selfplay.play_game(game));
    const json reply = ask(json{{"op", "deal"}, {"seed", 77}, {"game", game}});
    for (int seat = 1; seat <= kSeats; ++seat) {
      json hand = json::array();
      for (const TCard& card : selfplay.last_game().players[seat].cards)
        hand.push_back(card_text(card));
      EXPECT_EQ(reply["position"]["hands"][static_cast<std::size_t>(seat - 1)], hand)
          << "game " << game << " seat " << seat;
    }
  }
  EXPECT_NE(ask(json{{"op", "deal"}, {"seed", 77}, {"game", 1}})["position"]["hands"],
            ask(json{{"op", "deal"}, {"seed", 77}, {"game", 0}})["position"]["hands"]);
}

TEST(EngineSelfPlay, TheRequestReportsTheTally) {
  const json reply =
      ask(json{{"op", "selfplay"}, {"games", 30}, {"seed", 77}, {"strategy", {1, 2, 3, 1}}});
  const SelfPlayTally tally = play(77, 30, {1, 2, 3, 1});
  EXPECT_EQ(reply["games"], 30);
  EXPECT_EQ(reply["wins"], json(tally.wins));
  EXPECT_EQ(reply["plays"], tally.plays);
  EXPECT_EQ(reply["passes"], tally.passes);
  EXPECT_EQ(reply["checksum"], checksum_hex(tally.checksum));
  EXPECT_TRUE(std::regex_match(reply["checksum"].get<std::string>(), std::regex("[0-9a-f]{16}")));
  EXPECT_GE(reply["seconds"].get<double>(), 0.0);
}

TEST(EngineSelfPlay, TheRequestPlaysTheGamesItNamesOnAnyNumberOfThreads) {
  const SelfPlayTally tally = play(77, 25, {3, 1, 2, 1}, 40);
  for (int threads : {1, 3, 0}) {
    const json reply = ask(json{{"op", "selfplay"},
                                {"games", 25},
                                {"seed", 77},
                                {"strategy", {3, 1, 2, 1}},
                                {"first", 40},
                                {"threads", threads}});
    EXPECT_EQ(reply["games"], 25) << threads << " threads";
    EXPECT_EQ(reply["wins"], json(tally.wins)) << threads << " threads";
    EXPECT_EQ(reply["checksum"], checksum_hex(tally.checksum)) << threads << " threads";
  }
  // The last game number can be played.
  const json last =
      ask(json{{"op", "selfplay"}, {"games", 2}, {"seed", 5}, {"first", kLastGame - 1}});
  EXPECT_EQ(last["checksum"], checksum_hex(play(5, 2, {1, 1, 1, 1}, kLastGame - 1).checksum));
}

// Experts search on every thread at once; each game's moves are still a
// function of its deal alone.
TEST(EngineSelfPlay, GamesWithExpertsAreTheSameOnOneAndEightThreads) {
  const std::array<int, kSeats> levels = {4, 1, 1, 3};
  const SelfPlayTally one = play(31, 8, levels, 3, 1);
  const SelfPlayTally eight = play(31, 8, levels, 3, 8);
  EXPECT_EQ(eight.checksum, one.checksum);
  EXPECT_EQ(eight.wins, one.wins);
  EXPECT_EQ(eight.plays, one.plays);
  EXPECT_EQ(eight.passes, one.passes);
  EXPECT_EQ(one.games, 8);
  EXPECT_NE(one.checksum, play(31, 8, {1, 1, 1, 3}, 3, 1).checksum);
}

TEST(EngineSelfPlay, RefusesGameNumbersAndThreadCountsOutOfRange) {
  struct Refused {
    std::string line;
    std::string error;
  };
  const std::string selfplay = R"({"op": "selfplay", "seed": 1, "games": )";
  const Refused cases[] = {
      {selfplay + R"(10, "threads": -1})", "threads: must be an integer 0..256, got -1"},
      {selfplay + R"(10, "threads": 257})", "threads: must be an integer 0..256, got 257"},
      {selfplay + R"(10, "threads": "2"})", R"(threads: must be an integer 0..256, got "2")"},
      {selfplay + R"(10, "threads": 1.5})", "threads: must be an integer 0..256, got 1.5"},
      {selfplay + R"(10, "first": -1})", "first: must be an integer 0..9007199254740991, got -1"},
      {selfplay + R"(10, "first": 9007199254740992})",
       "first: must be an integer 0..9007199254740991, got 9007199254740992"},
      {selfplay + R"(3, "first": 9007199254740990})",
       "first: the run's last game, first + games - 1 = 9007199254740990 + 2, is past the last "
       "game number 9007199254740991"},
      {selfplay + R"(0, "first": 3})", "games: must be an integer 1..100000000, got 0"},
      {selfplay + R"(10, "thread": 2})", R"(request: unknown field "thread")"},
      {R"({"op": "deal", "seed": 1, "game": -1})",
       "game: must be an integer 0..9007199254740991, got -1"},
      {R"({"op": "deal", "seed": 1, "game": 9007199254740992})",
       "game: must be an integer 0..9007199254740991, got 9007199254740992"},
      {R"({"op": "deal", "seed": 1, "game": null})",
       "game: must be an integer 0..9007199254740991, got null"},
  };
  for (const Refused& c : cases)
    EXPECT_EQ(json::parse(answer_line(c.line)), (json{{"error", c.error}})) << c.line;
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
  EXPECT_EQ(checksum_hex(MoveChecksum().value()), "cbf29ce484222325");
  // Leading zeros are written: passes until the top digit is 0.
  MoveChecksum checksum;
  for (int i = 0; i < 1000 && checksum.value() >> 60 != 0; ++i) checksum.add_pass(1 + i % 4);
  ASSERT_EQ(checksum.value() >> 60, 0u);
  EXPECT_EQ(checksum_hex(checksum.value()).size(), 16u);
  EXPECT_EQ(checksum_hex(checksum.value())[0], '0');
}

TEST(EngineSelfPlay, TheGamesOfASelfPlayFollowTheCallersBound) {
  const std::string line = "{\"op\": \"selfplay\", \"games\": 6, \"seed\": 1}";
  EXPECT_EQ(json::parse(answer_line(line))["games"], 6);
  EXPECT_EQ(json::parse(answer_line(line, RequestLimits{5})),
            (json{{"error", "games: must be an integer 1..5, got 6"}}));
}

}  // namespace
}  // namespace quillmoor::engine::testing
