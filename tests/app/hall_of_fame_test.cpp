// The Hall of Fame's counting: games played and won, the streaks, the
// quickest win, and which games count at all.
#include "app/hall_of_fame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmoor {
namespace {

// Feeds small hand-made games to the counting classes and compares the numbers, with no window or
// settings file involved. HallOfFame folds a counted game into the LevelRecord of its level, and
// the tests put such records to is_consistent() as well. GameWatch decides what is worth counting:
// dealt() opens a game, person_to_move() adds a turn, and ended() or left() closes it and may give
// a FinishedGame. That result carries a level, a won flag and the turns, the same three values
// that count() is given here.
struct Outcome {
  bool won;
  int turns;
};

struct CountCase {
  const char* name;
  std::vector<Outcome> games;
  // In field order: played, won, current streak, longest streak, fewest turns to a win. Zero turns
  // stands for no win yet.
  LevelRecord expected;
};

// In the row with a longer streak after a loss, the streak runs 1, 0, 1, 2, 3. The quickest win is
// 5, not 4, because the game of 4 turns was lost.
TEST(HallOfFameCount, GamesInARowGiveTheirCountsStreaksAndQuickestWin) {
  const CountCase cases[] = {
      {"nothing played", {}, {}},
      {"one loss", {{false, 9}}, {1, 0, 0, 0, 0}},
      {"one win", {{true, 7}}, {1, 1, 1, 1, 7}},
      {"a loss ends the streak", {{true, 7}, {true, 8}, {false, 5}}, {3, 2, 0, 2, 7}},
      {"a longer streak after a loss",
       {{true, 9}, {false, 4}, {true, 6}, {true, 8}, {true, 5}},
       {5, 4, 3, 3, 5}},
      {"the longest streak stays after a shorter one",
       {{true, 6}, {true, 6}, {true, 6}, {false, 3}, {true, 4}},
       {5, 4, 1, 3, 4}},
      {"a quick loss is no quickest win", {{true, 10}, {false, 2}}, {2, 1, 0, 1, 10}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    HallOfFame hall;
    for (const Outcome& game : c.games) hall.count({3, game.won, game.turns});
    EXPECT_EQ(hall.record(3), c.expected);
    EXPECT_TRUE(is_consistent(hall.record(3)));
    // A single loss is enough to make any_played() true; no win is needed.
    EXPECT_EQ(hall.any_played(), !c.games.empty());
    for (int other : {1, 2, 4}) EXPECT_EQ(hall.record(other), LevelRecord{}) << other;
  }
}

TEST(HallOfFameCount, EachLevelCountsApartAndResetClearsThemAll) {
  HallOfFame hall;
  hall.count({1, true, 8});
  hall.count({4, false, 12});
  hall.count({4, true, 11});
  hall.count({0, true, 3});  // no such level: not counted
  hall.count({5, true, 3});
  EXPECT_EQ(hall.record(1), (LevelRecord{1, 1, 1, 1, 8}));
  EXPECT_EQ(hall.record(2), LevelRecord{});
  // The loss in 12 turns comes first, so the win in 11 starts a streak of 1 and sets the quickest
  // win.
  EXPECT_EQ(hall.record(4), (LevelRecord{2, 1, 1, 1, 11}));
  hall.reset();
  for (int level = 1; level <= kOpponentChoices; ++level)
    EXPECT_EQ(hall.record(level), LevelRecord{}) << level;
  EXPECT_FALSE(hall.any_played());
}

TEST(HallOfFameCount, CountsStopAtTheLargestBelieved) {
  HallOfFame hall;
  // Setting the record directly puts the four counts at their limit without counting up to it.
  hall.set_record(2, {kMostCounted, kMostCounted, kMostCounted, kMostCounted, 5});
  hall.count({2, true, 4});
  // The counts hold while the quickest win still improves from 5 to 4. Were won to rise after
  // played had stopped, the record would have more wins than games and fail is_consistent().
  EXPECT_EQ(hall.record(2),
            (LevelRecord{kMostCounted, kMostCounted, kMostCounted, kMostCounted, 4}));
  EXPECT_TRUE(is_consistent(hall.record(2)));
}

TEST(HallOfFameCount, WinShareIsTheWonOverThePlayedAndZeroBeforeAnyGame) {
  // With no games there is nothing to divide by: 0.0 over 0.0 would be NaN, which compares unequal
  // to everything and would fail here.
  EXPECT_EQ(win_share({}), 0.0);
  EXPECT_DOUBLE_EQ(win_share({4, 3, 0, 2, 7}), 0.75);
  EXPECT_DOUBLE_EQ(win_share({3, 0, 0, 0, 0}), 0.0);
}

// The rows bear out one chain: the streak lies within the longest streak, that within the wins,
// those within the games played, and those within kMostCounted, none below zero. The fewest turns
// are above zero exactly when there is a win.
TEST(HallOfFameConsistency, RecordsThatNoGamesCouldGiveAreRefused) {
  struct Case {
    const char* name;
    LevelRecord record;
    bool consistent;
  };
  const Case cases[] = {
      {"nothing played", {}, true},
      {"losses only", {5, 0, 0, 0, 0}, true},
      {"a win and a loss", {2, 1, 0, 1, 6}, true},
      {"negative played", {-1, 0, 0, 0, 0}, false},
      {"negative won", {3, -1, 0, 0, 0}, false},
      {"won more than played", {3, 4, 1, 4, 5}, false},
      {"streak longer than the longest", {5, 4, 3, 2, 5}, false},
      {"longest streak longer than the wins", {5, 2, 0, 3, 5}, false},
      {"a win without a quickest win", {1, 1, 1, 1, 0}, false},
      {"a quickest win without a win", {1, 0, 0, 0, 4}, false},
      {"a longest streak without a win", {1, 0, 0, 1, 0}, false},
      {"negative turns", {1, 1, 1, 1, -3}, false},
      {"past the largest believed", {kMostCounted + 1, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_consistent(c.record), c.consistent) << c.name;
}

TEST(GameWatch, AGameCountsWhenItHasAWinnerOrIsLeftAfterItsFirstSet) {
  struct Case {
    const char* name;
    bool dealt;
    int turns;
    enum { winner_is_person, winner_is_computer, left_after_a_set, left_before_a_set } end;
    std::optional<FinishedGame> expected;
  };
  const Case cases[] = {
      {"won", true, 6, Case::winner_is_person, FinishedGame{2, true, 6}},
      {"lost", true, 9, Case::winner_is_computer, FinishedGame{2, false, 9}},
      {"left after a set", true, 3, Case::left_after_a_set, FinishedGame{2, false, 3}},
      {"left before any set", true, 0, Case::left_before_a_set, std::nullopt},
      {"no game dealt, a winner", false, 0, Case::winner_is_person, std::nullopt},
      {"no game dealt, left", false, 0, Case::left_after_a_set, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWatch watch;
    if (c.dealt) watch.dealt(2);
    for (int t = 0; t < c.turns; ++t) watch.person_to_move();
    std::optional<FinishedGame> got;
    switch (c.end) {
      case Case::winner_is_person:
        got = watch.ended(true);
        break;
      case Case::winner_is_computer:
        got = watch.ended(false);
        break;
      case Case::left_after_a_set:
        got = watch.left(true);
        break;
      case Case::left_before_a_set:
        got = watch.left(false);
        break;
    }
    // Stops here on a mismatch, since the lines below read both optionals.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(got->level, c.expected->level);
      EXPECT_EQ(got->won, c.expected->won);
      EXPECT_EQ(got->turns, c.expected->turns);
    }
    // A game counts once: after its end nothing more is told.
    EXPECT_FALSE(watch.ended(true).has_value());
    EXPECT_FALSE(watch.left(true).has_value());
  }
}

TEST(GameWatch, ANewDealStartsTheTurnsAgain) {
  GameWatch watch;
  watch.dealt(1);
  for (int t = 0; t < 5; ++t) watch.person_to_move();
  // Dealing again drops the unfinished game with its 5 turns, so the next turn is the first and
  // not the sixth.
  watch.dealt(4);
  watch.person_to_move();
  const auto game = watch.ended(true);
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(game->level, 4);
  EXPECT_EQ(game->turns, 1);
}

}  // namespace
}  // namespace quillmoor
