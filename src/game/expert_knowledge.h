// What the seat to move can know of a game in play, in one small record: its
// own hand, the cards each seat has laid and the order they were laid in, the
// set on the table, the passes. The Expert reads the game only through this
// record, so its move cannot depend on a card it cannot see.
#pragma once

#include <array>
#include <cstdint>

#include "analysis_record.h"
#include "game.h"
#include "random_source.h"

namespace quillmoor {

struct SeatKnowledge {
  Seat seat = 0;  // the seat to move, whose knowledge this is
  CardBits hand = 0;
  // Every seat's laid cards as card codes: the identity of a card in the
  // middle, never the slot it left, which would tell the ranks of the rest.
  OneBased<CardBits, kSeats> played{};
  std::int32_t pile_count = 0;
  std::array<CardCode, kDeckSize> pile{};  // the laid cards in the order they were laid
  // The set to beat in the order it was laid; none before the opening.
  Kind table_kind = no_kind;
  CodeSet table_set{};
  std::int32_t pass_count = 0;
  std::array<char, kControlPassCount> pass_log{};  // unused places hold 0

  int cards_left(Seat s) const { return kSlots - card_count(played[s]); }
  bool has_control() const { return pass_count == kControlPassCount; }
  Seat next_seat() const { return seat == kSeats ? 1 : seat + 1; }
  // The cards the seat cannot see: those of the other seats still in hand.
  CardBits unseen() const;
};

SeatKnowledge seat_knowledge(const Game& game);

// The seats that have shown they play at level 1: they laid an ace or a two
// in a set of fewer than five cards while they had laid fewer than seven
// cards and no other seat more than seven, when levels 2 and 3 keep those
// cards back. Read off the pile: the cards a seat laid one after another
// without another seat's card between them form its sets.
OneBased<bool, kSeats> seats_shown_level_one(const SeatKnowledge& knowledge);

// A hash of every field, the seed of the search's own generator: the same
// knowledge always searches the same way.
std::uint64_t knowledge_seed(const SeatKnowledge& knowledge);

// The position as the seat sees it, with the other seats' hands still to be
// dealt (deal_unseen): every seat played by the computer player, none by a
// person, so that the game plays on through Continue alone; the seat to move
// at `level`, the others to be given theirs.
void write_known_position(const SeatKnowledge& knowledge, int level, GameState& position);

// Deals the unseen cards to the other seats of `position`, which
// write_known_position wrote, each seat as many as it holds; uniformly at
// random by `random`.
void deal_unseen(const SeatKnowledge& knowledge, SeededRandom& random, GameState& position);

}  // namespace quillmoor
