// Start Play and the commands of the table: card clicks, Play, Pass, Continue.
#include "computer_turn.h"
#include "expert.h"
#include "game.h"

namespace quillmoor {

void Game::start_play() {
  s_.game_mode = GameMode::playing;
  display_.update_menus();
  init_deck();
  shuffle_deck();
  deal_deck();
  seat_players();
  display_.init_areas();
  calc_card_areas(0);
  display_.place_centre_images();
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    display_.show_seat_labels(seat);
    s_.players[seat].painted = false;
  }
  open_game();
  for (Seat seat = 1; seat <= kSeats; ++seat) display_.update_play_screen(seat, 0);
  display_.update_playmenu();
  if (!s_.players[s_.cur_player].is_human) computer_play(s_.cur_player);
}

// Before the table is laid out: the layout reads which seat is the person's.
void Game::seat_players() {
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    TPlayer& p = s_.players[seat];
    p.is_human = seat == options_.human_seat;
    p.strategy = options_.strategies[static_cast<std::size_t>(seat - 1)];
  }
}

void Game::open_game() {
  get_starter();
  s_.pass_count = kControlPassCount;
  s_.pile_count = 0;
  s_.table_led = false;
  s_.pass_log = std::string(kGameStartLog);
}

bool Game::human_to_move() const {
  return s_.in_play() && s_.cur_player >= 1 && s_.cur_player <= kSeats &&
         s_.players[s_.cur_player].is_human;
}

void Game::on_card_click(int tag) {
  if (tag < 1 || tag > kDeckSize || !human_to_move()) return;
  Seat seat = 0;
  for (int rest = tag; rest > 0; rest -= kSlots) ++seat;
  const Slot slot = tag - kSlots * (seat - 1);
  // Only a card that the seat to move still holds can be picked: a played
  // card's image is hidden, but a click or a reader's action can still name
  // it, and picking it would lay it a second time.
  if (seat != s_.cur_player || s_.players[seat].gone[slot]) return;
  TCard& card = s_.players[seat].cards[slot];
  card.selected = !card.selected;
  display_.update_play_screen(s_.cur_player, slot);
}

void Game::unpick_all() {
  if (!human_to_move()) return;
  const TPlayer& human = s_.players[s_.cur_player];
  bool any = false;
  for (const TCard& card : human.cards) any = any || card.selected;
  if (!any) return;
  reset_selected(s_.cur_player);
  display_.update_play_screen(s_.cur_player, 0);
}

void Game::pick_exactly(Kind kind, const CodeSet& codes) {
  if (!human_to_move()) return;
  const Seat seat = s_.cur_player;
  CardBits wanted = 0;
  for (int i = 1; i <= set_size(kind); ++i) wanted |= card_bit(codes[i]);
  wanted &= hands_.held(seat);
  bool changed = false;
  for (TCard& card : s_.players[seat].cards) {
    const bool pick = (wanted & card_bit(card_code(card))) != 0;
    changed = changed || card.selected != pick;
    card.selected = pick;
  }
  if (changed) display_.update_play_screen(seat, 0);
}

void Game::reset_selected(Seat seat) {
  for (TCard& card : s_.players[seat].cards) card.selected = false;
}

Slot Game::find_largest_card(Seat seat) const {
  const TPlayer& p = s_.players[seat];
  for (Slot slot = kSlots; slot >= 1; --slot)
    if (!p.gone[slot]) return slot;
  return 0;
}

bool Game::human_play() {
  if (!human_to_move()) return false;
  const Seat seat = s_.cur_player;
  TPlayer& p = s_.players[seat];

  int selected = 0;
  for (const TCard& card : p.cards) selected += card.selected ? 1 : 0;
  // sel holds five cards; a larger selection is refused before it is copied.
  if (selected > kMaxSetSize) {
    reset_selected(seat);
    refuse(Notice::What::play_refused, {.reason = RefusalReason::too_many_cards});
    display_.update_play_screen(seat, 0);
    return false;
  }

  s_.sel_count = 0;
  for (Slot slot = 1; slot <= kSlots; ++slot)
    if (p.cards[slot].selected) s_.sel[++s_.sel_count] = p.cards[slot];
  reset_selected(seat);

  const bool accepted = check_human_play();
  // A winning play ends the command: the title screen is already up.
  if (!s_.in_play()) return accepted;
  if (accepted) hand_on();
  display_.update_play_screen(seat, 0);
  return accepted;
}

void Game::play_selected() {
  if (human_play() && s_.in_play() && !s_.players[s_.cur_player].is_human)
    computer_play(s_.cur_player);
}

bool Game::pass_allowed() const {
  const TPlayer& next = s_.players[s_.next_player()];
  // Against a seat about to go out, the human may not pass while holding a
  // single that beats both that seat's last card and the single on the table.
  if (next.num_played == kSlots - 1 && s_.table_kind == single) {
    const TCard& highest = s_.players[s_.cur_player].cards[find_largest_card(s_.cur_player)];
    const TCard& last = next.cards[find_largest_card(s_.next_player())];
    if (beats(highest, last) && beats(highest, s_.table_set[1])) return false;
  }
  return !s_.has_control();
}

Refusal Game::why_no_pass() const {
  if (s_.has_control()) return {.reason = RefusalReason::control_must_lay};
  return {.reason = RefusalReason::highest_single_beats,
          .card = s_.players[s_.cur_player].cards[find_largest_card(s_.cur_player)],
          .seat = s_.next_player()};
}

bool Game::human_pass() {
  if (!human_to_move()) return false;
  const Seat seat = s_.cur_player;
  const bool allowed = pass_allowed();
  reset_selected(seat);
  if (allowed) {
    pass(Mover::person);
    hand_on();
  } else {
    refuse(Notice::What::pass_refused, why_no_pass());
  }
  display_.update_play_screen(seat, 0);
  return allowed;
}

void Game::pass_turn() {
  if (human_pass() && !s_.players[s_.cur_player].is_human) computer_play(s_.cur_player);
}

void Game::continue_turn() {
  if (!s_.in_play() || s_.cur_player < 1 || s_.players[s_.cur_player].is_human) return;
  hand_on();
  if (!s_.players[s_.cur_player].is_human) {
    computer_play(s_.cur_player);
  } else {
    display_.update_play_screen(s_.cur_player, 0);
    display_.update_playmenu();
  }
}

void Game::computer_play(Seat seat) {
  if (s_.players[seat].strategy != kExpertLevel) {
    computer_turn(seat).run();
    return;
  }
  display_.update_playmenu();
  play_expert_move(*this);
}

}  // namespace quillmoor
