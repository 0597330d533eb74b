// What the game tells the person in a box, and why it refused a play or a
// pass, as values: whoever shows the game puts them into words.
#pragma once

#include "rules.h"

namespace quillmoor {

// The box the game shows.
struct Notice {
  enum class What {
    play_refused,             // a set the rules do not allow
    highest_card_not_played,  // a single that is not the highest card, against a seat about to go
                              // out
    pass_refused,
    win,
  };
  What what = What::play_refused;
  Seat seat = 0;  // the winner
};

// The first rule a refused play or pass breaks.
enum class RefusalReason {
  none,
  too_many_cards,          // more than five cards picked
  no_card,                 // nothing picked
  not_a_set,               // the cards make no set
  lowest_card_missing,     // the opening set lacks `card`
  does_not_beat,           // same kind as the table, not higher
  five_cards_do_not_beat,  // a five-card kind below the table's
  wrong_kind,              // a kind that cannot be laid on the table's
  single_not_highest,      // `seat` is about to go out: the single must be `card`
  control_must_lay,        // a pass with control
  highest_single_beats,    // `seat` is about to go out and `card` beats it and the table
};

struct Refusal {
  RefusalReason reason = RefusalReason::none;
  Kind kind = no_kind;        // the refused set's
  Kind table_kind = no_kind;  // the set to beat
  CardSet table_set{};
  TCard card{};
  Seat seat = 0;
};

}  // namespace quillmoor
