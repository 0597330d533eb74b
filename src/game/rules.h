// The play kinds: which kind a set is, and whether it may be laid on the set
// on the table.
#pragma once

#include "card.h"

namespace quillmoor {

using CardSet = OneBased<TCard, kMaxSetSize>;

// The kind of set[1..n], which must be in ascending card order; no_kind when
// the cards form none (also for n = 0 and n > 5).
Kind recognise_kind(const CardSet& set, int n);

// Whether a set of the given kind may be laid, without control, on table_set
// of table_kind. Both sets are in the order the rules compare: ascending, or
// for sets laid by the computer the triple or the four first.
bool beats_table(Kind kind, const CardSet& set, Kind table_kind, const CardSet& table_set);

}  // namespace quillmoor
