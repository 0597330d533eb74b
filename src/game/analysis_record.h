// The record of one computer turn: the candidate sets of its hand and the set
// it chose, and what the analysis that formed the sets read.
#pragma once

#include <cstdint>

#include "card_bits.h"

namespace quillmoor {

// Whether the aces and twos left single are cut off the singles list.
enum class HoldHigh : std::uint8_t {
  never,
  always,
  // Unless the seat holds a triple, a four or two sets of a five-card kind.
  unless_strong,
};

// Everything the analysis of a hand reads, reduced to what can change its
// result: the cards held and how far the position lets the analysis go. The
// candidate sets are a function of these fields alone.
struct AnalysisInputs {
  // No seat holds every bit: the inputs of a record not yet analysed.
  CardBits held = ~CardBits{0};
  // The highest value grouped, and the rule for the high singles; both 0 and
  // never when only singles are formed, which reads neither.
  std::int16_t max_group_value = 0;
  HoldHigh hold_high = HoldHigh::never;
  bool singles_only = false;
  // The fields fill twelve of the record's sixteen bytes, the rest padding to
  // the alignment of `held`: a copy then moves a word and a half-word that
  // each match a store of the value just made, where one of eleven bytes
  // would read across two stores and wait for both.

  // Without a branch per field: whether the inputs are the same is itself
  // hard to foresee.
  friend constexpr bool operator==(const AnalysisInputs& a, const AnalysisInputs& b) {
    return ((a.held ^ b.held) | static_cast<CardBits>(a.singles_only != b.singles_only) |
            static_cast<CardBits>(a.max_group_value != b.max_group_value) |
            static_cast<CardBits>(a.hold_high != b.hold_high)) == 0;
  }
};
static_assert(sizeof(AnalysisInputs) == 16);

using CodeSet = OneBased<CardCode, kMaxSetSize>;

struct AnalysisRecord {
  OneBased<std::int32_t, kKindCount> set_count;
  // cand_sets[k][c][j]: the code of card j of the c-th candidate set of kind
  // k (card_of_code gives the card). Only the first set_count[k] sets, and
  // their first set_size(k) cards, mean anything.
  OneBased<OneBased<CodeSet, kSlots>, kKindCount> cand_sets;
  // The singles list, the row cand_sets[single], as a bit set of codes.
  CardBits singles = 0;
  CodeSet chosen_set;  // the codes of the set about to be laid
  Kind chosen_kind = no_kind;
  bool next_has_one = false;
  bool opponent_near_out = false;
  // What set_count and cand_sets were formed from.
  AnalysisInputs analysed;
};

}  // namespace quillmoor
