/*
 * Tests the way from an ordered deck to the first turn, along with the seeded generator and the
 * card sort it relies on. A deal takes four calls in a fixed order: init_deck, shuffle_deck,
 * deal_deck and get_starter. The shuffle is checked by recording its draws and repeating the
 * exchanges on a copy of the ordered deck, and one whole deal is pinned as text. The generator is
 * compared with a twin of the same seed that works out each result from raw draws.
 */
#include "game/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "english/recording_display.h"
#include "game/game.h"
#include "position_builder.h"

namespace quillmoor {
namespace {

using testing::card;
using testing::cards;

// Keeps every draw so that a test can replay the shuffle by hand.
class DrawLog : public RandomSource {
 public:
  explicit DrawLog(std::uint64_t seed) : inner_(seed) {}
  // Only counts the call and does not pass it on, so the draws depend on the constructor's seed
  // alone.
  void seed_for_shuffle() override { ++seedings; }
  std::uint32_t below(std::uint32_t bound) override {
    const std::uint32_t draw = inner_.below(bound);
    draws.push_back(static_cast<int>(draw));
    bounds.push_back(bound);
    return draw;
  }
  std::vector<int> draws;
  std::vector<std::uint32_t> bounds;
  int seedings = 0;

 private:
  SeededRandom inner_;
};

class DeckTest : public ::testing::Test {
 protected:
  RecordingDisplay display;
  SeededRandom random{1};
  // Built from the two members above, so it has to stay declared after them.
  Game game{display, random};
};

TEST_F(DeckTest, InitDeckWritesSuitsInTurnFromThreeToTwo) {
  game.init_deck();
  const auto& deck = game.state().deck;
  EXPECT_TRUE(same_card(deck[1], card("3/1")));
  EXPECT_TRUE(same_card(deck[13], card("15/1")));
  EXPECT_TRUE(same_card(deck[14], card("3/2")));
  EXPECT_TRUE(same_card(deck[52], card("15/4")));
  // The deck counts from 1, hence k - 1. Card 14 gives 13 % 13 + 3 = 3 and 13 / 13 + 1 = 2, which
  // is 3/2; card 52 gives 15/4.
  for (int k = 1; k <= kDeckSize; ++k) {
    EXPECT_EQ(deck[k].value, (k - 1) % 13 + 3);
    EXPECT_EQ(deck[k].suit, (k - 1) / 13 + 1);
  }
}

TEST_F(DeckTest, UnshuffledDealGivesSeatOneEveryValueAndTheFirstTurn) {
  game.init_deck();
  game.deal_deck();
  game.get_starter();
  // These are the cards at places 1, 5, 9 and so on to 49 of the ordered deck, every fourth one,
  // put in ascending order. Place 17, for example, is 6/2. As 4 and 13 share no factor, no value
  // comes twice.
  const std::vector<TCard> expected =
      cards("3/1 4/4 5/3 6/2 7/1 8/4 9/3 10/2 11/1 12/4 13/3 14/2 15/1");
  for (int j = 1; j <= kSlots; ++j)
    EXPECT_TRUE(same_card(game.player(1).cards[j], expected[static_cast<std::size_t>(j - 1)]))
        << "slot " << j;
  EXPECT_EQ(game.state().cur_player, 1);
  for (int seat = 1; seat <= kSeats; ++seat) {
    const TPlayer& p = game.player(seat);
    EXPECT_EQ(p.num_played, 0);
    for (int j = 1; j <= kSlots; ++j) {
      EXPECT_FALSE(p.gone[j]);
      EXPECT_FALSE(p.cards[j].selected);
      if (j > 1) {
        EXPECT_TRUE(beats(p.cards[j], p.cards[j - 1]));
      }
    }
  }
}

TEST(Shuffle, MakesFiveHundredExchangesOfTwoDistinctPositionsFromItsDraws) {
  DrawLog log(2026);
  RecordingDisplay display;
  Game game(display, log);
  game.init_deck();
  const auto before = game.state().deck;
  game.shuffle_deck();

  EXPECT_EQ(log.seedings, 1);
  ASSERT_GE(log.draws.size(), 1000u);
  for (std::uint32_t bound : log.bounds) EXPECT_EQ(bound, 52u);
  // Replay: 500 first positions, then 500 second ones, each redrawn while it
  // names the first position of its pair.
  std::vector<int> a(log.draws.begin(), log.draws.begin() + 500);
  std::vector<int> b;
  std::size_t next = 500;
  for (int i = 0; i < 500; ++i) {
    int draw = log.draws.at(next++);
    // A second position equal to the first of its pair is thrown away and the next draw taken,
    // which is why the log can hold more than 1000 draws.
    while (draw == a[static_cast<std::size_t>(i)]) {
      draw = log.draws.at(next++);
    }
    b.push_back(draw);
  }
  // The replay must use up the log exactly; a draw left over would mean that the shuffle works in
  // another way.
  EXPECT_EQ(next, log.draws.size());
  auto replayed = before;
  for (int i = 0; i < 500; ++i) {
    EXPECT_NE(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)]);
    // Draws run from 0 to 51 and deck places from 1 to 52.
    std::swap(replayed[a[static_cast<std::size_t>(i)] + 1],
              replayed[b[static_cast<std::size_t>(i)] + 1]);
  }
  EXPECT_EQ(replayed, game.state().deck);
  EXPECT_NE(before, game.state().deck);
  // Still the 52 cards, each once.
  std::vector<int> ids;
  // Values stay below 100, so each card has its own number, such as 203 for 3/2. Sorting brings
  // equal numbers side by side, where adjacent_find sees them.
  for (const TCard& c : game.state().deck) ids.push_back(c.suit * 100 + c.value);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  EXPECT_EQ(ids.size(), 52u);
}

TEST(Shuffle, SameSeedSameDealAndTheDealOfSeedOneIsPinned) {
  // Builds a new generator and game on each call, so the text depends on the seed alone: the
  // starter, a colon, then the hands from seat 1 to seat 4.
  auto deal = [](std::uint64_t seed) {
    SeededRandom random(seed);
    NullDisplay display;
    Game game(display, random);
    game.init_deck();
    game.shuffle_deck();
    game.deal_deck();
    game.get_starter();
    std::string text = std::to_string(game.state().cur_player) + ":";
    for (int seat = 1; seat <= kSeats; ++seat)
      for (const TCard& c : game.player(seat).cards) {
        text += ' ';
        text += testing::to_text(c);
      }
    return text;
  };
  EXPECT_EQ(deal(1), deal(1));
  EXPECT_NE(deal(1), deal(2));
  // A golden deal: a change to the generator or the shuffle shows here.
  EXPECT_EQ(deal(1),
            "4: 5/1 5/4 6/2 7/2 7/3 8/3 9/3 11/1 13/2 13/3 13/4 14/2 14/3"
            " 4/2 6/3 6/4 8/1 9/1 9/2 10/2 10/4 11/4 12/2 12/3 12/4 15/3"
            " 3/2 3/3 3/4 4/1 4/3 5/3 7/4 8/2 8/4 9/4 10/1 10/3 11/3"
            " 3/1 4/4 5/2 6/1 7/1 11/2 12/1 13/1 14/1 14/4 15/1 15/2 15/4");
}

TEST(SeededRandom, DrawsStayBelowTheBoundAndReachEveryValue) {
  SeededRandom random(7);
  std::vector<int> hits(52, 0);
  for (int i = 0; i < 52 * 200; ++i) {
    const std::uint32_t d = random.below(52);
    ASSERT_LT(d, 52u);
    ++hits[d];
  }
  // 10400 draws over 52 values average 200 each, so these limits leave wide room for chance. The
  // seed is fixed, so the counts are the same on each run.
  for (int h : hits) {
    EXPECT_GT(h, 120);
    EXPECT_LT(h, 290);
  }
  EXPECT_EQ(random.below(1), 0u);
}

// below() is the remainder of the first draw under the rejection limit,
// also when the bound changes from call to call.
TEST(SeededRandom, BelowIsTheRemainderOfTheFirstAcceptedDraw) {
  const std::uint32_t bounds[] = {52, 1, 2, 3, 52, 7, 1000, 52, 0x80000001u, 0xFFFFFFFFu, 52};
  SeededRandom random(11);
  // Must stay in step with random, so below() has to use up a draw even for bound 1, where the
  // result can only be 0.
  SeededRandom twin(11);
  for (int round = 0; round < 2000; ++round)
    for (std::uint32_t bound : bounds) {
      // The limit is a multiple of the bound, so the draws below it give each remainder equally
      // often. For 52 the remainder of UINT64_MAX is 15, and the top 16 draws are rejected.
      const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
      std::uint64_t draw = twin.next();
      while (draw >= limit) draw = twin.next();
      ASSERT_EQ(random.below(bound), draw % bound) << "bound " << bound << ", round " << round;
    }
}

struct SortCase {
  const char* name;
  const char* input;
  const char* sorted;
};

TEST(SortCards, SortsAscendingByValueThenSuitAndLeavesShortBuffersAlone) {
  const SortCase cases[] = {
      {"thirteen descending", "15/4 14/3 13/2 12/1 11/4 10/3 9/2 8/1 7/4 6/3 5/2 4/1 3/4",
       "3/4 4/1 5/2 6/3 7/4 8/1 9/2 10/3 11/4 12/1 13/2 14/3 15/4"},
      {"equal values by suit", "3/2 3/1 3/4 3/3", "3/1 3/2 3/3 3/4"},
      {"one card", "9/2", "9/2"},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TCard> in = cards(c.input);
    OneBased<TCard, kSlots> buf;
    for (std::size_t i = 0; i < in.size(); ++i) buf[static_cast<int>(i) + 1] = in[i];
    sort_cards(buf, static_cast<int>(in.size()));
    const std::vector<TCard> out = cards(c.sorted);
    for (std::size_t i = 0; i < out.size(); ++i)
      EXPECT_TRUE(same_card(buf[static_cast<int>(i) + 1], out[i])) << "place " << i + 1;
  }
  // n = 0 leaves even an unsorted buffer as it is.
  OneBased<TCard, kSlots> buf;
  buf[1] = card("9/2");
  // The two cards stand in the wrong order on purpose, so a sort that touched both would change
  // the buffer.
  buf[2] = card("3/1");
  const auto copy = buf;
  sort_cards(buf, 0);
  EXPECT_EQ(buf, copy);
  sort_cards(buf, 1);
  EXPECT_EQ(buf, copy);
}

TEST_F(DeckTest, StarterIsFoundAnewFromEveryDeal) {
  for (std::uint64_t seed : {3u, 4u, 5u, 6u}) {
    SeededRandom r(seed);
    Game g(display, r);
    g.init_deck();
    g.shuffle_deck();
    g.deal_deck();
    g.get_starter();
    const int starter = g.state().cur_player;
    ASSERT_GE(starter, 1);
    // Hands are sorted when dealt, so looking at slot 1 is enough to tell who holds the lowest
    // card.
    EXPECT_TRUE(is_lowest_card(g.player(starter).cards[1]));
    for (int seat = 1; seat <= kSeats; ++seat)
      if (seat != starter) {
        EXPECT_FALSE(is_lowest_card(g.player(seat).cards[1]));
      }
  }
}

}  // namespace
}  // namespace quillmoor
