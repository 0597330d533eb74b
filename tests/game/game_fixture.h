// A game loaded from a written position, with a recording display.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "english/recording_display.h"
#include "game/game.h"
#include "position_builder.h"

namespace quillmoor::testing {

class GameFixture : public ::testing::Test {
 protected:
  void load(const PositionSetup& setup) {
    game.load_position(make_position(setup));
    ASSERT_EQ(game.consistency_error(), "");
    display.clear();
  }

  // The slot of a card in a seat's hand.
  int slot_of(int seat, std::string_view text) const {
    const TCard c = card(text);
    for (int j = 1; j <= kSlots; ++j)
      if (same_card(game.player(seat).cards[j], c)) return j;
    ADD_FAILURE() << text << " is not in the hand of seat " << seat;
    return 1;
  }

  // The tag a click on the card's image sends.
  int tag_of(int seat, std::string_view text) const {
    return kSlots * (seat - 1) + slot_of(seat, text);
  }

  void click(int seat, std::string_view text) { game.on_card_click(tag_of(seat, text)); }

  void select(std::string_view list) {
    for (const TCard& c : cards(list)) click(kHumanSeat, to_text(c));
  }

  bool gone(int seat, std::string_view text) const {
    return game.player(seat).gone[slot_of(seat, text)];
  }

  bool any_selected(int seat) const {
    for (const TCard& c : game.player(seat).cards)
      if (c.selected) return true;
    return false;
  }

  RecordingDisplay display;
  SeededRandom random{1};
  Game game{display, random};
};

}  // namespace quillmoor::testing
