// The moves that lay a set and pass for the seat to move; hand_on, which
// hands the turn on, is one line in game.h.
#include "game.h"

namespace quillmoor {

// A computer seat's play is drawn before its counters are final: a follow
// has reset pass_count, a lead still has control, and only the opening
// keeps the start log while it is drawn. Once the counters are reset,
// table_led alone tells a lead from a follow.
template <class LayCards>
void Game::play_set(Kind kind, Mover mover, const LayCards& lay_cards) {
  assert(kind != no_kind);
  const Seat seat = s_.cur_player;
  s_.table_led = s_.has_control();
  if (mover == Mover::person) {
    s_.pass_count = 0;
  } else if (s_.pile_count > 0) {
    if (!s_.has_control()) s_.pass_count = 0;
    s_.pass_log.clear();
  }
  s_.table_kind = kind;
  lay_cards(seat, set_size(kind));
  s_.players[seat].num_played += set_size(kind);
  if (mover == Mover::computer) display_.update_play_screen(seat, 0);
  check_for_win(seat);
  // The person's winning play ends the command: the passes before it stay logged.
  if (mover == Mover::person && !s_.in_play()) return;
  s_.pass_count = 0;
  s_.pass_log.clear();
}

void Game::lay_set(Kind kind, const CardSet& cards, Mover mover) {
  play_set(kind, mover, [&](Seat seat, int n) {
    for (int i = 1; i <= n; ++i) lay_card(seat, i, cards[i]);
  });
}

void Game::lay_set(Kind kind, const CodeSet& codes, Mover mover) {
  play_set(kind, mover, [&](Seat seat, int n) {
    const TPlayer& p = s_.players[seat];
    for (int i = 1; i <= n; ++i) lay_card(seat, i, p.cards[hands_.slot_of(codes[i])]);
  });
}

// One card after another: a card's place in the pile, sel and table_set and
// its gone flag depend on no other card of the set. The card may be sel[i]
// itself, which then keeps its value.
void Game::lay_card(Seat seat, int i, const TCard& card) {
  assert(is_real_card(card));
  s_.pile[++s_.pile_count] = card;
  s_.sel[i] = card;
  s_.table_set[i] = card;
  const int code = card_code(card);
  if (!hands_.in_hand_of(seat, code)) return;
  s_.players[seat].gone[hands_.slot_of(code)] = true;
  hands_.take(seat, code);
}

// A computer seat's pass is drawn logged but not yet counted.
void Game::pass(Mover mover) {
  assert(!s_.has_control());
  const Seat seat = s_.cur_player;
  s_.pass_log += seat_digit(seat);
  if (mover == Mover::computer) display_.update_play_screen(seat, 0);
  ++s_.pass_count;
}

}  // namespace quillmoor
