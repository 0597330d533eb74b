/*
 * Checks the bit-set form of a hand, where each card is one bit at its code, against hands written
 * as text such as "3/1 9/4". The first test fixes the numbering of the cards, and the other two
 * rest on it when they count values and suits and cut sets by value or from the low end. Expected
 * sets are built through card_bit and card_code as well, so an error in the numbering can show up
 * in several tests at once.
 */
#include "game/card_bits.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "position_builder.h"

namespace quillmoor {
namespace {

using testing::cards;

CardBits bits(const std::string& text) {
  CardBits set = 0;
  for (const TCard& c : cards(text)) set |= card_bit(card_code(c));
  return set;
}

TEST(CardBits, CodesFollowTheCardOrder) {
  EXPECT_EQ(card_code(make_card(3, 1)), 0);
  EXPECT_EQ(card_code(make_card(3, 4)), 3);
  EXPECT_EQ(card_code(make_card(4, 1)), 4);
  // (15 - 3) * 4 + (4 - 1) = 51, the last code.
  EXPECT_EQ(card_code(make_card(15, 4)), kDeckSize - 1);
  for (int code = 0; code < kDeckSize; ++code) EXPECT_EQ(card_code(card_of_code(code)), code);
  for (int code = 1; code < kDeckSize; ++code)
    EXPECT_TRUE(beats(card_of_code(code), card_of_code(code - 1))) << code;
}

TEST(CardBits, CountsEachValueAndSuit) {
  const CardBits hand = bits("3/1 3/2 3/3 5/4 9/1 9/2 9/3 9/4 14/1 14/3 15/2");
  const CardBits counts = value_counts(hand);
  const auto count_of = [&](int value) {
    // Each value owns four bits, so the count of the nines starts at bit (9 - 3) * 4 = 24.
    return static_cast<int>((counts >> ((value - kLowestValue) * kSuitCount)) & 0xF);
  };
  EXPECT_EQ(count_of(3), 3);
  EXPECT_EQ(count_of(4), 0);
  EXPECT_EQ(count_of(5), 1);
  EXPECT_EQ(count_of(9), 4);
  EXPECT_EQ(count_of(14), 2);
  EXPECT_EQ(count_of(15), 1);
  // The lowest card of each value held exactly n times.
  EXPECT_EQ(values_held(counts, 2), bits("14/1"));
  EXPECT_EQ(values_held(counts, 3), bits("3/1"));
  EXPECT_EQ(values_held(counts, 4), bits("9/1"));
  EXPECT_EQ(card_count(hand), 11);
  EXPECT_EQ(suit_count(hand, 1), 3);
  EXPECT_EQ(suit_count(hand, 2), 3);
  EXPECT_EQ(suit_count(hand, 3), 3);
  EXPECT_EQ(suit_count(hand, 4), 2);
  EXPECT_EQ(suit_count(kAllCards, 4), 13);
}

TEST(CardBits, CutsRangesOfValuesAndTheLowestCards) {
  EXPECT_EQ(values_from_to(kAce, kHighestValue), bits("14/1 14/2 14/3 14/4 15/1 15/2 15/3 15/4"));
  EXPECT_EQ(values_from_to(kLowestValue, kHighestValue), kAllCards);
  EXPECT_EQ(values_from_to(4, 4), bits("4/1 4/2 4/3 4/4"));
  // A range whose ends are crossed is empty.
  EXPECT_EQ(values_from_to(5, 4), 0u);
  EXPECT_EQ(without_lowest(bits("3/2 7/1 9/4 15/3"), 2), bits("9/4 15/3"));
  // Dropping more cards than the set holds leaves the empty set.
  EXPECT_EQ(without_lowest(bits("3/2 7/1"), 5), 0u);
  EXPECT_EQ(lowest_code(bits("7/1 9/4")), card_code(make_card(7, 1)));
  EXPECT_EQ(highest_code(bits("7/1 9/4")), card_code(make_card(9, 4)));
  EXPECT_EQ(highest_code(bits("3/1")), 0);
  EXPECT_EQ(highest_code(bits("15/4")), kDeckSize - 1);
}

}  // namespace
}  // namespace quillmoor
