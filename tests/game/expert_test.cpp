// The Expert: its moves pass the person's rule check over whole games from
// every seat, it is made through the computer seat's move, and it depends on
// nothing its seat cannot see.
#include "game/expert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "english/recording_display.h"
#include "game/game.h"
#include "position_builder.h"

namespace quillmoor::testing {
namespace {

// A game lays 52 cards and at most three passes follow each set.
constexpr int kMaxTurns = 4 * kDeckSize;

std::string describe(const ExpertMove& move) {
  if (move.kind == no_kind) return "pass";
  std::string text(kind_name(move.kind));
  for (int i = 1; i <= set_size(move.kind); ++i) {
    text += ' ';
    text += std::to_string(move.cards[i]);
  }
  return text;
}

// Whether the person, at the seat to move of the position, may make the move
// through the table's commands: the cards picked and Play, or Pass, with no
// refusal shown and the move made as asked.
::testing::AssertionResult person_may_make(const GameState& position, const ExpertMove& move) {
  GameState as_person = position;
  for (TPlayer& p : as_person.players) p.is_human = false;
  const Seat seat = as_person.cur_player;
  as_person.players[seat].is_human = true;
  RecordingDisplay display;
  SeededRandom random{0};
  Game judge(display, random);
  judge.load_position(as_person);
  if (move.kind == no_kind) {
    if (!judge.human_pass()) return ::testing::AssertionFailure() << "the pass is refused";
    return ::testing::AssertionSuccess();
  }
  for (int i = 1; i <= set_size(move.kind); ++i) {
    const int code = move.cards[i];
    if ((judge.hands().held(seat) & card_bit(code)) == 0)
      return ::testing::AssertionFailure() << describe(move) << ": a card not in hand";
    judge.on_card_click(kSlots * (seat - 1) + judge.hands().slot_of(code));
  }
  const int pile_before = position.pile_count;
  if (!judge.human_play()) return ::testing::AssertionFailure() << describe(move) << " is refused";
  const GameState& after = judge.state();
  if (after.table_kind != move.kind || after.pile_count - pile_before != set_size(move.kind))
    return ::testing::AssertionFailure() << describe(move) << " is laid as another set";
  for (int i = 1; i <= set_size(move.kind); ++i)
    if (card_code(after.pile[pile_before + i]) != move.cards[i])
      return ::testing::AssertionFailure() << describe(move) << " is laid in another order";
  // A winning set shows only the win.
  if (after.in_play() && !display.messages().empty())
    return ::testing::AssertionFailure() << describe(move) << " shows " << display.messages()[0];
  return ::testing::AssertionSuccess();
}

// The move the seat that just moved made, read off the state after it.
ExpertMove move_made(const GameState& after, int pile_before) {
  ExpertMove made;
  if (after.pile_count == pile_before) return made;
  made.kind = after.table_kind;
  for (int i = 1; i <= after.pile_count - pile_before; ++i)
    made.cards[i] = static_cast<CardCode>(card_code(after.pile[pile_before + i]));
  return made;
}

struct Table {
  std::array<int, kSeats> levels;
  std::uint64_t seed;
};

// The Expert at every seat in turn, among seats of each of levels 1..3.
const Table kTables[] = {
    {{4, 1, 2, 3}, 11}, {{3, 4, 1, 2}, 12}, {{2, 3, 4, 1}, 13},
    {{1, 2, 3, 4}, 14}, {{4, 4, 4, 4}, 15},
};

TEST(Expert, EveryMoveOverWholeGamesPassesThePersonsRuleCheck) {
  for (const Table& table : kTables) {
    NullDisplay display;
    SeededRandom random{table.seed};
    Game game(display, random, GameOptions{0, table.levels});
    game.deal(true);
    int turns = 0;
    int expert_moves = 0;
    while (game.state().in_play()) {
      ASSERT_LT(++turns, kMaxTurns) << "the game does not end";
      const Seat seat = game.state().cur_player;
      const bool expert = game.player(seat).strategy == kExpertLevel;
      ExpertMove move;
      if (expert) {
        move = expert_move(game);
        ASSERT_TRUE(person_may_make(game.state(), move)) << "seat " << seat << " turn " << turns;
        ++expert_moves;
      }
      const int pile_before = game.state().pile_count;
      game.computer_play(seat);
      // The seat's move is the one the Expert answered.
      if (expert) {
        EXPECT_EQ(describe(move_made(game.state(), pile_before)), describe(move));
      }
      if (game.state().in_play()) {
        ASSERT_EQ(game.consistency_error(), "");
        game.hand_on();
      }
    }
    EXPECT_GT(expert_moves, 0);
  }
}

// The position with the cards the seat to move cannot see dealt again to the
// other seats, each keeping its count and its laid cards; the deck, which no
// player sees, shuffled too.
GameState dealt_again(const GameState& position, SeededRandom& random) {
  GameState again = position;
  std::vector<TCard> unseen;
  for (Seat seat = 1; seat <= kSeats; ++seat)
    for (Slot slot = 1; slot <= kSlots; ++slot)
      if (seat != position.cur_player && !position.players[seat].gone[slot])
        unseen.push_back(position.players[seat].cards[slot]);
  for (std::size_t i = unseen.size(); i > 1; --i)
    std::swap(unseen[i - 1], unseen[random.below(static_cast<std::uint32_t>(i))]);
  std::size_t next = 0;
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    if (seat == position.cur_player) continue;
    TPlayer& p = again.players[seat];
    std::vector<TCard> hand;
    for (Slot slot = 1; slot <= kSlots; ++slot) {
      if (p.gone[slot]) hand.push_back(p.cards[slot]);
      if (!p.gone[slot]) hand.push_back(unseen[next++]);
    }
    std::sort(hand.begin(), hand.end(), [](const TCard& a, const TCard& b) { return beats(b, a); });
    for (Slot slot = 1; slot <= kSlots; ++slot) {
      p.cards[slot] = hand[static_cast<std::size_t>(slot - 1)];
      p.gone[slot] = false;
      for (int k = 1; k <= position.pile_count; ++k)
        if (same_card(position.pile[k], p.cards[slot])) p.gone[slot] = true;
    }
  }
  for (int k = kDeckSize; k > 1; --k) exchange(again.deck[k], again.deck[1 + random.below(k)]);
  again.sort_buf = again.players[1].cards;
  return again;
}

// Positions of seeded games of mixed levels: the opening, leads with
// control, follows of every size of set, and the end of a game, where a seat
// is near out.
std::vector<GameState> table_of_positions() {
  std::vector<GameState> positions;
  for (const std::uint64_t seed : {21, 22, 23}) {
    NullDisplay display;
    SeededRandom random{seed};
    Game game(display, random, GameOptions{0, {1, 2, 3, 1}});
    game.deal(true);
    for (int turn = 0; game.state().in_play(); ++turn) {
      if (turn % 7 == 0) positions.push_back(game.state());
      game.computer_play(game.state().cur_player);
      if (game.state().in_play()) game.hand_on();
    }
  }
  return positions;
}

TEST(Expert, MakesTheSameMoveForOtherDealsOfTheUnseenCards) {
  SeededRandom random{7};
  int moves_searched = 0;
  for (const GameState& position : table_of_positions()) {
    NullDisplay display;
    SeededRandom unused{0};
    Game game(display, unused);
    game.load_position(position);
    const ExpertMove move = expert_move(game);
    for (int deal = 1; deal <= 3; ++deal) {
      const GameState again = dealt_again(position, random);
      Game other(display, unused);
      other.load_position(again);
      ASSERT_EQ(other.consistency_error(), "");
      EXPECT_EQ(describe(expert_move(other)), describe(move))
          << "pile " << position.pile_count << " seat " << position.cur_player << " deal " << deal;
    }
    ++moves_searched;
  }
  EXPECT_GE(moves_searched, 15);
}

TEST(Expert, GivesTheSameAnswerTwiceAndChangesNothing) {
  for (const GameState& position : table_of_positions()) {
    RecordingDisplay display;
    SeededRandom random{0};
    Game game(display, random);
    game.load_position(position);
    const ExpertMove first = expert_move(game);
    EXPECT_EQ(describe(expert_move(game)), describe(first));
    EXPECT_TRUE(game.state() == position) << "pile " << position.pile_count;
    EXPECT_TRUE(display.calls().empty());
    EXPECT_EQ(game.consistency_error(), "");
  }
}

// The Expert's move is made as every computer seat's: the buttons set, then
// the seat drawn once, while the move is made.
TEST(Expert, MakesItsMoveWithTheComputerSeatsDisplayCalls) {
  RecordingDisplay display;
  SeededRandom random{31};
  Game game(display, random, GameOptions{0, {4, 4, 4, 4}});
  game.deal(true);
  for (int turn = 0; turn < 12 && game.state().in_play(); ++turn) {
    const Seat seat = game.state().cur_player;
    display.clear();
    game.computer_play(seat);
    const std::vector<DisplayCall> expected = {{DisplayCall::update_playmenu},
                                               {DisplayCall::update_play_screen, seat, 0}};
    EXPECT_EQ(display.calls(), expected) << "turn " << turn;
    game.hand_on();
  }
}

// A set of every card the seat holds wins at once, and is taken before any
// slower win: with control against seats holding only threes, where leading
// either nine alone wins for certain too, and with a pair to beat.
TEST(Expert, LaysItsLastCardsAtOnceWhenTheyMakeASet) {
  struct Case {
    const char* what;
    PositionSetup setup;
  };
  const Case cases[] = {
      {"with control",
       {.held = {"", "9/1 9/4", "", ""},
        .held_from_rest = {1, 0, 1, 1},
        .table = "8/2",
        .table_kind = single,
        .laid_by = 2,
        .pass_count = 3,
        .pass_log = "341",
        .cur_player = 2}},
      {"on a pair",
       {.held = {"", "9/1 9/4", "", ""},
        .held_from_rest = {8, 0, 10, 10},
        .table = "5/1 5/2",
        .table_kind = pair,
        .laid_by = 1,
        .cur_player = 2}},
  };
  for (const Case& c : cases) {
    NullDisplay display;
    SeededRandom random{0};
    Game game(display, random);
    game.load_position(make_position(c.setup));
    const ExpertMove move = expert_move(game);
    EXPECT_EQ(describe(move), "pair " + std::to_string(card_code(card("9/1"))) + " " +
                                  std::to_string(card_code(card("9/4"))))
        << c.what;
  }
}

}  // namespace
}  // namespace quillmoor::testing
