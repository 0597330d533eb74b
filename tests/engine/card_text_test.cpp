#include "engine/card_text.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quillmoor::engine {
namespace {

TEST(CardText, EveryCardOfTheDeckReadsBackAsItself) {
  for (int suit = 1; suit <= kSuitCount; ++suit)
    for (int value = kLowestValue; value <= kHighestValue; ++value) {
      const TCard card = make_card(value, suit);
      const std::optional<CardCode> read = parse_card(card_text(card));
      ASSERT_TRUE(read.has_value()) << card_text(card);
      EXPECT_TRUE(same_card(card_of_code(*read), card)) << card_text(card);
    }
}

TEST(CardText, WritesValueSlashSuit) {
  EXPECT_EQ(card_text(make_card(3, 1)), "3/1");
  EXPECT_EQ(card_text(make_card(15, 4)), "15/4");
}

TEST(CardText, RefusesTextsThatAreNoCard) {
  // Near misses of a real card: a part missing, suit 0 or 5, value 2 or 16, leading zeros, signs,
  // blanks, trailing characters.
  const char* const not_cards[] = {"",     "3",    "/1",   "3/",    "3/0",  "3/5",  "2/1",  "16/1",
                                   "0/1",  "03/1", "3/01", "+3/1",  "-3/1", " 3/1", "3/1 ", "3//1",
                                   "3/1/", "a/1",  "3/b",  "100/1", "3-1",  "3\\1", "15/4x"};
  for (const char* text : not_cards)
    EXPECT_FALSE(parse_card(text).has_value()) << '"' << text << '"';
}

// Every text of up to four characters drawn from digits, the slash and a few
// others is a card exactly when it is one of the deck's 52 texts.
TEST(CardText, OnlyTheDecksOwnTextsAreCards) {
  std::map<std::string, int> deck;
  for (int code = 0; code < kDeckSize; ++code) deck[card_text(card_of_code(code))] = code;
  const std::string alphabet = "0123456789/+a \xB1";
  std::vector<std::string> texts = {""};
  for (std::size_t length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& text : texts)
      if (text.size() == length - 1)
        for (char c : alphabet) longer.push_back(text + c);
    texts.insert(texts.end(), longer.begin(), longer.end());
  }
  for (const std::string& text : texts) {
    const std::optional<CardCode> read = parse_card(text);
    const auto in_deck = deck.find(text);
    ASSERT_EQ(read.has_value(), in_deck != deck.end()) << '"' << text << '"';
    if (read) {
      EXPECT_EQ(*read, in_deck->second) << text;
    }
  }
}

// Empty, one card, and a hand's worth of the longest texts, the most the
// array holds: each the JSON array of the cards' texts.
TEST(CardText, ACardArrayIsTheJsonArrayOfTheCardsTexts) {
  std::vector<TCard> longest;
  for (int value = 10; longest.size() < kSlots; ++value)
    for (int suit = 1; suit <= kSuitCount && longest.size() < kSlots; ++suit)
      longest.push_back(make_card(value, suit));
  const std::vector<TCard> cases[] = {
      {}, {make_card(3, 1)}, {make_card(9, 2), make_card(15, 4)}, longest};
  for (const std::vector<TCard>& cards : cases) {
    CardArrayJson array;
    nlohmann::json expected = nlohmann::json::array();
    for (const TCard& card : cards) {
      array.add(card);
      expected.push_back(card_text(card));
    }
    EXPECT_EQ(array.text(), expected.dump());
  }
}

}  // namespace
}  // namespace quillmoor::engine
