/*
 * Checks the rectangles that calc_card_areas gives the cards in each seat's strip. The fixture
 * sets fixed strips after loading hands, and each test then changes the state, asks for a new
 * layout and reads the areas back, since loading or clicking is followed by an explicit
 * calculation.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace quillmoor {
namespace {

class TableLayout : public testing::GameFixture {
 protected:
  // The strips the window places with name labels 16 pixels high.
  void place_strips() {
    game.set_seat_area(1, {5, 21, 80, 410}, false);
    game.set_seat_area(2, {85, 21, 474, 106}, true);
    game.set_seat_area(3, {479, 21, 564, 410}, false);
    game.set_seat_area(4, {85, 325, 474, 410}, true);
  }
  void load_full_hands() {
    // Each seat holds one whole suit, so slot j holds the value j + 2; that is why the 7/4 clicked
    // later is slot 5.
    load({.held = {"3/1 4/1 5/1 6/1 7/1 8/1 9/1 10/1 11/1 12/1 13/1 14/1 15/1",
                   "3/2 4/2 5/2 6/2 7/2 8/2 9/2 10/2 11/2 12/2 13/2 14/2 15/2",
                   "3/3 4/3 5/3 6/3 7/3 8/3 9/3 10/3 11/3 12/3 13/3 14/3 15/3",
                   "3/4 4/4 5/4 6/4 7/4 8/4 9/4 10/4 11/4 12/4 13/4 14/4 15/4"},
          .cur_player = 4});
    place_strips();
  }
  TRect area(int seat, int slot) const { return game.player(seat).cards[slot].area; }
};

TEST_F(TableLayout, EveryCardOfAFullHandOfEachSeat) {
  load_full_hands();
  game.calc_card_areas(0);
  for (int j = 1; j <= kSlots; ++j) {
    // Cards overlap and show 28 pixels each. Slot 13 starts 336 further on, so in seat 4 it spans
    // 421 to 474 and ends exactly at the strip's right edge.
    const int step = 28 * (j - 1);
    EXPECT_EQ(area(1, j), (TRect{5, 21 + step, 80, 74 + step})) << j;
    EXPECT_EQ(area(2, j), (TRect{85 + step, 21, 138 + step, 96})) << j;
    EXPECT_EQ(area(3, j), (TRect{479, 21 + step, 554, 74 + step})) << j;
    EXPECT_EQ(area(4, j), (TRect{85 + step, 335, 138 + step, 410})) << j;
  }
}

TEST_F(TableLayout, SelectedCardStandsOutAndPlayedCardsCloseUp) {
  load_full_hands();
  click(4, "7/4");  // slot 5
  game.load_position([&] {
    GameState s = game.state();
    for (int j = 1; j <= 3; ++j) s.players[4].gone[j] = true;
    s.players[4].num_played = 3;
    return s;
  }());
  game.calc_card_areas(4);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(area(4, j), kParkedRect);
  // Slots 1 to 3 take no room, so slot 4 moves to the start of the strip and the next two follow
  // at 113 and 141.
  EXPECT_EQ(area(4, 4), (TRect{85, 335, 138, 410}));
  EXPECT_EQ(area(4, 5), (TRect{113, 325, 166, 400}));  // raised by 10
  EXPECT_EQ(area(4, 6), (TRect{141, 335, 194, 410}));
}

TEST_F(TableLayout, OneSeatOnlyAndAnEmptyHand) {
  load_full_hands();
  game.calc_card_areas(0);
  // This is a copy taken before the change. Seat 2 is emptied below as well, so that laying out
  // more than the requested seat 3 would move its cards.
  const auto seat2 = game.player(2).cards;
  game.load_position([&] {
    GameState s = game.state();
    for (int j = 1; j <= kSlots; ++j) {
      s.players[2].gone[j] = true;
      s.players[3].gone[j] = true;
    }
    return s;
  }());
  game.calc_card_areas(3);
  for (int j = 1; j <= kSlots; ++j) EXPECT_EQ(area(3, j), kParkedRect);
  EXPECT_EQ(game.player(2).cards, seat2);
}

}  // namespace
}  // namespace quillmoor
