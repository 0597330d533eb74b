// One computer seat's turn: the analysis of its hand into candidate sets and
// the one move it makes from them. The object lives for one turn.
#pragma once

#include <optional>

#include "card.h"
#include "rules.h"

namespace quillmoor {

class Game;

struct AnalysisRecord {
  OneBased<std::int32_t, kKindCount> set_count;
  // cand_sets[k][c][j]: card j of the c-th candidate set of kind k.
  OneBased<OneBased<OneBased<TCard, kMaxSetSize>, kSlots>, kKindCount> cand_sets;
  OneBased<TCard, kSlots> work_cards;
  OneBased<TCard, kMaxSetSize> chosen_set;
  std::int32_t chosen_kind = no_kind;
  bool next_has_one = false;
  bool opponent_near_out = false;
};

class ComputerTurn {
 public:
  ComputerTurn(Game& game, int seat) : game_(game), seat_(seat) {}

  // The whole turn: analyse() then move().
  void run();
  // Clears the counts, sets the play buttons and analyses as far as the
  // position asks.
  void analyse();
  // Opens, leads or follows (or passes) from the analysis.
  void move();

  const AnalysisRecord& record() const { return r_; }

  void clear_set_counts();
  void clear_group_counts();
  void find_sets(int kind);
  void remove_from_singles(int n);
  void remove_grouped_cards();
  void hold_high_singles();
  void choose_set_with(const TCard& card);
  void play_opening();
  void play_lead();
  void play_follow();
  void play_chosen_set();

 private:
  void full_analysis();
  // The seat's level; anything but 2 or 3 plays as level 1.
  int level() const;
  bool other_seat_has_played_more_than(int count) const;
  int max_group_value() const;
  TCard& single_entry(int i) { return r_.cand_sets[single][i][1]; }

  void find_singles();
  void find_groups(int size);
  void join_groups(int kind);
  std::optional<TCard> fifth_card_for(int i, const CardSet& four);
  void find_flushes();
  void find_straights();

  // Takes into chosen_set the first candidate of the kind whose card at
  // position p beats the table's card there.
  bool choose_first_beating(int kind, int p);
  bool choose_first_beating_flush();
  void pass();

  Game& game_;
  int seat_;
  AnalysisRecord r_;
};

}  // namespace quillmoor
