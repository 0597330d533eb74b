// The Hall of Fame: for each choice of opponents, the games the person has
// played and won, the winning streaks and the fewest turns a win took. Plain
// bookkeeping without Qt; the window shows it and keeps it in its settings.
#pragma once

#include <array>
#include <optional>

namespace quillmoor {

// The choices of Options > Opponents: levels 1 to 3 and the Expert, level 4.
inline constexpr int kOpponentChoices = 4;
// A count past this is not believed: a file that says so was not written by
// us, and counting on from it could overflow.
inline constexpr int kMostCounted = 1'000'000'000;

struct LevelRecord {
  int played = 0;
  int won = 0;
  int streak = 0;          // the wins since the last loss
  int longest_streak = 0;  // the most wins in a row
  int fewest_turns = 0;    // the person's own turns in the quickest win; 0 before a win
  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

// The counts could have come from whole games: none negative or past
// kMostCounted, no more won than played, no streak longer than the wins, and
// a quickest win exactly when there was a win.
bool is_consistent(const LevelRecord& record);
// The share of the games played that were won, 0 to 1; 0 before any game.
double win_share(const LevelRecord& record);

// How one game counts: the opponents' level, and the person's turns.
struct FinishedGame {
  int level = 1;
  bool won = false;
  int turns = 0;
};

class HallOfFame {
 public:
  // Levels 1 to kOpponentChoices.
  static bool is_level(int level) { return level >= 1 && level <= kOpponentChoices; }
  const LevelRecord& record(int level) const { return records_[index(level)]; }
  void set_record(int level, const LevelRecord& record) { records_[index(level)] = record; }
  // A game of any other level is not counted.
  void count(const FinishedGame& game);
  void reset() { records_ = {}; }
  bool any_played() const;

 private:
  static std::size_t index(int level) { return static_cast<std::size_t>(level - 1); }
  std::array<LevelRecord, kOpponentChoices> records_{};
};

// Follows the game under way from its deal and tells how it counts once it is
// over: won or lost when it ends with a winner, lost when it is left after
// any set was laid, and not at all when it is left before.
class GameWatch {
 public:
  void dealt(int level) {
    level_ = level;
    turns_ = 0;
  }
  // The turn has come to the person: one of its turns, which it takes
  // unless the game is left.
  void person_to_move() { ++turns_; }
  // The game has a winner; nullopt when no game was being followed.
  std::optional<FinishedGame> ended(bool person_won);
  // The game is left unfinished.
  std::optional<FinishedGame> left(bool any_set_laid);

 private:
  std::optional<int> level_;
  int turns_ = 0;
};

}  // namespace quillmoor
