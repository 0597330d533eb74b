// The rule check of the human's sets, the end of a game, the turn order and
// the invariants of a game in progress.
#include "game.h"

#include <algorithm>
#include <array>

#include "rules.h"
#include "table_words.h"
#include "texts.h"

namespace quillmoor {

Game::Game(GameDisplay& display, RandomSource& random, GameOptions options)
    : display_(display), random_(random), options_(options) {}

PlayButtons Game::play_buttons() const {
  if (s_.cur_player < 1 || s_.cur_player > kSeats) return {};
  if (s_.players[s_.cur_player].is_human) return {!s_.has_control(), true, false};
  return {false, false, true};
}

bool Game::check_human_play() {
  const int n = s_.sel_count;
  if (n >= 2) {
    for (int i = 1; i <= n; ++i) s_.sort_buf[i] = s_.sel[i];
    sort_cards(n);
    for (int i = 1; i <= n; ++i) s_.sel[i] = s_.sort_buf[i];
  }

  const Kind kind = recognise_kind(s_.sel, n);
  const bool control = s_.has_control();
  bool legal =
      kind != no_kind && (control || beats_table(kind, s_.sel, s_.table_kind, s_.table_set));
  std::string reason;

  // Against a seat about to go out, a single must be the player's highest card.
  if (legal && kind == single && s_.players[s_.next_player()].num_played == kSlots - 1) {
    const TCard& highest = s_.players[s_.cur_player].cards[find_largest_card(s_.cur_player)];
    if (!same_card(highest, s_.sel[1])) {
      legal = false;
      reason = texts::kNotHighestCard;
    }
  }
  // The opening set must hold the lowest card of the deck.
  if (s_.pile_count == 0 && !is_lowest_card(s_.sel[1])) legal = false;

  if (!legal) {
    refuse(std::string(texts::kErrorEncountered) + reason, why_refused(kind, control));
    // The centre is drawn from sel: show the set to beat again.
    if (s_.pile_count > 0) s_.sel = s_.table_set;
    return false;
  }
  lay_set(kind, s_.sel, Mover::person);
  return true;
}

void Game::refuse(const std::string& message, std::string reason) {
  refusal_ = std::move(reason);
  display_.show_message(message);
  refusal_.clear();
}

// The first rule that the set in sel[1..sel_count] breaks, in plain words.
std::string Game::why_refused(Kind kind, bool control) const {
  const int n = s_.sel_count;
  if (n == 0) return "No card is picked";
  if (kind == no_kind) return "These cards do not make a set";
  if (s_.pile_count == 0 && !is_lowest_card(s_.sel[1]))
    return "The first set must hold the " + card_name(make_card(kLowestValue, 1));
  if (!control && !beats_table(kind, s_.sel, s_.table_kind, s_.table_set)) {
    if (kind == s_.table_kind) return "It does not beat the " + set_words(kind, s_.table_set);
    if (kind >= straight && s_.table_kind >= straight)
      return "A " + kind_words(kind) + " does not beat a " + kind_words(s_.table_kind);
    return "A " + kind_words(kind) + " cannot be laid on a " + kind_words(s_.table_kind);
  }
  const TCard& highest = s_.players[s_.cur_player].cards[find_largest_card(s_.cur_player)];
  return std::string(texts::kPlayer) + seat_digit(s_.next_player()) +
         " has one card left, so a single must be your highest card, the " + card_name(highest);
}

// Indexed from the source: reading the copy at once would wait for the
// copy's stores to land.
void Game::load_position(const GameState& position) {
  hands_.rebuild(position.players);
  s_ = position;
}

void Game::check_for_win(Seat seat) {
  if (s_.players[seat].num_played != kSlots) return;
  display_.show_message(std::string(texts::kPlayer) + seat_digit(s_.cur_player) +
                        std::string(texts::kWins));
  display_.hide_table();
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
      if (!is_real_card(c)) return "seat " + std::to_string(seat) + " holds no real card";
      ++seen[static_cast<std::size_t>(card_code(c))];
    }
  }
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
  HandIndex indexed;
  indexed.rebuild(s_.players);
  if (indexed != hands_) return "the hand index is not that of the hands";
  return "";
}

}  // namespace quillmoor
