// The record of one computer turn: the candidate sets of its hand and the set
// it chose.
#pragma once

#include <cstdint>

#include "card_bits.h"

namespace quillmoor {

struct AnalysisRecord {
  OneBased<std::int32_t, kKindCount> set_count;
  // cand_sets[k][c][j]: the code of card j of the c-th candidate set of kind
  // k (card_of_code gives the card). Only the first set_count[k] sets, and
  // their first set_size(k) cards, mean anything.
  OneBased<OneBased<OneBased<CardCode, kMaxSetSize>, kSlots>, kKindCount> cand_sets;
  OneBased<TCard, kMaxSetSize> chosen_set;
  std::int32_t chosen_kind = no_kind;
  bool next_has_one = false;
  bool opponent_near_out = false;
};

}  // namespace quillmoor
