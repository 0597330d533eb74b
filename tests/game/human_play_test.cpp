/*
 * Checks which sets the person's Play command accepts or refuses, and what each outcome leaves in
 * the game state and on the display. A test loads a written position, picks cards by clicking
 * their images, then calls human_play, or play_selected where the end of the whole command
 * matters. It then compares the live state and the recorded display calls with what is expected.
 * Loading through load also clears the display, so the messages checked belong to the plays since
 * then. Positions are written for seat 4, and cards as rank/suit, so 3/1 is the three of diamonds.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace quillmoor {
namespace {

using testing::card;
using testing::PositionSetup;

// The opening of a game: nothing laid, the human holds the three of diamonds,
// and table_kind is still that of the last set of an earlier game.
PositionSetup opening() {
  // All 52 cards are in the hands, 13 each, which is what leaves the pile empty. The leftover kind
  // is pair on purpose: 14/3 14/4 matches it and must still be refused.
  return {.held = {"3/2 4/1 5/1 6/1 7/1 8/1 9/1 10/1 11/1 12/1 13/1 14/1 15/1",
                   "3/3 4/2 5/2 6/2 7/2 8/2 9/2 10/2 11/2 12/2 13/2 14/2 15/2",
                   "3/4 4/3 5/3 6/3 7/3 8/3 9/3 10/3 11/3 12/3 13/3 15/3 15/4",
                   "3/1 4/4 5/4 6/4 7/4 8/4 9/4 10/4 11/4 12/4 13/4 14/3 14/4"},
          .table_kind = pair,
          .pass_count = 3,
          .pass_log = "s",
          .cur_player = 4};
}

// The human to follow a straight, holding the straight 7..11 and three more.
PositionSetup straight_to_follow() {
  // The table's straight tops out at 7/1, so 7..11 beats it. Seat 1 holds two cards, which keeps
  // the highest-card rule out of the tests that use this position.
  return {.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "3/2 5/3 7/3 8/4 9/1 10/2 11/1 12/4"},
          .table = "3/1 4/4 5/4 6/4 7/1",
          .table_kind = straight,
          .pass_count = 1,
          .pass_log = "3",
          .cur_player = 4};
}

// Each test gets a new game and display, but the cases looped over inside one test share them, so
// every case must load its position again.
class HumanPlay : public testing::GameFixture {};

// kind is compared only for accepted selections; refused ones carry no_kind as a filler.
struct OpeningCase {
  const char* selection;
  bool accepted;
  int kind;
};

TEST_F(HumanPlay, FirstPlayMustHoldTheThreeOfDiamonds) {
  const OpeningCase cases[] = {
      {"3/1", true, single},
      {"3/1 4/4 5/4 6/4 7/4", true, straight},
      {"4/4", false, no_kind},
      {"14/3 14/4", false, no_kind},  // a recognised pair, but not the opening card
      {"", false, no_kind},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.selection);
    load(opening());
    ASSERT_EQ(game.state().pile_count, 0);
    select(c.selection);
    EXPECT_EQ(game.human_play(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(game.state().table_kind, c.kind);
      // Index 1 is the first card of the set. In the straight 3/1 4/4 5/4 6/4 7/4 it must be 3/1
      // as well, since the set is laid lowest card first.
      EXPECT_TRUE(is_lowest_card(game.state().table_set[1]));
      EXPECT_EQ(game.state().cur_player, 1);
      EXPECT_TRUE(display.messages().empty());
    } else {
      EXPECT_EQ(display.messages(), std::vector<std::string>{"Error encountered!"});
      EXPECT_EQ(game.state().table_kind, pair);
      EXPECT_EQ(game.state().pile_count, 0);
      EXPECT_EQ(game.state().cur_player, 4);
    }
    EXPECT_FALSE(any_selected(kHumanSeat));
  }
}

// A refused opening has no earlier set to put back, so sel keeps the refused cards. A refused
// follow instead ends with sel equal to table_set.
TEST_F(HumanPlay, SelRunsInSlotOrderAndKeepsARefusedOpeningSorted) {
  load(opening());
  select("14/3 3/1");  // clicked high card first
  EXPECT_FALSE(game.human_play());
  EXPECT_TRUE(same_card(game.state().sel[1], card("3/1")));
  EXPECT_TRUE(same_card(game.state().sel[2], card("14/3")));
}

TEST_F(HumanPlay, RefusalShowsTheSetToBeatAgainAndChangesNothingElse) {
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "3/2 5/2 9/1 9/4 12/3 14/1"},
        .table = "10/1 10/3",
        .table_kind = pair,
        .cur_player = 4});
  // This must be a copy: a reference to the live state would make the comparisons below compare
  // the state with itself.
  const GameState before = game.state();

  select("9/1 9/4");  // a pair, but lower than the table's
  EXPECT_FALSE(game.human_play());

  EXPECT_EQ(display.messages(), std::vector<std::string>{"Error encountered!"});
  const GameState& after = game.state();
  // The picked nines are replaced in sel by the tens 10/1 10/3, the set still to be beaten.
  EXPECT_EQ(after.sel, after.table_set);
  EXPECT_EQ(after.table_set, before.table_set);
  EXPECT_EQ(after.table_kind, before.table_kind);
  EXPECT_EQ(after.pile, before.pile);
  EXPECT_EQ(after.pile_count, before.pile_count);
  EXPECT_EQ(after.pass_count, before.pass_count);
  EXPECT_EQ(after.cur_player, 4);
  EXPECT_EQ(after.players[4].gone, before.players[4].gone);
  EXPECT_EQ(after.players[4].num_played, before.players[4].num_played);
  EXPECT_FALSE(any_selected(kHumanSeat));
  // The hand is redrawn lowered, and no turn is handed on.
  ASSERT_FALSE(display.calls().empty());
  EXPECT_EQ(display.calls().back(), (DisplayCall{DisplayCall::update_play_screen, 4, 0, ""}));
}

TEST_F(HumanPlay, AcceptedFiveCardSetIsCommittedAndTheTurnMovesOn) {
  load(straight_to_follow());
  const int pile_before = game.state().pile_count;

  select("7/3 8/4 9/1 10/2 11/1");
  EXPECT_TRUE(game.human_play());

  const GameState& s = game.state();
  EXPECT_EQ(s.pile_count, pile_before + 5);
  // The position starts with one pass, logged as "3"; laying a set clears both the count and the
  // log.
  EXPECT_EQ(s.pass_count, 0);
  EXPECT_EQ(s.table_kind, straight);
  EXPECT_EQ(s.pass_log, "");
  EXPECT_EQ(s.cur_player, 1);
  for (const char* c : {"7/3", "8/4", "9/1", "10/2", "11/1"}) EXPECT_TRUE(gone(4, c)) << c;
  for (const char* c : {"3/2", "5/3", "12/4"}) EXPECT_FALSE(gone(4, c)) << c;
  EXPECT_TRUE(same_card(s.table_set[5], card("11/1")));
  EXPECT_TRUE(same_card(s.pile[s.pile_count], card("11/1")));
  EXPECT_EQ(s.sel, s.table_set);
  EXPECT_EQ(game.consistency_error(), "");
  EXPECT_TRUE(display.messages().empty());
}

// Whether the set was led stays with it after the counters are reset: a
// play with control (the opening is one) is led, any other is not, whatever
// the set before it was; a refused play changes nothing.
TEST_F(HumanPlay, APlayIsLedExactlyWhenItIsMadeWithControl) {
  // Seat 4 laid the straight and the three others passed, so it may lead a single 9/1, which could
  // never follow a straight.
  PositionSetup with_control = straight_to_follow();
  with_control.pass_count = 3;
  with_control.pass_log = "123";
  with_control.laid_by = 4;
  const struct {
    const char* what;
    PositionSetup position;
    bool led_before;
    const char* selection;
    bool led_after;
  } cases[] = {
      {"the opening", opening(), false, "3/1", true},
      {"a lead after three passes", with_control, false, "9/1", true},
      {"a follow of a led set", straight_to_follow(), true, "7/3 8/4 9/1 10/2 11/1", false},
      {"a refused play on a led set", straight_to_follow(), true, "9/1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases expecting a change start from the opposite flag, so a play that left it untouched
    // would fail. The refused case starts at true, so clearing the flag by mistake would show.
    GameState position = testing::make_position(c.position);
    position.table_led = c.led_before;
    game.load_position(position);
    select(c.selection);
    game.human_play();
    EXPECT_EQ(game.state().table_led, c.led_after);
  }
}

struct ControlCase {
  const char* selection;
  int kind;
};

TEST_F(HumanPlay, WithControlAnyKindMayBeLed) {
  const ControlCase cases[] = {
      {"5/3 6/4 7/2 8/1 9/3", straight},
      {"3/3 5/3 6/3 9/3 13/3", flush},
      {"4/4", single},
      {"10/1 10/4", pair},
  };
  // Loading again restores the hand: the straight and the flush both use 9/3, so one could not be
  // laid after the other.
  for (const ControlCase& c : cases) {
    SCOPED_TRACE(c.selection);
    load({.held = {"4/1 6/1", "4/2 6/2", "4/3 14/3",
                   "3/3 4/4 5/3 6/3 6/4 7/2 8/1 9/3 10/1 10/4 13/3"},
          .table = "12/1 12/2 12/3 11/1 11/2",  // a full house everybody passed on
          .table_kind = full_house,
          .pass_count = 3,
          .pass_log = "123",
          .cur_player = 4});
    select(c.selection);
    EXPECT_TRUE(game.human_play());
    EXPECT_EQ(game.state().table_kind, c.kind);
  }
}

// Two passes are one short of control. The refusals leave the hand whole, so 10/1 can still be
// laid from the refused pair, and both messages add up because nothing clears the display between
// the plays.
TEST_F(HumanPlay, WithoutControlOnlyTheSameKindOrAHigherFiveCardKind) {
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 7/3", "3/3 5/3 6/3 9/3 13/3 10/1 10/4"},
        .table = "8/2",
        .table_kind = single,
        .pass_count = 2,
        .cur_player = 4});
  select("10/1 10/4");  // a pair on a single
  EXPECT_FALSE(game.human_play());
  select("3/3 5/3 6/3 9/3 13/3");  // a flush on a single
  EXPECT_FALSE(game.human_play());
  EXPECT_EQ(display.messages().size(), 2u);
  select("10/1");
  EXPECT_TRUE(game.human_play());
}

// Seat 1 follows seat 4 and holds only 15/4. The single 9/1 beats 8/2 yet is refused because 12/3
// is higher in the hand.
TEST_F(HumanPlay, HighestCardRuleWhenTheNextSeatHoldsOneCard) {
  PositionSetup setup{.held = {"15/4", "4/2 6/2", "4/3 6/3", "5/2 9/1 9/4 12/3"},
                      .table = "8/2",
                      .table_kind = single,
                      .pass_count = 2,
                      .cur_player = 4};

  load(setup);
  select("9/1");
  EXPECT_FALSE(game.human_play());
  EXPECT_EQ(display.messages(),
            std::vector<std::string>{"Error encountered!You did not play your highest card"});
  EXPECT_EQ(game.state().sel, game.state().table_set);

  load(setup);
  select("12/3");
  EXPECT_TRUE(game.human_play());

  load(setup);  // a pair is not bound by the rule
  // The table is turned into the pair 7/1 7/3 on a copy of the loaded state, which is then loaded
  // back. The nines beat it and pass although 12/3 stays in hand.
  game.load_position([&] {
    GameState s = game.state();
    s.table_kind = pair;
    s.table_set = testing::card_set("7/1 7/3");
    return s;
  }());
  select("9/1 9/4");
  EXPECT_TRUE(game.human_play());

  setup.pass_count = 3;  // the rule holds with control too
  load(setup);
  select("5/2");
  EXPECT_FALSE(game.human_play());
  EXPECT_EQ(display.messages().back(), "Error encountered!You did not play your highest card");
}

// The first five picked cards, 7..11, would beat the table by themselves, so cutting the selection
// down to five would wrongly accept it.
TEST_F(HumanPlay, MoreThanFiveSelectedCardsAreRefusedAndChangeNothing) {
  load(straight_to_follow());
  const GameState before = game.state();
  select("7/3 8/4 9/1 10/2 11/1 12/4");
  EXPECT_FALSE(game.human_play());
  EXPECT_EQ(display.messages(), std::vector<std::string>{"Error encountered!"});
  const GameState& after = game.state();
  EXPECT_FALSE(any_selected(kHumanSeat));
  EXPECT_EQ(after.players[4].gone, before.players[4].gone);
  EXPECT_EQ(after.table_set, before.table_set);
  // Compared with the state before the play, not with table_set: a selection that is too large
  // must leave sel and sel_count as they were.
  EXPECT_EQ(after.sel, before.sel);
  EXPECT_EQ(after.sel_count, before.sel_count);
  EXPECT_EQ(after.pile_count, before.pile_count);
  EXPECT_EQ(after.pass_count, before.pass_count);
  EXPECT_EQ(after.pass_log, before.pass_log);
  EXPECT_EQ(after.cur_player, 4);
}

TEST_F(HumanPlay, AWinningPlayEndsTheCommandAtTheTitleScreen) {
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "9/1 9/4"},
        .table = "8/2 8/3",
        .table_kind = pair,
        .cur_player = 4});
  select("9/1 9/4");
  game.play_selected();

  EXPECT_FALSE(game.state().in_play());
  EXPECT_EQ(game.player(4).num_played, 13);
  // The list is exact, so any redraw after the win would fail the test. Finding the slots still
  // works after the play because laid cards stay in the hand, only marked gone.
  const std::vector<DisplayCall> expected = {
      {DisplayCall::update_play_screen, 4, slot_of(4, "9/1"), ""},
      {DisplayCall::update_play_screen, 4, slot_of(4, "9/4"), ""},
      {DisplayCall::show_message, 0, 0, "Player 4 wins."},
      {DisplayCall::hide_table},
      {DisplayCall::update_menus},
  };
  EXPECT_EQ(display.calls(), expected);
  // The turn is not handed on and no computer seat moves.
  EXPECT_EQ(game.state().cur_player, 4);
  EXPECT_EQ(game.player(1).num_played, 11);
}

// 9/1 10/4 is the whole hand but forms no set, so it cannot win. Laying 9/1 alone then brings the
// count from 11 to 12 of 13, and the game goes on.
TEST_F(HumanPlay, ARefusedPlayNeverEndsTheGameAndOneCardLeftIsNoWin) {
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "9/1 10/4"},
        .table = "8/2",
        .table_kind = single,
        .cur_player = 4});
  select("9/1 10/4");
  EXPECT_FALSE(game.human_play());
  select("9/1");
  EXPECT_TRUE(game.human_play());
  EXPECT_EQ(game.player(4).num_played, 12);
  EXPECT_TRUE(game.state().in_play());
  EXPECT_EQ(display.messages(), std::vector<std::string>{"Error encountered!"});
}

}  // namespace
}  // namespace quillmoor
