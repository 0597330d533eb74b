// One computer seat's turn: the analysis of its hand into candidate sets and
// the one move it makes from them. The object lives for one turn; its
// analysis record is the game's scratch record, cleared of every count and
// choice as the turn begins (one turn at a time per game).
#pragma once

#include "analysis_record.h"
#include "card.h"
#include "rules.h"

namespace quillmoor {

class Game;

class ComputerTurn {
 public:
  ComputerTurn(Game& game, int seat);

  // The whole turn: analyse() then move().
  void run();
  // Clears the counts, sets the play buttons and analyses as far as the
  // position asks.
  void analyse();
  // Opens, leads or follows (or passes) from the analysis.
  void move();

  const AnalysisRecord& record() const { return r_; }

  void choose_set_with(const TCard& card);
  void play_opening();
  void play_lead();
  void play_follow();
  void play_chosen_set();

 private:
  // The analysis works on the singles list as a bit set of card codes and
  // writes each candidate set into the record as it forms it; the singles
  // row is written last, from what is left.
  void clear_set_counts();
  void clear_group_counts();
  void find_singles();
  void remove_from_singles(CardBits cards) { singles_ &= ~cards; }
  void remove_grouped_cards();
  void hold_high_singles();
  void write_singles_row();

  void full_analysis();
  // The seat's level; anything but 2 or 3 plays as level 1.
  int level() const;
  bool other_seat_has_played_more_than(int count) const;
  int max_group_value() const;
  // The seat's own record of the card, as its hand holds it.
  const TCard& hand_card(int code) const;

  void find_groups();
  void join_groups(int kind);
  void find_flushes();
  void find_straights();

  // Takes into chosen_set the first candidate of the kind whose card at
  // position p beats the table's card there.
  bool choose_first_beating(int kind, int p);
  bool choose_first_beating_flush();
  void pass();

  Game& game_;
  int seat_;
  AnalysisRecord& r_;
  CardBits singles_ = 0;
  // The values the groupings may use this turn, as the cards of those values.
  CardBits groupable_ = 0;
  // The cards of the pairs, triples and fours found since the group counts
  // were last cleared.
  CardBits grouped_ = 0;
};

}  // namespace quillmoor
