// The rule check of the human's sets, the end of a game, the turn order and
// the invariants of a game in progress.
#include "game.h"

#include <algorithm>
#include <array>

#include "rules.h"

namespace quillmoor {

Game::Game(GameDisplay& display, RandomSource& random, GameOptions options)
    : display_(display), random_(random), options_(options) {}

PlayButtons Game::play_buttons() const {
  // The range check keeps players from being indexed outside 1..kSeats. A person with control has
  // no set to beat and must lead, so the first flag is then off.
  if (s_.cur_player < 1 || s_.cur_player > kSeats) return {};
  if (s_.players[s_.cur_player].is_human) return {!s_.has_control(), true, false};
  return {false, false, true};
}

bool Game::check_human_play() {
  const int n = s_.sel_count;
  if (n >= 2) {
    // sort_cards works on sort_buf alone, so the set goes there and back. From here sel[1] is the
    // lowest card chosen, which the opening test below relies on.
    for (int i = 1; i <= n; ++i) s_.sort_buf[i] = s_.sel[i];
    sort_cards(n);
    for (int i = 1; i <= n; ++i) s_.sel[i] = s_.sort_buf[i];
  }

  const Kind kind = recognise_kind(s_.sel, n);
  const bool control = s_.has_control();
  bool legal =
      kind != no_kind && (control || beats_table(kind, s_.sel, s_.table_kind, s_.table_set));
  bool not_highest = false;

  // Against a seat about to go out, a single must be the player's highest card.
  if (legal && kind == single && s_.players[s_.next_player()].num_played == kSlots - 1) {
    const TCard& highest = s_.players[s_.cur_player].cards[find_largest_card(s_.cur_player)];
    if (!same_card(highest, s_.sel[1])) {
      legal = false;
      not_highest = true;
    }
  }
  // The opening set must hold the lowest card of the deck.
  if (s_.pile_count == 0 && !is_lowest_card(s_.sel[1])) legal = false;

  if (!legal) {
    // The reason has to be worked out before sel is overwritten below, as why_refused reads the
    // refused cards from it.
    refuse(not_highest ? Notice::What::highest_card_not_played : Notice::What::play_refused,
           why_refused(kind, control));
    // The centre is drawn from sel: show the set to beat again.
    if (s_.pile_count > 0) s_.sel = s_.table_set;
    return false;
  }
  lay_set(kind, s_.sel, Mover::person);
  return true;
}

void Game::refuse(Notice::What what, const Refusal& refusal) {
  // The reason is held only while show_message runs, so a display that wants it must read it
  // within that call.
  refusal_ = refusal;
  display_.show_message({what});
  refusal_ = {};
}

// The first rule that the set in sel[1..sel_count] breaks.
Refusal Game::why_refused(Kind kind, bool control) const {
  Refusal why{.kind = kind, .table_kind = s_.table_kind, .table_set = s_.table_set};
  if (s_.sel_count == 0) {
    why.reason = RefusalReason::no_card;
  } else if (kind == no_kind) {
    why.reason = RefusalReason::not_a_set;
  } else if (s_.pile_count == 0 && !is_lowest_card(s_.sel[1])) {
    why.reason = RefusalReason::lowest_card_missing;
    why.card = make_card(kLowestValue, 1);
  } else if (!control && !beats_table(kind, s_.sel, s_.table_kind, s_.table_set)) {
    // Kinds from straight upward can be laid on one another, so a straight that fails against a
    // flush gets its own reason, while a pair against a single is the wrong kind. This leans on
    // the order of the Kind values.
    if (kind == s_.table_kind)
      why.reason = RefusalReason::does_not_beat;
    else if (kind >= straight && s_.table_kind >= straight)
      why.reason = RefusalReason::five_cards_do_not_beat;
    else
      why.reason = RefusalReason::wrong_kind;
  } else {
    // Reached by elimination: the cards form a set, meet the opening rule and beat the table where
    // they must, so the rule on singles is the one left.
    why.reason = RefusalReason::single_not_highest;
    why.seat = s_.next_player();
    why.card = s_.players[s_.cur_player].cards[find_largest_card(s_.cur_player)];
  }
  return why;
}

// Indexed from the source: reading the copy at once would wait for the
// copy's stores to land.
void Game::load_position(const GameState& position) {
  // hands_ is a second form of the cards in players, so the two are replaced together;
  // consistency_error reports any difference.
  hands_.rebuild(position.players);
  s_ = position;
}

void Game::check_for_win(Seat seat) {
  if (s_.players[seat].num_played != kSlots) return;
  display_.show_message({Notice::What::win, s_.cur_player});
  display_.hide_table();
  // cur_player is left as it is: the Expert's playout reads it after the game has ended to tell
  // who won.
  s_.game_mode = GameMode::title;
  display_.update_menus();
}

void Game::set_seat_area(Seat seat, TRect area, bool horizontal) {
  s_.players[seat].area = area;
  s_.players[seat].horizontal = horizontal;
}

void Game::toggle_cheat_mode() {
  for (TPlayer& p : s_.players)
    if (!p.is_human) p.painted = false;
  s_.cheat_mode = !s_.cheat_mode;
}

// Returns a text for the first broken rule found, or an empty string when all the checks hold.
std::string Game::consistency_error() const {
  if (s_.cur_player < 1 || s_.cur_player > kSeats) return "cur_player is not a seat";
  if (s_.pass_count < 0 || s_.pass_count > kControlPassCount) return "pass_count is not 0..3";

  std::array<int, kDeckSize> seen{};  // by card code
  int played = 0;
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    const TPlayer& p = s_.players[seat];
    const int gone = static_cast<int>(std::count(p.gone.begin(), p.gone.end(), true));
    if (gone != p.num_played)
      return "seat " + std::to_string(seat) + ": num_played differs from its gone flags";
    played += gone;
    for (int j = 1; j <= kSlots; ++j)
      if (p.gone[j] && p.cards[j].selected)
        return "seat " + std::to_string(seat) + " has a played card picked";
    for (const TCard& c : p.cards) {
      // This test must come before the count, since the code of a card that is not real could
      // index outside seen.
      if (!is_real_card(c)) return "seat " + std::to_string(seat) + " holds no real card";
      ++seen[static_cast<std::size_t>(card_code(c))];
    }
  }
  // A seat has at most 13 gone cards, so passing this test also limits pile_count to 52 and keeps
  // the pile loop below in range.
  if (played != s_.pile_count) return "pile_count differs from the cards played";
  for (const int times : seen)
    if (times != 1) return "the hands do not hold every card of the deck once";
  for (int k = 1; k <= s_.pile_count; ++k) {
    bool found_gone = false;
    for (const TPlayer& p : s_.players)
      for (int j = 1; j <= kSlots; ++j)
        if (p.gone[j] && same_card(p.cards[j], s_.pile[k])) found_gone = true;
    if (!found_gone) return "the pile holds a card that was not played";
  }
  // An index built afresh from the hands reveals a move that changed one and not the other.
  HandIndex indexed;
  indexed.rebuild(s_.players);
  if (indexed != hands_) return "the hand index is not that of the hands";
  return "";
}

}  // namespace quillmoor
