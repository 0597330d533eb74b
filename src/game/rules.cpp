// Recognition of the play kinds and the beating order between sets.
#include "rules.h"

namespace quillmoor {
namespace {

bool same_values(const CardSet& s, int from, int to) {
  for (int i = from + 1; i <= to; ++i)
    if (s[i].value != s[from].value) return false;
  return true;
}

bool consecutive_values(const CardSet& s) {
  for (int i = 1; i <= 4; ++i)
    if (s[i + 1].value != s[i].value + 1) return false;
  return true;
}

bool one_suit(const CardSet& s) {
  for (int i = 2; i <= 5; ++i)
    if (s[i].suit != s[1].suit) return false;
  return true;
}

Kind five_card_kind(const CardSet& s) {
  const bool run = consecutive_values(s);
  const bool suited = one_suit(s);
  if (run && suited) return straight_flush;
  if (run) return straight;
  if (suited) return flush;
  if ((same_values(s, 1, 3) && same_values(s, 4, 5)) ||
      (same_values(s, 1, 2) && same_values(s, 3, 5)))
    return full_house;
  if (same_values(s, 1, 4) || same_values(s, 2, 5)) return four_plus_one;
  return no_kind;
}

// Flush on flush: from the top position down, one laid card of higher value
// than the table card at its place is enough; suits never count.
bool flush_beats_flush(const CardSet& s, const CardSet& t) {
  for (int i = 5; i >= 1; --i)
    if (s[i].value > t[i].value) return true;
  return false;
}

// The kinds a set may be laid on without control.
bool may_lie_on(Kind kind, Kind table_kind) {
  if (kind <= four) return table_kind == kind;
  return table_kind >= straight && table_kind <= kind;
}

}  // namespace

Kind recognise_kind(const CardSet& s, int n) {
  switch (n) {
    case 1:
      return single;
    case 2:
      return same_values(s, 1, 2) ? pair : no_kind;
    case 3:
      return same_values(s, 1, 3) ? triple : no_kind;
    case 4:
      return same_values(s, 1, 4) ? four : no_kind;
    case 5:
      return five_card_kind(s);
    default:
      return no_kind;
  }
}

bool beats_table(Kind kind, const CardSet& s, Kind table_kind, const CardSet& t) {
  if (!may_lie_on(kind, table_kind)) return false;
  if (kind != table_kind) return true;
  switch (kind) {
    case single:
      return beats(s[1], t[1]);
    case pair:
      return beats(s[2], t[2]);
    case triple:
      return s[3].value > t[3].value;
    case four:
      return s[4].value > t[4].value;
    case straight:
      return beats(s[5], t[5]);
    case flush:
      return flush_beats_flush(s, t);
    case full_house:
      return s[3].value > t[3].value;
    case four_plus_one:
      return s[2].value > t[2].value;
    case straight_flush:
      return (s[5].value == t[5].value && s[5].suit > t[5].suit) ||
             (s[5].suit == t[5].suit && s[5].value > t[5].value);
    default:
      return false;
  }
}

}  // namespace quillmoor
