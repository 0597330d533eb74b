/*
 * Pins down the rules for recognising a set and for beating the set on the table. Both are tested
 * by rows of card text that card_set turns into sets, with separate tests for flushes and straight
 * flushes, whose comparisons don't follow the plain order of the top card. Sets are written in
 * ascending order unless a row says otherwise, because the comparisons go by position.
 */
#include "game/rules.h"

#include <gtest/gtest.h>

#include "position_builder.h"

namespace quillmoor {
namespace {

using testing::card_set;

struct KindCase {
  const char* set;  // ascending, as the rule check sorts it
  Kind kind;
};

// Near misses stand beside the sets they resemble: a run of four with a gap before the fifth card,
// three equal cards with a stranger, two pairs with a loose card. The full house and the four plus
// one appear with the odd cards both below and above the main group, since sorting can put them on
// either side.
TEST(RecogniseKind, EveryKindAndTheSetsThatAreNone) {
  const KindCase cases[] = {
      {"9/2", single},
      {"9/1 9/4", pair},
      {"9/1 10/1", no_kind},
      {"9/1 9/2 9/3", triple},
      {"9/1 9/2 10/3", no_kind},
      {"9/1 9/2 9/3 9/4", four},
      {"9/1 9/2 9/3 10/4", no_kind},
      {"3/1 4/2 5/3 6/4 7/1", straight},
      {"11/1 12/2 13/3 14/4 15/1", straight},  // jack to two, the highest straight
      {"3/1 4/2 5/3 14/4 15/1", no_kind},      // ace-two-three-four-five does not wrap
      {"3/1 4/2 5/3 6/4 15/1", no_kind},       // nor two-three-four-five-six
      {"3/1 4/2 5/3 6/4 8/1", no_kind},
      {"3/1 5/1 7/1 9/1 11/1", flush},
      {"5/1 5/2 5/3 12/1 12/4", full_house},
      {"5/1 5/2 12/1 12/3 12/4", full_house},
      {"9/1 9/2 9/3 9/4 14/1", four_plus_one},
      {"3/1 9/1 9/2 9/3 9/4", four_plus_one},
      {"3/2 4/2 5/2 6/2 7/2", straight_flush},
      {"5/1 5/2 6/1 6/2 7/3", no_kind},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.set);
    const CardSet set = card_set(c.set);
    // Counts the filled places up to the first empty record, so "9/1 9/4" gives 2. The bound is
    // tested first, which keeps a full set from being read at place 6.
    int n = 0;
    while (n < kMaxSetSize && set[n + 1].value != 0) ++n;
    EXPECT_EQ(recognise_kind(set, n), c.kind);
  }
  // Counts outside one to five give no kind, even when, as in the next check, the first five cards
  // do form one.
  EXPECT_EQ(recognise_kind(CardSet{}, 0), no_kind);
  EXPECT_EQ(recognise_kind(card_set("9/1 9/2 9/3 9/4 14/1"), 6), no_kind);
}

// The first kind and set are the ones being laid; the second pair is what lies on the table. Rows
// are filled by position, so the order of the fields matters.
struct BeatCase {
  const char* name;
  Kind kind;
  const char* set;
  Kind table_kind;
  const char* table;
  bool beats;
};

// Five-card kinds rank straight, flush, full house, four plus one, straight flush, whatever their
// values: a full house of threes beats a flush up to a two. In the rows with fewer than five
// cards, a set of another kind never wins, not even a four on a single.
TEST(BeatsTable, WithinAndAcrossKinds) {
  // The position rows rely on ascending order. Place 3 of a full house is in its triple on either
  // side: 5 5 12 12 12 gives 12, which beats 9, while 5 5 5 12 12 gives 5, which doesn't. Place 2
  // of a four plus one is likewise in the four: 4 14 14 14 14 gives 14 against 13.
  const BeatCase cases[] = {
      {"higher single", single, "8/1", single, "7/4", true},
      {"same value, higher suit", single, "7/4", single, "7/3", true},
      {"same value, lower suit", single, "7/1", single, "7/3", false},
      {"pair by its higher card", pair, "9/1 9/4", pair, "9/2 9/3", true},
      {"pair by its higher card, lower", pair, "9/2 9/3", pair, "9/1 9/4", false},
      {"pair on single", pair, "9/1 9/4", single, "3/1", false},
      {"triple on pair", triple, "9/1 9/2 9/4", pair, "3/1 3/2", false},
      {"higher triple", triple, "10/1 10/2 10/4", triple, "9/1 9/2 9/3", true},
      {"lower triple", triple, "4/1 4/2 4/4", triple, "9/1 9/2 9/3", false},
      {"four on single", four, "9/1 9/2 9/3 9/4", single, "3/1", false},
      {"four on triple", four, "9/1 9/2 9/3 9/4", triple, "3/1 3/2 3/3", false},
      {"four on straight", four, "9/1 9/2 9/3 9/4", straight, "3/1 4/2 5/3 6/4 7/1", false},
      {"higher four", four, "11/1 11/2 11/3 11/4", four, "10/1 10/2 10/3 10/4", true},
      {"single on four", single, "15/4", four, "10/1 10/2 10/3 10/4", false},
      {"straight by top suit", straight, "3/1 4/2 5/3 6/4 7/4", straight, "3/2 4/1 5/1 6/1 7/3",
       true},
      {"straight lower top", straight, "3/1 4/2 5/3 6/4 7/4", straight, "4/2 5/1 6/1 7/1 8/3",
       false},
      {"straight on flush", straight, "10/1 11/2 12/3 13/4 14/4", flush, "3/1 5/1 7/1 9/1 11/1",
       false},
      {"flush on straight", flush, "3/1 5/1 7/1 9/1 11/1", straight, "10/1 11/2 12/3 13/4 14/4",
       true},
      {"full house on flush", full_house, "3/1 3/2 3/3 4/1 4/2", flush, "9/2 11/2 12/2 13/2 15/2",
       true},
      {"full house on straight", full_house, "3/1 3/2 3/3 4/1 4/2", straight,
       "10/1 11/2 12/3 13/4 14/4", true},
      {"full house on four plus one", full_house, "14/1 14/2 14/3 15/1 15/2", four_plus_one,
       "3/1 3/2 3/3 3/4 4/1", false},
      {"four plus one on full house", four_plus_one, "3/1 3/2 3/3 3/4 4/1", full_house,
       "14/1 14/2 14/3 15/1 15/2", true},
      {"straight flush on four plus one", straight_flush, "3/2 4/2 5/2 6/2 7/2", four_plus_one,
       "14/1 14/2 14/3 14/4 15/1", true},
      {"four plus one on straight flush", four_plus_one, "14/1 14/2 14/3 14/4 15/1", straight_flush,
       "3/2 4/2 5/2 6/2 7/2", false},
      {"full house by position 3", full_house, "5/1 5/2 12/1 12/3 12/4", full_house,
       "9/1 9/2 9/3 10/1 10/2", true},
      {"full house by position 3, lower", full_house, "5/1 5/2 5/3 12/1 12/4", full_house,
       "9/1 9/2 9/3 10/1 10/2", false},
      // A table four plus one laid with its four first, as the computer lays it.
      {"four plus one by position 2", four_plus_one, "4/1 14/1 14/2 14/3 14/4", four_plus_one,
       "13/1 13/2 13/3 13/4 3/1", true},
      {"four plus one by position 2, lower", four_plus_one, "3/2 5/1 5/2 5/3 5/4", four_plus_one,
       "13/1 13/2 13/3 13/4 3/1", false},
  };
  for (const BeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The kinds are passed in as the row states them, so a failure here doesn't depend on
    // recognise_kind.
    EXPECT_EQ(beats_table(c.kind, card_set(c.set), c.table_kind, card_set(c.table)), c.beats);
  }
}

// One answer says nothing about the reverse one: two flushes can each beat the other, so flushes
// have no strict order and must not be sorted with this rule.
TEST(BeatsTable, FlushAgainstFlushComparesPositionsFromTheTopDown) {
  const CardSet low_top_high = card_set("3/1 4/1 5/1 6/1 13/1");
  const CardSet high_run = card_set("7/2 8/2 9/2 10/2 12/2");
  // Each beats the other: by position 5 one way, by position 4 the other.
  EXPECT_TRUE(beats_table(flush, low_top_high, flush, high_run));
  // Place 5 is lower here, 12 against 13, but place 4 is higher, 10 against 6, and that is enough
  // to win.
  EXPECT_TRUE(beats_table(flush, high_run, flush, low_top_high));
  // The same five values never beat, whatever the suits.
  EXPECT_FALSE(beats_table(flush, card_set("3/4 5/4 7/4 9/4 11/4"), flush,
                           card_set("3/1 5/1 7/1 9/1 11/1")));
  // Lower at every position.
  EXPECT_FALSE(
      beats_table(flush, card_set("3/4 4/4 5/4 6/4 8/4"), flush, card_set("4/1 5/1 6/1 7/1 9/1")));
}

// A higher top card alone isn't enough. Against the nine of diamonds, the ten of clubs shares
// neither value nor suit and fails, the nine of clubs wins on suit at equal value, and the ten of
// diamonds wins on value at equal suit.
TEST(BeatsTable, StraightFlushNeedsTheSameTopValueOrTheSameTopSuit) {
  const CardSet nine_of_diamonds_top = card_set("5/1 6/1 7/1 8/1 9/1");
  const struct {
    const char* set;
    bool beats;
  } cases[] = {
      {"6/2 7/2 8/2 9/2 10/2", false},  // higher top card, other suit
      {"5/2 6/2 7/2 8/2 9/2", true},    // same top value, higher suit
      {"6/1 7/1 8/1 9/1 10/1", true},   // same suit, higher top value
      {"4/1 5/1 6/1 7/1 8/1", false},   // same suit, lower top value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    EXPECT_EQ(beats_table(straight_flush, card_set(c.set), straight_flush, nine_of_diamonds_top),
              c.beats);
  }
}

}  // namespace
}  // namespace quillmoor
