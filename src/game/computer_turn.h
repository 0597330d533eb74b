// One computer seat's turn: the analysis of its hand into candidate sets and
// the one move it makes from them. The object lives for one turn. It reads
// the game through Game::state() and Game::hands() and makes its move
// through the game's moves; its analysis record is handed in, the seat's own
// record that the game keeps (Game::computer_turn), whose choice is cleared
// as the turn begins. Its candidate sets are formed anew only when the inputs of the
// analysis differ from those they were formed from: the turn after a pass,
// say, finds them standing.
#pragma once

#include "analysis_record.h"
#include "card.h"
#include "game_state.h"
#include "rules.h"

namespace quillmoor {

class Game;

class ComputerTurn {
 public:
  // The turn of `seat`, the seat to move in `game`, worked in `record`.
  ComputerTurn(Game& game, AnalysisRecord& record, Seat seat);

  // The whole turn: analyse() then move().
  void run();
  // Sets the play buttons and analyses as far as the position asks.
  void analyse();
  // analyse() as if the seat's record held no sets yet, as in a turn after
  // its hand changed: the analysis itself, to measure it.
  void analyse_afresh();
  // Opens, leads or follows (or passes) from the analysis that analyse() made.
  void move();

  const AnalysisRecord& record() const { return r_; }

  void choose_set_with(const TCard& card);

 private:
  // The moves, each choosing from the candidate sets and making its move
  // through the game.
  void play_opening();
  void play_lead();
  void play_follow();
  void play_chosen_set();

  // The analysis works on the singles list as a bit set of card codes and
  // writes each candidate set into the record as it forms it; the singles
  // row is written last, from what is left.
  void clear_set_counts();
  void clear_group_counts();
  void remove_from_singles(CardBits cards) { singles_ &= ~cards; }
  void remove_grouped_cards();
  void hold_high_singles(HoldHigh rule);
  void write_singles_row();

  // What the analysis reads in this position; notes next_has_one and
  // opponent_near_out on the way.
  AnalysisInputs inputs();
  // Forms the candidate sets from the inputs alone.
  void analyse_inputs(const AnalysisInputs& in);
  void full_analysis(const AnalysisInputs& in);
  // The seat's strategy; anything but 2 or 3 plays as strategy 1.
  int strategy() const;
  bool other_seat_has_played_more_than(int count) const;
  int max_group_value() const;
  HoldHigh hold_high_rule() const;

  void find_groups();
  void join_groups(Kind kind);
  void find_flushes();
  void find_straights();

  // Takes into chosen_set the first candidate of the kind whose card at
  // position p beats the table's card there.
  bool choose_first_beating(Kind kind, int p);
  bool choose_first_beating_flush();

  const GameState& state() const;

  // Written only through its moves.
  Game& game_;
  Seat seat_;
  AnalysisRecord& r_;
  // The most cards any other seat has played; the turn does not change it.
  int most_played_by_others_;
  CardBits singles_ = 0;
  // The values the groupings may use this turn, as the cards of those values.
  CardBits groupable_ = 0;
  // The cards of the pairs, triples and fours found since the group counts
  // were last cleared.
  CardBits grouped_ = 0;
};

}  // namespace quillmoor
