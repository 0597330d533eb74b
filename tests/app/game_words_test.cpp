// The window words in English what the game reports exactly as the engine
// does: every box, every refusal, the sets of every kind and the seats'
// counts, so that English reads as it always has.
#include "app/game_words.h"

#include <gtest/gtest.h>

#include "english/notice_words.h"
#include "english/table_words.h"
#include "position_builder.h"

namespace quillmoor::testing {
namespace {

// Fills the set from index 1 and leaves index 0 an empty card: "9/1 9/3" puts the nine of diamonds
// at 1 and the nine of hearts at 2.
CardSet set_of(std::string_view list) {
  CardSet set{};
  int i = 0;
  for (const TCard& c : cards(list)) set[++i] = c;
  return set;
}

// The engine's own functions supply the expected text, so a change of wording there must be
// matched in the window's words.
TEST(WindowEnglish, EveryBoxAndRefusalReadsAsTheEngines) {
  for (const Notice::What what : {Notice::What::play_refused, Notice::What::highest_card_not_played,
                                  Notice::What::pass_refused, Notice::What::win}) {
    const Notice notice{what, 3};
    EXPECT_EQ(words::notice_text(notice).toStdString(), notice_words(notice));
  }
  const CardSet nines = set_of("9/1 9/3");
  // Each entry sets just the fields listed with its reason; the first, left at its defaults,
  // stands for no refusal.
  const Refusal refusals[] = {
      {},
      {.reason = RefusalReason::too_many_cards},
      {.reason = RefusalReason::no_card},
      {.reason = RefusalReason::not_a_set},
      {.reason = RefusalReason::lowest_card_missing, .card = make_card(3, 1)},
      {.reason = RefusalReason::does_not_beat,
       .kind = pair,
       .table_kind = pair,
       .table_set = nines},
      {.reason = RefusalReason::five_cards_do_not_beat, .kind = straight, .table_kind = flush},
      {.reason = RefusalReason::wrong_kind, .kind = four_plus_one, .table_kind = triple},
      {.reason = RefusalReason::single_not_highest, .card = make_card(10, 2), .seat = 1},
      {.reason = RefusalReason::control_must_lay},
      {.reason = RefusalReason::highest_single_beats, .card = make_card(15, 4), .seat = 2},
  };
  for (const Refusal& refusal : refusals) {
    const std::string english = refusal_words(refusal);
    EXPECT_EQ(words::refusal_text(refusal).toStdString(), english);
    // Two empty texts would pass the comparison above, so this demands words for every listed
    // reason except none, which must have no words.
    EXPECT_EQ(english.empty(), refusal.reason == RefusalReason::none) << english;
  }
}

TEST(WindowEnglish, CardsSetsAndSeatsReadAsTheEngines) {
  for (int value = kLowestValue; value <= kLowestValue + 12; ++value)
    for (int suit = 1; suit <= 4; ++suit)
      EXPECT_EQ(words::card_name(make_card(value, suit)).toStdString(),
                card_name(make_card(value, suit)));
  // An empty card has no name; this is held against a literal, not against the engine.
  EXPECT_EQ(words::card_name(TCard{}).toStdString(), "");
  const CardSet five = set_of("3/2 4/2 5/2 6/2 7/2");
  // The same five clubs, 3 to 7, go in for every kind, even a single or a pair: both sides get
  // equal input, and their wording is what is compared.
  for (Kind kind = single; kind <= straight_flush; ++kind) {
    SCOPED_TRACE(kind_name(kind));
    EXPECT_EQ(words::kind_words(kind).toStdString(), kind_words(kind));
    EXPECT_EQ(words::set_words(kind, five).toStdString(), set_words(kind, five));
    EXPECT_EQ(words::own_play_words(kind, five).toStdString(), own_play_words(kind, five));
    EXPECT_EQ(words::hint_words(kind, five).toStdString(), hint_words(kind, five));
  }
  // The loop starts at single, so no_kind needs a check of its own.
  EXPECT_EQ(words::hint_words(no_kind, five).toStdString(), hint_words(no_kind, five));
  EXPECT_EQ(words::own_pass_words().toStdString(), own_pass_words());

  // The count held follows from the cards played: with 13 slots, 12 played leaves 1. The range
  // includes 1, where English needs the singular.
  for (int held = 1; held <= 13; ++held) {
    GameState state;
    state.players[2].num_played = kSlots - held;
    state.players[kHumanSeat].num_played = kSlots - held;
    EXPECT_EQ(words::seat_words(state, 2).toStdString(), seat_words(state, 2)) << held;
    EXPECT_EQ(words::hand_words(state, kHumanSeat).toStdString(), hand_words(state, kHumanSeat))
        << held;
  }
}

}  // namespace
}  // namespace quillmoor::testing
