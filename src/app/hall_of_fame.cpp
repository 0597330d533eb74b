/*
 * Keeps the counts for each level and turns the course of a game into at most one result.
 * GameWatch holds the level from the deal until the game ends or is left; the FinishedGame it
 * returns is what HallOfFame::count adds to that level's record.
 */
#include "app/hall_of_fame.h"

#include <algorithm>

namespace quillmoor {

namespace {

bool counted(int n) {
  return n >= 0 && n <= kMostCounted;
}

// Stops at kMostCounted, so a full count stays valid for is_consistent.
int one_more(int n) {
  return std::min(n + 1, kMostCounted);
}

}  // namespace

bool is_consistent(const LevelRecord& r) {
  if (!counted(r.played) || !counted(r.won) || !counted(r.streak) || !counted(r.longest_streak) ||
      !counted(r.fewest_turns))
    return false;
  if (r.won > r.played || r.streak > r.longest_streak || r.longest_streak > r.won) return false;
  // These three are zero together: 2 wins with a longest streak of 0 are refused.
  return (r.won == 0) == (r.fewest_turns == 0) && (r.won == 0) == (r.longest_streak == 0);
}

double win_share(const LevelRecord& record) {
  return record.played == 0 ? 0.0 : double(record.won) / record.played;
}

void HallOfFame::count(const FinishedGame& game) {
  if (!is_level(game.level)) return;
  LevelRecord& r = records_[index(game.level)];
  r.played = one_more(r.played);
  if (!game.won) {
    r.streak = 0;
    return;
  }
  r.won = one_more(r.won);
  r.streak = one_more(r.streak);
  r.longest_streak = std::max(r.longest_streak, r.streak);
  // At least 1, because 0 stands for no win yet.
  const int turns = std::clamp(game.turns, 1, kMostCounted);
  r.fewest_turns = r.fewest_turns == 0 ? turns : std::min(r.fewest_turns, turns);
}

bool HallOfFame::any_played() const {
  return std::any_of(records_.begin(), records_.end(),
                     [](const LevelRecord& r) { return r.played > 0; });
}

std::optional<FinishedGame> GameWatch::ended(bool person_won) {
  if (!level_) return std::nullopt;
  const FinishedGame game{*level_, person_won, turns_};
  level_.reset();
  return game;
}

std::optional<FinishedGame> GameWatch::left(bool any_set_laid) {
  if (!level_) return std::nullopt;
  const FinishedGame game{*level_, false, turns_};
  // Cleared even when nothing counts, so a later report of the same game gives nullopt.
  level_.reset();
  if (!any_set_laid) return std::nullopt;
  return game;
}

}  // namespace quillmoor
