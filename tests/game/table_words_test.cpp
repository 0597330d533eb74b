// The table in words: card and set names, the seats' counts, the centre, the
// turn, and the plain reason of every refusal.
#include "english/table_words.h"

#include <gtest/gtest.h>

#include "deal_seeds.h"
#include "english/notice_words.h"
#include "game_fixture.h"

namespace quillmoor {
namespace {

using testing::card;
using testing::cards;
using testing::PositionSetup;

// Fills the places from 1 in the order given, without sorting. The list must fit the five places;
// an empty one leaves an empty set, which the pass hint uses.
CardSet set_of(std::string_view list) {
  CardSet set{};
  int i = 0;
  for (const TCard& c : cards(list)) set[++i] = c;
  return set;
}

// Values run from 3 to 15 with ace as 14 and two as 15, so the names are indexed by value minus 3
// and "Two" comes last: 15/4 reads values[12] and suits[3].
TEST(TableWords, CardNamesCoverEveryValueAndSuit) {
  const char* values[] = {"Three", "Four", "Five",  "Six",  "Seven", "Eight", "Nine",
                          "Ten",   "Jack", "Queen", "King", "Ace",   "Two"};
  const char* suits[] = {"diamonds", "clubs", "hearts", "spades"};
  for (int v = 3; v <= 15; ++v)
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(card_name(make_card(v, s)), std::string(values[v - 3]) + " of " + suits[s - 1]);
  EXPECT_EQ(card_name(TCard{}), "");
}

// Cards are named in the order the set holds them. The full house row puts its nines before its
// fours to show that nothing is sorted for the text.
TEST(TableWords, SetsNameTheirKindUnlessSingle) {
  struct Case {
    Kind kind;
    const char* set;
    const char* words;
  };
  const Case cases[] = {
      {single, "5/3", "Five of hearts"},
      {pair, "5/3 5/4", "pair, Five of hearts and Five of spades"},
      {triple, "9/1 9/2 9/4", "triple, Nine of diamonds, Nine of clubs and Nine of spades"},
      {full_house, "9/1 9/2 9/4 4/1 4/3",
       "full house, Nine of diamonds, Nine of clubs, Nine of spades, Four of diamonds and Four "
       "of hearts"},
      {straight_flush, "3/2 4/2 5/2 6/2 7/2",
       "straight flush, Three of clubs, Four of clubs, Five of clubs, Six of clubs and Seven of "
       "clubs"},
  };
  for (const Case& c : cases) EXPECT_EQ(set_words(c.kind, set_of(c.set)), c.words) << c.set;
}

// Unlike set_words, a hint also names the kind of a single. No kind at all stands for the advice
// to pass.
TEST(TableWords, HintsNameTheKindAndTheCardsOrPass) {
  struct Case {
    Kind kind;
    const char* set;
    const char* words;
  };
  const Case cases[] = {
      {no_kind, "", "Hint: pass"},
      {single, "5/3", "Hint: single, Five of hearts"},
      {pair, "5/3 5/4", "Hint: pair, Five of hearts and Five of spades"},
      {straight, "3/2 4/2 5/2 6/2 7/3",
       "Hint: straight, Three of clubs, Four of clubs, Five of clubs, Six of clubs and Seven of "
       "hearts"},
  };
  for (const Case& c : cases) EXPECT_EQ(hint_words(c.kind, set_of(c.set)), c.words) << c.set;
}

class TableWordsInPlay : public testing::GameFixture {};

TEST_F(TableWordsInPlay, SeatsHandCentreAndTurn) {
  load({.held = {"4/1", "4/2 6/2", "4/3 6/3", "5/4 9/4 12/4"},
        .table = "3/3",
        .table_kind = single,
        .pass_count = 1,
        .pass_log = "3",
        .cur_player = kHumanSeat});
  // The reference is taken once, and the later loads are read through it as well.
  const GameState& s = game.state();
  EXPECT_EQ(seat_words(s, 1), "Player 1, 1 card");
  EXPECT_EQ(seat_words(s, 2), "Player 2, 2 cards");
  EXPECT_EQ(hand_words(s, kHumanSeat), "Your hand, 3 cards");
  EXPECT_EQ(table_words(s), "Table: single, Three of hearts");
  EXPECT_EQ(turn_words(s), "Your turn. The last set played: Three of hearts.");

  // Three passes mean that all the other seats have passed since the set was laid, so the turn now
  // carries control, while the table still shows the old set.
  load({.held = {"4/1", "4/2 6/2", "4/3 6/3", "5/4 9/4 12/4"},
        .table = "7/1 7/3",
        .table_kind = pair,
        .pass_count = 3,
        .pass_log = "123",
        .cur_player = kHumanSeat});
  EXPECT_EQ(table_words(s), "Table: pair, Seven of diamonds and Seven of hearts");
  EXPECT_EQ(turn_words(s),
            "Your turn, you have control. The last set played: pair, Seven of diamonds and Seven "
            "of hearts.");

  load({.held = {"4/1", "4/2 6/2", "4/3 6/3", "5/4 9/4 12/4"},
        .table = "7/1 7/3",
        .table_kind = pair,
        .cur_player = 2});
  EXPECT_EQ(turn_words(s), "") << "not the human's turn";
}

// The seed gives a deal that the human opens. With a computer as starter, start_play would already
// lay its first set, and neither the empty table nor the full hand could be seen.
TEST(TableWordsAtStart, TheOpeningTurnHasControlAndAnEmptyTable) {
  RecordingDisplay display;
  SeededRandom random(testing::seed_with_starter(kHumanSeat));
  Game game(display, random);
  EXPECT_EQ(table_words(game.state()), "Table: empty");
  game.start_play();
  EXPECT_EQ(table_words(game.state()), "Table: empty");
  EXPECT_EQ(turn_words(game.state()), "Your turn, you have control.");
  EXPECT_EQ(hand_words(game.state(), kHumanSeat), "Your hand, 13 cards");
}

// Each refusal keeps its fixed message and gives its reason while the box is
// open, and only then.
class RefusalReasons : public testing::GameFixture {
 protected:
  // The reason can only be read while the message is being shown, so the hook asks for it inside
  // the display call. Reading it after human_play or human_pass returns would give an empty
  // string.
  void SetUp() override {
    display.on_call = [&](const DisplayCall& call) {
      if (call.kind == DisplayCall::show_message) reasons.push_back(refusal_words(game.refusal()));
    };
  }
  // One entry for each message shown. The test clears it before each move, so that a second
  // message in the same move would show up as an extra entry.
  std::vector<std::string> reasons;
};

// Goes through plays and passes that the rules turn down. Each row gives a position and a move,
// and expects one message, one reason and no reason left afterwards.
TEST_F(RefusalReasons, EveryRefusalSaysWhyInPlainWords) {
  struct Case {
    PositionSetup position;
    // Null and the empty string differ: null makes the human pass, while "" attempts a play with
    // no card picked.
    const char* picked;  // none: a Pass
    const char* message;
    const char* reason;
  };
  // The human to beat a single.
  const PositionSetup on_nine_of_clubs{.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "6/4 14/2"},
                                       .table = "9/2",
                                       .table_kind = single,
                                       .cur_player = kHumanSeat};
  // The same pair of sixes is tried on a single and on a higher pair, to separate a wrong kind
  // from a set that is too low. In the rows about one card left, Player 1 moves next after the
  // human and holds only 4/2. The nine of clubs does beat the 5/1 on the table, yet it is refused
  // because the ten is higher, and passing is refused because that ten could be laid.
  const Case cases[] = {
      {on_nine_of_clubs, "", "Error encountered!", "No card is picked"},
      {on_nine_of_clubs, "6/4", "Error encountered!", "It does not beat the Nine of clubs"},
      {on_nine_of_clubs, "6/4 14/2", "Error encountered!", "These cards do not make a set"},
      {{.held = {"4/1 6/1", "4/2 6/2", "4/3 5/3", "6/3 6/4 14/2"},
        .table = "9/2",
        .table_kind = single,
        .cur_player = kHumanSeat},
       "6/3 6/4",
       "Error encountered!",
       "A pair cannot be laid on a single"},
      {{.held = {"4/1 6/1", "4/2 6/2", "4/3 5/3", "6/3 6/4 14/2"},
        .table = "9/1 9/3",
        .table_kind = pair,
        .cur_player = kHumanSeat},
       "6/3 6/4",
       "Error encountered!",
       "It does not beat the pair, Nine of diamonds and Nine of hearts"},
      {{.held = {"4/3 6/4", "4/2 9/2", "12/3 12/4", "4/1 5/1 6/2 7/2 8/4"},
        .table = "3/3 5/3 9/3 11/3 13/3",
        .table_kind = flush,
        .cur_player = kHumanSeat},
       "4/1 5/1 6/2 7/2 8/4",
       "Error encountered!",
       "A straight does not beat a flush"},
      {{.held = {"4/2", "5/2 6/2", "7/2 8/2", "9/2 10/2"},
        .table = "5/1",
        .table_kind = single,
        .cur_player = kHumanSeat},
       "9/2",
       "Error encountered!You did not play your highest card",
       "Player 1 has one card left, so a single must be your highest card, the Ten of clubs"},
      {{.held = {"4/1", "4/2", "4/3", "5/1 5/2 6/1 6/2 7/1 7/2"},
        .table = "3/3",
        .table_kind = single,
        .cur_player = kHumanSeat},
       "5/1 5/2 6/1 6/2 7/1 7/2",
       "Error encountered!",
       "More than five cards are picked"},
      {{.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "6/4 14/2"},
        .table = "9/2",
        .table_kind = single,
        .pass_count = 3,
        .pass_log = "123",
        .cur_player = kHumanSeat},
       nullptr,
       "You cannot pass",
       "You have control, so you must lay a set"},
      {{.held = {"4/2", "5/2 6/2", "7/2 8/2", "5/3 9/2 10/2"},
        .table = "5/1",
        .table_kind = single,
        .cur_player = kHumanSeat},
       nullptr,
       "You cannot pass",
       "Player 1 has one card left and your Ten of clubs beats it and the table, so you may "
       "not pass"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    load(c.position);
    // Cleared after the load, so only what the move itself shows is compared.
    reasons.clear();
    if (c.picked != nullptr) {
      select(c.picked);
      EXPECT_FALSE(game.human_play());
    } else {
      EXPECT_FALSE(game.human_pass());
    }
    EXPECT_EQ(display.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(reasons, std::vector<std::string>{c.reason});
    // The reason belongs to the open box. It must be gone once the move returns, or it could be
    // read out later for a move it has nothing to do with.
    EXPECT_EQ(refusal_words(game.refusal()), "") << "the reason outlives its box";
  }
}

// The human starts because of the chosen seed, and the opening set must contain the lowest card.
// The highest card of a hand of thirteen can't be that card, so laying it alone is refused
// whatever the deal.
TEST(RefusalReasonsAtStart, TheFirstSetMustHoldTheThreeOfDiamonds) {
  RecordingDisplay display;
  SeededRandom random(testing::seed_with_starter(kHumanSeat));
  Game game(display, random);
  std::string reason;
  display.on_call = [&](const DisplayCall& call) {
    if (call.kind == DisplayCall::show_message) reason = refusal_words(game.refusal());
  };
  game.start_play();
  // Clicks number the cards through all seats, thirteen to a seat: for seat 4 and slot 13 this is
  // 13 * 3 + 13 = 52.
  game.on_card_click(kSlots * (kHumanSeat - 1) + kSlots);  // the highest card of the hand
  EXPECT_FALSE(game.human_play());
  EXPECT_EQ(display.messages(), std::vector<std::string>{"Error encountered!"});
  EXPECT_EQ(reason, "The first set must hold the Three of diamonds");
}

}  // namespace
}  // namespace quillmoor
