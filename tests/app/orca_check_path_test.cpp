// The game that the Orca check (orca_check.py) plays in the seeded window,
// played here by the same keys in the same window, under offscreen, with the
// same seed. The check decides each key from what Orca speaks; this decides
// it from the state that the speech tells. A box is answered at once here,
// so the Return with which the check closes one has no key here.
#include <sstream>

#include "seeded_window.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// How the check's game went.
struct CheckGame {
  // Where the check could not go on as it does; empty when the game ran to
  // its winner.
  std::string broke_off;
  // A computer seat held one card as a turn of the human's began, which the
  // card the focus lands on then says.
  bool one_card_at_a_turn = false;
  Kind own_set = no_kind;  // the human's set before T and cheat mode
  int singles_for_no_pass = 0;
  Seat winner = 0;
  int keys = 0;
};

// What the check needs of its game, besides its running to a winner: a
// computer seat heard at one card, the own set picked card by card, and the
// branch of a single where P is refused; at most kMostKeys keys, so that it
// stays well under two minutes.
constexpr int kMostKeys = 100;

bool suits_the_check(const CheckGame& game) {
  return game.broke_off.empty() && game.winner != 0 && game.one_card_at_a_turn &&
         set_size(game.own_set) >= 2 && game.singles_for_no_pass > 0 && game.keys <= kMostKeys;
}

std::string told(const CheckGame& game) {
  std::ostringstream out;
  out << (game.broke_off.empty() ? "ran to its winner, seat " + std::to_string(game.winner)
                                 : "broke off: " + game.broke_off)
      << "; a seat at one card at a turn: " << game.one_card_at_a_turn << "; own set of kind "
      << game.own_set << "; singles for no pass " << game.singles_for_no_pass << "; keys "
      << game.keys;
  return out.str();
}

class OrcaCheckPathTest : public WindowTest {
 protected:
  CheckGame play(std::uint64_t seed);

 private:
  void key(Qt::Key key) {
    ++game_.keys;
    press(key);
  }
  bool humans_turn() const { return window->game().human_to_move(); }
  int held(Seat seat) const { return kSlots - state().players[seat].num_played; }
  void note_turn() {
    if (!humans_turn()) return;
    for (Seat seat = 1; seat <= kSeats; ++seat)
      if (seat != kHumanSeat && held(seat) == 1) game_.one_card_at_a_turn = true;
  }
  // C until the human's turn, at most as often as the check presses it.
  void continue_to_the_turn(int presses) {
    for (int i = 0; i < presses && state().in_play() && !humans_turn(); ++i) key(Qt::Key_C);
    note_turn();
  }
  // Enter on the picked cards: true when they were laid.
  bool play_picked() {
    const int before = state().pile_count;
    key(Qt::Key_Return);
    return state().pile_count > before;
  }
  // Each run of `size` neighbouring held cards from the lowest, picked from
  // Home by Right and Space, until one is laid.
  bool lay_run(int size) {
    for (int first = 0; first + size <= kSlots; ++first) {
      key(Qt::Key_Home);
      for (int i = 0; i < first; ++i) key(Qt::Key_Right);
      for (int picked = 0; picked < size; ++picked) {
        if (picked > 0) key(Qt::Key_Right);
        key(Qt::Key_Space);
      }
      if (play_picked()) return true;
    }
    return false;
  }
  // The lowest single, or the highest when the lowest is refused.
  bool lay_single() {
    for (Qt::Key end : {Qt::Key_Home, Qt::Key_End}) {
      key(end);
      key(Qt::Key_Space);
      if (play_picked()) return true;
    }
    return false;
  }
  CheckGame broken(std::string why) {
    game_.broke_off = std::move(why);
    return game_;
  }

  CheckGame game_;
};

CheckGame OrcaCheckPathTest::play(std::uint64_t seed) {
  window.reset();
  game_ = {};
  open_window(seed);
  key(Qt::Key_Return);
  continue_to_the_turn(4);
  if (!humans_turn()) return broken("the human's turn did not come after four C");
  // A card picked, left and come back to, the picks cleared and an empty
  // Play refused: nothing moves.
  const GameState before = state();
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_Escape, Qt::Key_Return})
    key(k);
  if (!(state() == before)) return broken("the picks and the empty Play moved the game");
  // The own set: a single with control, else as many cards as the set to
  // beat holds; a pass on a five-card set or when no run is laid, and C to
  // the next turn.
  for (int turn = 0; turn < 4 && game_.own_set == no_kind; ++turn) {
    const Kind to_beat = state().table_kind;
    const int size = state().has_control() ? 1 : to_beat <= four ? set_size(to_beat) : 0;
    if (size > 0 && lay_run(size)) {
      game_.own_set = state().table_kind;
      break;
    }
    key(Qt::Key_P);
    if (humans_turn()) return broken("a pass was refused before the own set was laid");
    continue_to_the_turn(4);
    if (!state().in_play()) return broken("the game ended before the own set was laid");
  }
  if (game_.own_set == no_kind) return broken("no own set was laid in four turns");
  if (!state().in_play()) return broken("the game ended with the own set");
  // T and cheat mode on and off move nothing. Then to the end: C on a
  // computer seat's turn, P on the human's, and a single when P is refused.
  while (state().in_play() && game_.keys < 10 * kMostKeys) {
    if (!humans_turn()) {
      key(Qt::Key_C);
      note_turn();
      continue;
    }
    key(Qt::Key_P);
    if (humans_turn()) {
      if (!lay_single()) return broken("the human could neither pass nor lay a single");
      ++game_.singles_for_no_pass;
    }
    note_turn();
  }
  if (state().in_play()) return broken("the game did not end");
  for (Seat seat = 1; seat <= kSeats; ++seat)
    if (held(seat) == 0) game_.winner = seat;
  return game_;
}

// When a change of the game or of the window changes this game, the seed
// has to be chosen again: the failure names the first seed that suits.
TEST_F(OrcaCheckPathTest, TheSeededWindowsGameGivesTheCheckAllItListensFor) {
  const CheckGame game = play(kSeededWindowSeed);
  if (suits_the_check(game)) {
    expect_title_screen_with_winner();
    return;
  }
  std::uint64_t suits = 0;
  for (std::uint64_t seed = 1; seed <= 1000 && suits == 0; ++seed)
    if (suits_the_check(play(seed))) suits = seed;
  ADD_FAILURE() << "seed " << kSeededWindowSeed << ": " << told(game)
                << "; the first seed that suits the check is "
                << (suits != 0 ? std::to_string(suits) : "none below 1001");
}

}  // namespace
}  // namespace quillmoor::testing
