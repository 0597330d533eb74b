#include <gtest/gtest.h>

#include "game/card.h"
#include "position_builder.h"

namespace quillmoor {
namespace {

using testing::card;

struct OrderCase {
  const char* higher;
  const char* lower;
};

TEST(CardOrder, ValueFirstThenSuit) {
  const OrderCase cases[] = {
      {"3/2", "3/1"},    // clubs above diamonds
      {"3/4", "3/3"},    // spades above hearts
      {"15/1", "14/4"},  // the two of diamonds above the ace of spades
      {"4/1", "3/4"},    // any higher value wins over any suit
      {"15/4", "15/3"},  // the highest card of the deck
      {"7/4", "7/3"},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(std::string(c.higher) + " over " + c.lower);
    EXPECT_TRUE(beats(card(c.higher), card(c.lower)));
    EXPECT_FALSE(beats(card(c.lower), card(c.higher)));
  }
  EXPECT_FALSE(beats(card("9/2"), card("9/2")));
}

TEST(CardOrder, LowestCardIsTheThreeOfDiamonds) {
  EXPECT_TRUE(is_lowest_card(card("3/1")));
  EXPECT_FALSE(is_lowest_card(card("3/2")));
  EXPECT_FALSE(is_lowest_card(TCard{}));
}

TEST(PlayKinds, NumbersNamesAndSizes) {
  const struct {
    Kind kind;
    const char* name;
    int size;
  } cases[] = {
      {single, "single", 1},
      {pair, "pair", 2},
      {triple, "triple", 3},
      {four, "four", 4},
      {straight, "straight", 5},
      {flush, "flush", 5},
      {full_house, "full_house", 5},
      {four_plus_one, "four_plus_one", 5},
      {straight_flush, "straight_flush", 5},
  };
  int number = 1;
  for (const auto& c : cases) {
    EXPECT_EQ(c.kind, number++);
    EXPECT_EQ(kind_name(c.kind), c.name);
    EXPECT_EQ(set_size(c.kind), c.size);
  }
}

}  // namespace
}  // namespace quillmoor
