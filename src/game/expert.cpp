// The Expert's search: flat Monte Carlo over deals of the unseen cards, its
// playouts spent by successive halving over the legal moves.
#include "expert.h"

#include <algorithm>
#include <array>

#include "expert_knowledge.h"
#include "expert_moves.h"
#include "null_display.h"

namespace quillmoor {

namespace {

// Playouts per decision, over all moves. A fixed count, not a time, so that
// the move is a function of the knowledge alone.
constexpr int kPlayouts = 3000;
// The seat's own later moves in the playouts: level 1 wins more playouts
// that agree with the game than the other levels do.
constexpr int kOwnPlayoutLevel = 1;
// The other seats' levels are shown nowhere, so the Expert does not read
// them: each deal gives each other seat a level of 1..3 at random, level 1
// to a seat that has shown it, and the passes since the last set keep the
// deals and levels under which every passer would have passed.
constexpr int kComputerPlayerLevels = 3;
// Deals drawn at most for one that the passes agree with, the last then
// kept; and the most drawn again in one search, which bounds its time where
// the passes rule out nearly every deal.
constexpr int kMostRedeals = 100;
constexpr int kMostRedealsPerSearch = 10000;
// A game lays 52 cards and at most three passes follow each set.
constexpr int kMostMovesPerGame = kDeckSize * kSeats;

class Search {
 public:
  explicit Search(const SeatKnowledge& knowledge)
      : k_(knowledge),
        seed_(knowledge_seed(knowledge)),
        shown_level_one_(seats_shown_level_one(knowledge)) {
    write_known_position(k_, kOwnPlayoutLevel, known_);
  }

  // The best of the moves, by successive halving: every round spends an
  // equal share of the playouts on the moves still in, all of them on the
  // same deals, and keeps the better half.
  ExpertMove best(const ExpertMoves& moves) {
    const int n = moves.count;
    int alive = n;
    for (int i = 0; i < n; ++i) {
      in_[static_cast<std::size_t>(i)] = i;
      wins_[static_cast<std::size_t>(i)] = 0;
    }
    int rounds = 0;
    for (int left = n; left > 1; left = (left + 1) / 2) ++rounds;
    std::uint64_t deal = 0;
    while (alive > 1) {
      const int deals = std::max(1, kPlayouts / (alive * rounds));
      for (int d = 0; d < deals; ++d, ++deal) {
        deal_position(deal);
        for (int i = 0; i < alive; ++i) {
          const int m = in_[static_cast<std::size_t>(i)];
          wins_[static_cast<std::size_t>(m)] += play_out(moves.moves[static_cast<std::size_t>(m)]);
        }
      }
      // Every move still in has played the same deals; ties keep their
      // order from the round before, the first round's being the list's.
      // (std::stable_sort would take its buffer from the heap.)
      for (int i = 0; i < alive; ++i)
        place_[static_cast<std::size_t>(in_[static_cast<std::size_t>(i)])] = i;
      std::sort(in_.begin(), in_.begin() + alive, [&](int a, int b) {
        const int wins_a = wins_[static_cast<std::size_t>(a)];
        const int wins_b = wins_[static_cast<std::size_t>(b)];
        if (wins_a != wins_b) return wins_a > wins_b;
        return place_[static_cast<std::size_t>(a)] < place_[static_cast<std::size_t>(b)];
      });
      alive = (alive + 1) / 2;
    }
    return moves.moves[static_cast<std::size_t>(in_[0])];
  }

 private:
  // Deal `deal` of the search: the unseen cards and the other seats' levels.
  void deal_position(std::uint64_t deal) {
    SeededRandom random(mix64(seed_ + deal));
    for (int drawn = 1;; ++drawn) {
      dealt_ = known_;
      deal_unseen(k_, random, dealt_);
      for (Seat seat = 1; seat <= kSeats; ++seat) {
        if (seat == k_.seat) continue;
        const int level = 1 + static_cast<int>(random.below(kComputerPlayerLevels));
        dealt_.players[seat].strategy = shown_level_one_[seat] ? 1 : level;
      }
      if (drawn == kMostRedeals || redeals_left_ == 0 || passes_agree()) return;
      --redeals_left_;
    }
  }

  // Whether each seat that passed since the last set would pass again in
  // the dealt position: nothing it sees has changed since but the count of
  // passes before its own.
  bool passes_agree() {
    for (int j = 0; j < kControlPassCount; ++j) {
      const char digit = k_.pass_log[static_cast<std::size_t>(j)];
      if (digit < seat_digit(1) || digit > seat_digit(kSeats)) continue;
      const Seat seat = digit - seat_digit(0);
      then_ = dealt_;
      then_.cur_player = seat;
      then_.pass_count = j;
      game_.load_position(then_);
      game_.computer_play(seat);
      if (game_.state().pile_count != then_.pile_count) return false;
    }
    return true;
  }

  // The move made in the dealt position, then the game played to its end;
  // a win of the seat scores one.
  int play_out(const ExpertMove& move) {
    game_.load_position(dealt_);
    if (move.kind == no_kind)
      game_.pass(Mover::computer);
    else
      game_.lay_set(move.kind, move.cards, Mover::computer);
    for (int moves = 1; game_.state().in_play() && moves < kMostMovesPerGame; ++moves)
      game_.continue_turn();
    return !game_.state().in_play() && game_.state().cur_player == k_.seat ? 1 : 0;
  }

  const SeatKnowledge& k_;
  std::uint64_t seed_;
  OneBased<bool, kSeats> shown_level_one_;
  int redeals_left_ = kMostRedealsPerSearch;
  GameState known_;
  GameState dealt_;
  GameState then_;  // a passer's turn in the dealt position
  NullDisplay display_;
  // The playouts deal nothing; the game is given a source all the same.
  SeededRandom no_shuffle_{0};
  Game game_{display_, no_shuffle_};
  std::array<int, kMostExpertMoves> in_{};
  std::array<int, kMostExpertMoves> wins_{};
  std::array<int, kMostExpertMoves> place_{};  // a move's place in in_ before a sort
};

}  // namespace

ExpertMove expert_move(const Game& game) {
  assert(game.state().in_play());
  const SeatKnowledge knowledge = seat_knowledge(game);
  ExpertMoves moves;
  legal_moves(knowledge, moves);
  assert(moves.count > 0 && "a seat may always lay or pass");
  if (moves.count == 1) return moves.moves[0];
  // A set of every card still held wins at once: no search can do better,
  // and a hint must not show a slower win in its place.
  for (int i = 0; i < moves.count; ++i) {
    const ExpertMove& move = moves.moves[static_cast<std::size_t>(i)];
    if (move.kind != no_kind && set_size(move.kind) == card_count(knowledge.hand)) return move;
  }
  Search search(knowledge);
  return search.best(moves);
}

void play_expert_move(Game& game) {
  const ExpertMove move = expert_move(game);
  if (move.kind == no_kind)
    game.pass(Mover::computer);
  else
    game.lay_set(move.kind, move.cards, Mover::computer);
}

}  // namespace quillmoor
