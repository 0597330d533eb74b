/*
 * Drives a Game through starts, turns, passes and card clicks, and checks both the state it ends
 * in and the display calls it makes. Most StartPlay tests use a seed that fixes who starts, while
 * the TurnFlow tests load a small position, give one command and compare the result. The recorded
 * calls matter as much as the state: an ignored command must leave the call list empty, so tests
 * clear the display just before such a command. Seats, slots, piles and sets all count from 1, and
 * seat 4 is the human.
 */
#include <gtest/gtest.h>

#include <functional>

#include "deal_seeds.h"
#include "game_fixture.h"

namespace quillmoor {
namespace {

using testing::card;
using testing::PositionSetup;
using testing::seed_with_starter;

// The human has to start here. A computer starter opens at once, which would add display calls
// after the twelve expected ones and leave cards on the pile.
TEST(StartPlay, CallsTheTableInOrderAndGivesTheHumanStarterControl) {
  RecordingDisplay display;
  SeededRandom random(seed_with_starter(kHumanSeat));
  Game game(display, random);
  bool humans_known_at_layout = false;
  bool cards_laid_out_before_centre = false;
  // The hook looks at the game in the middle of start_play, since the state afterwards cannot show
  // what was already in place when a given call was made. It has to be set before start_play runs.
  display.on_call = [&](const DisplayCall& call) {
    if (call.kind == DisplayCall::init_areas)
      humans_known_at_layout = game.player(4).is_human && !game.player(1).is_human &&
                               !game.player(2).is_human && !game.player(3).is_human;
    if (call.kind == DisplayCall::place_centre_images) {
      // Set to true only when the call arrives and then narrowed by each card, so it ends false
      // both when the call never comes and when a single card still has an area of no width.
      cards_laid_out_before_centre = true;
      for (int seat = 1; seat <= kSeats; ++seat)
        for (const TCard& c : game.player(seat).cards)
          cards_laid_out_before_centre &= c.area.right > c.area.left;
    }
  };
  game.start_play();

  // The whole list is compared, so one call too many, too few or out of order fails. Its twelve
  // entries take indexes 0 to 11, which the computer starter's test below builds on.
  const std::vector<DisplayCall> expected = {
      {DisplayCall::update_menus},
      {DisplayCall::init_areas},
      {DisplayCall::place_centre_images},
      {DisplayCall::show_seat_labels, 1},
      {DisplayCall::show_seat_labels, 2},
      {DisplayCall::show_seat_labels, 3},
      {DisplayCall::show_seat_labels, 4},
      {DisplayCall::update_play_screen, 1, 0},
      {DisplayCall::update_play_screen, 2, 0},
      {DisplayCall::update_play_screen, 3, 0},
      {DisplayCall::update_play_screen, 4, 0},
      {DisplayCall::update_playmenu},
  };
  EXPECT_EQ(display.calls(), expected);
  EXPECT_TRUE(humans_known_at_layout);
  EXPECT_TRUE(cards_laid_out_before_centre);

  const GameState& s = game.state();
  EXPECT_TRUE(s.in_play());
  EXPECT_EQ(s.cur_player, 4);
  // Three is the count at which a player has control, so the human opens freely and has no set to
  // beat, as the empty pile also shows.
  EXPECT_EQ(s.pass_count, 3);
  EXPECT_EQ(s.pile_count, 0);
  EXPECT_EQ(s.pass_log, "s");
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_EQ(game.player(seat).strategy, 1);
    EXPECT_FALSE(game.player(seat).painted);
    EXPECT_EQ(game.player(seat).num_played, 0);
  }
  // The first flag is off because a player with control may not pass. It comes on for the human
  // once pass_count is below 3, as the continue test further down shows.
  EXPECT_EQ(game.play_buttons(), (PlayButtons{false, true, false}));
  EXPECT_EQ(game.consistency_error(), "");
}

// With seat 2 starting, start_play does not stop at the deal: the computer has already laid its
// opening set when the call returns, yet cur_player is still 2 until the turn is continued.
TEST(StartPlay, AComputerStarterOpensAtOnce) {
  RecordingDisplay display;
  const std::uint64_t seed = seed_with_starter(2);
  SeededRandom random(seed);
  Game game(display, random);
  game.start_play();

  const GameState& s = game.state();
  EXPECT_EQ(s.cur_player, 2);
  ASSERT_GT(s.pile_count, 0);
  bool opened_with_lowest_card = false;
  // The opening set may hold several cards, so the lowest card is looked for in the whole pile
  // rather than at one place. The pile counts from 1, hence the loop up to and including
  // pile_count.
  for (int k = 1; k <= s.pile_count; ++k) opened_with_lowest_card |= is_lowest_card(s.pile[k]);
  EXPECT_TRUE(opened_with_lowest_card);
  // Nobody else has played yet, so everything on the pile came from seat 2.
  EXPECT_EQ(game.player(2).num_played, s.pile_count);
  EXPECT_EQ(game.play_buttons(), (PlayButtons{false, false, true}));
  // After the opening's table updates comes the computer's turn.
  const auto& calls = display.calls();
  // Stops the test before calls[13] could read past the end of the list.
  ASSERT_GE(calls.size(), 14u);
  // Index 11 is the last call of the opening sequence. The computer's turn adds a second
  // update_playmenu at 12 and the redraw of its own hand at 13.
  EXPECT_EQ(calls[11], (DisplayCall{DisplayCall::update_playmenu}));
  EXPECT_EQ(calls[12], (DisplayCall{DisplayCall::update_playmenu}));
  EXPECT_EQ(calls[13], (DisplayCall{DisplayCall::update_play_screen, 2, 0}));
  EXPECT_EQ(game.consistency_error(), "");
}

TEST(StartPlay, ASecondGameDealsAnewAndKeepsCheatMode) {
  RecordingDisplay display;
  SeededRandom random(seed_with_starter(kHumanSeat));
  Game game(display, random);
  game.start_play();
  // Kept as a copy, because the second start_play deals new cards into the same player.
  const auto first_hand = game.player(4).cards;
  game.toggle_cheat_mode();
  game.start_play();
  EXPECT_NE(game.player(4).cards, first_hand);
  EXPECT_TRUE(game.state().cheat_mode);
  // Hands are sorted, so the starter's lowest card is in slot 1. It is found there even if a
  // computer starter has already laid it, as a played card keeps its slot and is only marked gone.
  EXPECT_TRUE(is_lowest_card(game.player(game.state().cur_player).cards[1]));
}

// Options set during a game wait for the next deal: the game under way keeps
// its seats, its levels and every other field.
TEST(StartPlay, NewOptionsSeatTheNextGameAndLeaveTheGameUnderWay) {
  RecordingDisplay display;
  SeededRandom random(seed_with_starter(kHumanSeat));
  Game game(display, random);
  game.start_play();
  const GameState before = game.state();
  // The levels are listed from seat 1, so seat 1 gets 2, seat 2 gets 3, seat 3 gets 4 and the
  // human in seat 4 gets 1. Four different values would show up a level given to the wrong seat.
  const GameOptions levels{kHumanSeat, {2, 3, 4, 1}};
  game.set_options(levels);
  EXPECT_EQ(game.state(), before);
  EXPECT_EQ(game.options().strategies, levels.strategies);

  game.start_play();
  for (int seat = 1; seat <= kSeats; ++seat)
    EXPECT_EQ(game.player(seat).strategy, levels.strategies[static_cast<std::size_t>(seat - 1)])
        << seat;
  EXPECT_TRUE(game.player(kHumanSeat).is_human);

  // A human seat of 0 matches none of the seats 1 to 4, so all four become computer seats. Here
  // deal alone has to take up the options, without start_play.
  game.set_options({0, {3, 3, 3, 3}});
  game.deal(false);
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_EQ(game.player(seat).strategy, 3) << seat;
    EXPECT_FALSE(game.player(seat).is_human) << seat;
  }
}

// The set left in the centre by the game before was laid in no play of the
// new one.
TEST(StartPlay, ANewGameHasLedNothing) {
  NullDisplay display;
  SeededRandom random(seed_with_starter(kHumanSeat));
  Game game(display, random);
  GameState led = testing::make_position({.held_from_rest = testing::kTenEach,
                                          .table = "9/1",
                                          .table_kind = single,
                                          .laid_by = 1,
                                          .cur_player = 1});
  // make_position does not set this flag, so it is set by hand; otherwise the check at the end
  // would hold without start_play having reset anything.
  led.table_led = true;
  game.load_position(led);
  game.start_play();
  EXPECT_EQ(game.state().pile_count, 0);
  EXPECT_FALSE(game.state().table_led);
}

TEST(TurnOrder, NextAndPreviousWrapAroundTheTable) {
  NullDisplay display;
  SeededRandom random(1);
  Game game(display, random);
  // Index 0 is a filler so that the tables can be read by seat number: after seat 4 comes seat 1,
  // and before seat 1 comes seat 4.
  const int next[] = {0, 2, 3, 4, 1};
  const int prev[] = {0, 4, 1, 2, 3};
  for (int seat = 1; seat <= kSeats; ++seat) {
    GameState s;
    s.cur_player = seat;
    game.load_position(s);
    EXPECT_EQ(game.state().next_player(), next[seat]);
    EXPECT_EQ(game.state().prev_player(), prev[seat]);
    // Asking for a neighbour must not move the turn itself.
    EXPECT_EQ(game.state().cur_player, seat);
  }
}

class TurnFlow : public testing::GameFixture {};

// One position for the human's pass. The next seat is seat 1, as the turn wraps round from 4, and
// the other two seats hold the same cards in every case.
struct PassCase {
  const char* name;
  const char* next_seat_holds;
  const char* human_holds;
  Kind table_kind;
  const char* table;
  int pass_count;
  bool allowed;
};

// A pass is refused when the human has control, or when the next seat is down to one card, a
// single lies on the table and the human's highest card beats both. In the first case 13/3 beats
// 13/1 and 9/2, so the pass is refused; with 12/4 as the highest card it is allowed, as 12/4 does
// not beat 13/1.
TEST_F(TurnFlow, PassFollowsTheOneCardRuleAndControl) {
  const PassCase cases[] = {
      {"highest card beats the last card and the table", "13/1", "4/4 6/4 13/3", single, "9/2", 1,
       false},
      {"highest card lower than the last card", "13/1", "4/4 6/4 12/4", single, "9/2", 1, true},
      {"nothing beats the single on the table", "13/1", "4/4 6/4 13/3", single, "15/2", 1, true},
      {"a pair on the table", "13/1", "4/4 6/4 13/3", pair, "9/2 9/3", 1, true},
      {"next seat holds more than one card", "13/1 5/2", "4/4 6/4 13/3", single, "9/2", 1, true},
      {"with control", "13/1 5/2", "4/4 6/4 13/3", single, "9/2", 3, false},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    PositionSetup setup{.held = {c.next_seat_holds, "4/2 6/2", "4/3 6/3", c.human_holds},
                        .table = c.table,
                        .table_kind = c.table_kind,
                        .pass_count = c.pass_count,
                        .pass_log = c.pass_count == 3 ? "123" : "2",
                        .cur_player = 4};
    load(setup);
    // A card is picked beforehand to show that the attempt to pass lowers it, whether the pass is
    // allowed or refused.
    select("4/4");

    EXPECT_EQ(game.human_pass(), c.allowed);

    const GameState& s = game.state();
    EXPECT_FALSE(any_selected(kHumanSeat));
    if (c.allowed) {
      EXPECT_EQ(s.pass_count, c.pass_count + 1);
      EXPECT_EQ(s.pass_log, "24");
      EXPECT_EQ(s.cur_player, 1);
      EXPECT_TRUE(display.messages().empty());
    } else {
      EXPECT_EQ(s.pass_count, c.pass_count);
      EXPECT_EQ(s.pass_log, setup.pass_log);
      EXPECT_EQ(s.cur_player, 4);
      EXPECT_EQ(display.messages(), std::vector<std::string>{"You cannot pass"});
    }
    // Both outcomes end with the human's hand redrawn, since the picked card was lowered either
    // way. The 0 stands for no single slot; a click on one card gives that card's slot instead.
    EXPECT_EQ(display.calls().back(), (DisplayCall{DisplayCall::update_play_screen, 4, 0}));
  }
}

TEST_F(TurnFlow, ContinueBackToTheHumanRedrawsAndSetsTheButtons) {
  // With one pass the human may answer or pass; with three the turn comes back with control, and
  // passing is switched off while the second flag stays on.
  for (int pass_count : {1, 3}) {
    load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4"},
          .table = "9/2",
          .table_kind = single,
          .pass_count = pass_count,
          .pass_log = pass_count == 3 ? "123" : "3",
          .cur_player = 3});
    game.continue_turn();
    EXPECT_EQ(game.state().cur_player, 4);
    const std::vector<DisplayCall> expected = {{DisplayCall::update_play_screen, 4, 0},
                                               {DisplayCall::update_playmenu}};
    // Compares the full list in both rounds of the loop, so it counts on load leaving no recorded
    // calls behind.
    EXPECT_EQ(display.calls(), expected);
    EXPECT_EQ(game.play_buttons(), (PlayButtons{pass_count != 3, true, false}));
  }
}

TEST(TurnFlowAllComputers, ContinueAloneMovesTheTurnAroundTheTable) {
  RecordingDisplay display;
  SeededRandom random(11);
  Game game(display, random, GameOptions{0, {1, 1, 1, 1}});
  game.start_play();
  int expected = game.state().cur_player;
  // Eight steps are two rounds of the table at most. The loop ends sooner if a seat goes out, as
  // there is then no turn left to continue.
  for (int step = 0; step < 8 && game.state().in_play(); ++step) {
    const int pile_before = game.state().pile_count;
    game.continue_turn();
    // Seat 3 gives 3 % 4 + 1 = 4 and seat 4 gives 4 % 4 + 1 = 1.
    expected = expected % kSeats + 1;
    EXPECT_EQ(game.state().cur_player, expected);
    // Each computer seat either laid cards or passed.
    EXPECT_TRUE(game.state().pile_count > pile_before || game.state().pass_count > 0);
    EXPECT_EQ(game.consistency_error(), "");
  }
}

TEST_F(TurnFlow, CardClicksSelectOnlyTheHumansCardsOnItsTurn) {
  PositionSetup setup{.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4 14/2"},
                      .table = "9/2",
                      .table_kind = single,
                      .cur_player = 4};
  load(setup);

  click(4, "14/2");
  EXPECT_TRUE(game.player(4).cards[slot_of(4, "14/2")].selected);
  EXPECT_EQ(display.calls().back(),
            (DisplayCall{DisplayCall::update_play_screen, 4, slot_of(4, "14/2")}));
  // A second click on the same card lowers it again.
  click(4, "14/2");
  EXPECT_FALSE(any_selected(4));

  display.clear();
  click(1, "4/1");  // a computer seat's card
  EXPECT_FALSE(any_selected(1));
  // Tags run from 1 to 52, thirteen to a seat, so 0 and 53 are the nearest values outside the
  // range on either side.
  game.on_card_click(0);
  game.on_card_click(53);
  EXPECT_TRUE(display.calls().empty());

  setup.cur_player = 3;  // while a computer seat has the turn
  load(setup);
  click(4, "14/2");
  EXPECT_FALSE(any_selected(4));
  EXPECT_TRUE(display.calls().empty());
}

// A click, or a reader's action on a card image, can name any card: one that
// was played, one of another seat, one while no game is on. Only a card the
// seat to move still holds is picked; anything else changes nothing.
TEST_F(TurnFlow, ClicksOnNoHeldCardOfTheSeatToMoveChangeNothing) {
  const PositionSetup humans_turn{.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4 14/2"},
                                  .table = "9/2",
                                  .table_kind = single,
                                  .cur_player = kHumanSeat};
  PositionSetup computers_turn = humans_turn;
  computers_turn.cur_player = 3;
  // Turns a seat's first played slot into its click tag. Each seat has 13 tags, so slot 1 of seat
  // 4 is 13 * 3 + 1 = 40 and its slot 13 is tag 52.
  auto first_gone = [&](int seat) {
    for (int j = 1; j <= kSlots; ++j)
      if (game.player(seat).gone[j]) return kSlots * (seat - 1) + j;
    // The 0 returned below is itself a tag that clicks ignore, so without this failure a position
    // with no played card would pass its case and test nothing.
    ADD_FAILURE() << "seat " << seat << " has played nothing";
    return 0;
  };
  struct Case {
    const char* what;
    std::function<int()> tag;       // taken once the position is loaded
    const PositionSetup* position;  // none: a game that has not started
    bool ended = false;
  };
  const Case cases[] = {
      {"a played card of the human's hand", [&] { return first_gone(4); }, &humans_turn},
      {"a held card of a computer seat", [&] { return tag_of(1, "4/1"); }, &humans_turn},
      {"a played card of a computer seat", [&] { return first_gone(2); }, &humans_turn},
      {"the human's card on a computer seat's turn", [&] { return tag_of(4, "14/2"); },
       &computers_turn},
      {"a played card on a computer seat's turn", [&] { return first_gone(4); }, &computers_turn},
      {"the human's card after the game ended", [&] { return tag_of(4, "14/2"); }, &humans_turn,
       true},
      {"a card before the first game", [] { return 40; }, nullptr},
      {"tag 0", [] { return 0; }, &humans_turn},
      {"tag 53", [] { return 53; }, &humans_turn},
      {"tag -1", [] { return -1; }, &humans_turn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.position != nullptr) load(*c.position);
    if (c.ended) {
      // Only the mode changes; the cards and the turn stay as loaded. The click must therefore be
      // turned down because the game is over, not because of the card or the seat.
      GameState over = game.state();
      over.game_mode = GameMode::title;
      game.load_position(over);
    }
    const int tag = c.tag();
    const GameState before = game.state();
    display.clear();
    game.on_card_click(tag);
    EXPECT_EQ(game.state(), before);
    EXPECT_TRUE(display.calls().empty());
  }
}

// The way a played card came back: picked again by a reader's action and laid
// with Play, its seat's count rose past what it had played.
TEST_F(TurnFlow, APlayedCardCannotBeLaidAgain) {
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4"},
        .table = "14/2",
        .table_kind = single,
        .pass_count = 3,
        .cur_player = kHumanSeat});
  // The human holds two cards, so eleven slots are gone and the loop below clicks each of those
  // eleven tags.
  const int played = game.player(4).num_played;
  for (int j = 1; j <= kSlots; ++j)
    if (game.player(4).gone[j]) game.on_card_click(kSlots * (kHumanSeat - 1) + j);
  EXPECT_FALSE(any_selected(4));
  // The clicks picked nothing, so Play has no cards to lay: it reports the error and must leave
  // num_played as it was.
  EXPECT_FALSE(game.human_play()) << "nothing is picked";
  EXPECT_EQ(display.messages(), std::vector<std::string>{"Error encountered!"});
  EXPECT_EQ(game.player(4).num_played, played);
  EXPECT_EQ(game.consistency_error(), "");
}

TEST_F(TurnFlow, UnpickAllLowersTheHumansPickedCardsOnItsTurnOnly) {
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4 14/2"},
        .table = "9/2",
        .table_kind = single,
        .cur_player = kHumanSeat});
  game.unpick_all();
  EXPECT_TRUE(display.calls().empty()) << "nothing picked, nothing to redraw";

  select("4/4 14/2");
  display.clear();
  game.unpick_all();
  EXPECT_FALSE(any_selected(4));
  // Two cards were picked but the hand is redrawn once, not once for each card.
  EXPECT_EQ(display.calls(),
            std::vector<DisplayCall>{(DisplayCall{DisplayCall::update_play_screen, 4, 0})});

  // Cards the human picked stay picked while a computer seat has the turn.
  select("6/4");
  // Changes the turn on a copy of the current state, so that the pick of 6/4 is carried along into
  // the computer's turn.
  GameState computer_turn = game.state();
  computer_turn.cur_player = 2;
  game.load_position(computer_turn);
  display.clear();
  game.unpick_all();
  EXPECT_TRUE(game.player(4).cards[slot_of(4, "6/4")].selected);
  EXPECT_TRUE(display.calls().empty());
}

// The hint's picks: exactly the cards given that the human still holds,
// whatever was picked before, and nothing but the picks changes.
TEST_F(TurnFlow, PickExactlyPicksTheGivenHeldCardsOnTheHumansTurnOnly) {
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4 14/2 14/3"},
        .table = "9/2 9/3",
        .table_kind = pair,
        .cur_player = kHumanSeat});
  // Fills the set from place 1, as its places count from 1; places the list does not reach keep
  // their zero value.
  auto codes = [](std::string_view list) {
    CodeSet set{};
    int i = 0;
    for (const TCard& c : testing::cards(list)) set[++i] = card_code(c);
    return set;
  };
  // Lists the picked cards in slot order, whatever order they were asked for in.
  auto picked = [&] {
    std::vector<std::string> texts;
    for (const TCard& c : game.player(kHumanSeat).cards)
      if (c.selected) texts.push_back(testing::to_text(c));
    return texts;
  };
  // The human holds five of the 13 slots, so a played one turns up by slot 6 at the latest and the
  // search ends.
  int gone_slot = 1;
  while (!game.player(kHumanSeat).gone[gone_slot]) ++gone_slot;
  const TCard played = game.player(kHumanSeat).cards[gone_slot];
  const std::vector<DisplayCall> hand_redrawn = {{DisplayCall::update_play_screen, 4, 0}};

  select("4/4 14/2");
  // The picks are meant to change, so both sides are compared with the picks cleared. A change in
  // any other field would still show.
  const GameState before = testing::without_picks(game.state());
  display.clear();
  // One picked card stays, one is lowered and one is raised: 4/4 goes down, 14/2 was already up
  // and 14/3 comes up, all in a single redraw.
  game.pick_exactly(pair, codes("14/2 14/3"));
  EXPECT_EQ(picked(), (std::vector<std::string>{"14/2", "14/3"}));
  EXPECT_EQ(display.calls(), hand_redrawn);
  EXPECT_EQ(testing::without_picks(game.state()), before);

  display.clear();
  game.pick_exactly(pair, codes("14/2 14/3"));
  EXPECT_TRUE(display.calls().empty()) << "the same picks need no redraw";

  // Another seat's card and a played card of the human's are not in the hand.
  game.pick_exactly(four, codes("6/4 6/1 " + testing::to_text(played) + " 14/2"));
  EXPECT_EQ(picked(), (std::vector<std::string>{"6/4", "14/2"}));
  EXPECT_EQ(game.consistency_error(), "");

  display.clear();
  // With no_kind nothing is picked although 6/4 is in the hand, so this clears the earlier picks
  // and redraws once.
  game.pick_exactly(no_kind, codes("6/4"));
  EXPECT_TRUE(picked().empty());
  EXPECT_EQ(display.calls(), hand_redrawn);

  GameState computer_turn = game.state();
  computer_turn.cur_player = 2;
  game.load_position(computer_turn);
  display.clear();
  game.pick_exactly(single, codes("4/4"));
  EXPECT_TRUE(picked().empty());
  EXPECT_TRUE(display.calls().empty());
}

// The card sought is the highest one still held, not the last of the 13 slots. As make_position
// deals it, seat 4 also has played cards up to 15/4 in slot 13, while 14/2 is in slot 7; seat 1
// has played sevens above its 6/1 in slot 10.
TEST_F(TurnFlow, LastCardOfSeatFourIsItsHighestSlot) {
  load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "4/4 6/4 14/2"}, .cur_player = 4});
  EXPECT_EQ(game.find_largest_card(4), slot_of(4, "14/2"));
  EXPECT_EQ(game.find_largest_card(1), slot_of(1, "6/1"));
}

}  // namespace
}  // namespace quillmoor
