// The computer seat's analysis of its hand into candidate sets, and the move
// it makes from them, over a table of positions with seat 2 to move.
#include <gtest/gtest.h>

#include <string_view>

#include "computer_case_runner.h"
#include "english/recording_display.h"
#include "game/computer_turn.h"
#include "game/game.h"

namespace quillmoor::testing {
namespace {

// How many cards each other seat has played, out of 13. The analysis reads these counts to judge
// who is nearly out, so a case changes them to switch a rule on or off. In a braced list the order
// is prev, next, across: {5, 12, 5} leaves seat 3 with one card.
struct OtherSeats {
  int prev = 5;    // seat 1, the table set's layer
  // At 12 the next seat holds one card, and a single on the table is then answered from every
  // card: 4/1 13/1 13/3 against 9/2 gives three singles and plays 13/1, where the default 5 keeps
  // the pair of kings and passes.
  int next = 5;    // seat 3
  // The level 3 cases turn on 9 against 10 here: with 9 played the hand 5/1 5/2 8/3 10/4 11/1 13/2
  // still forms its pair, with 10 it is singles only.
  int across = 5;  // seat 4
};

// One position with seat 2 to move, the sets its analysis must form and the move it must make.
// Every member has a default, so an entry names only what matters to it, in the order declared
// here. An expected list that is left out is still checked: it says that no set of that kind may
// be formed.
struct Case {
  // Also the name of the generated test, so it must be unique in the table and hold only letters,
  // digits and underscores.
  std::string_view name = {};
  // The cards still held. Their number matters as well as their values, because the rest of the 13
  // count as played: six cards mean seven played, five mean eight, and some rules of levels 2 and
  // 3 change there.
  std::string_view hand = {};
  // The higher levels may hold aces and twos back. For 3/1 5/2 7/3 9/4 11/1 14/1 14/2 15/3 against
  // 12/2, level 1 forms the pair of aces and plays 15/3, while levels 2 and 3 pass. Cards held
  // back stand in none of the expected lists, not even the singles.
  int level = 1;
  OtherSeats others = {};
  // Left at no_kind only for the first play of a game, since position_of derives the pass log from
  // it.
  Kind table_kind = no_kind;
  // Stays filled in when the seat leads, as the set the others passed on. It need not be beaten
  // then: 3/1 is led in a case whose table shows 10/4.
  std::string_view table = {};
  // 3 means that the three other seats have passed, so the mover leads; 0 means that it must beat
  // the table or pass. This can change the sets too: 6/1 6/2 6/3 8/3 14/1 14/2 at level 3, with
  // seat 1 on eight played, makes a full house in answer to one, but a triple and three singles
  // when it leads.
  int pass_count = 0;
  // The candidate sets expected of every kind, in order, cards by position.
  std::string_view singles = {}, pairs = {}, triples = {}, fours = {}, straights = {}, flushes = {},
                   full_houses = {}, fours_plus_one = {};
  // The kind's name and the cards, or "pass". The kind is compared too, so the right cards played
  // under another kind fail the case.
  std::string_view move = {};
};

// GoogleTest finds this through the namespace of Case and prints the name in place of the raw
// bytes of the struct, so it has to stay in the same namespace as the type.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// For the opening of a game, together with pass_count 3 and no table kind. The hands used with it
// hold 3/1, and the move expected of each contains that card.
constexpr OtherSeats kNobodyPlayed{0, 0, 0};

// The kinds compete for the same cards, so most cases fix which kind is formed first. In the first
// one the nines and eights make a full house; of the seven diamonds 3/1 6/1 12/1 14/1 15/1 are
// left and make a flush; 3 to 7 would have been a straight, but 3/1 and 6/1 are gone, so 4/2 5/3
// 7/2 end as singles. The flush is played because it holds 3/1. Neighbouring cases often share a
// hand and differ in one condition: when adding a rule, add the case on either side of its limit.
const Case kCases[] = {
    // The first sets of a game.
    {.name = "FullHouseAndFlushBeforeStraight",
     .hand = "3/1 4/2 5/3 6/1 7/2 8/1 8/3 9/1 9/2 9/4 12/1 14/1 15/1",
     .others = kNobodyPlayed,
     .pass_count = 3,
     .singles = "4/2 5/3 7/2",
     .flushes = "3/1 6/1 12/1 14/1 15/1",
     .full_houses = "9/1 9/2 9/4 8/1 8/3",
     .move = "flush 3/1 6/1 12/1 14/1 15/1"},
    {.name = "TwoStraights",
     .hand = "3/1 4/2 5/3 6/4 7/1 9/2 10/2 10/3 11/4 12/1 13/2 14/3 15/4",
     .others = kNobodyPlayed,
     .pass_count = 3,
     .singles = "9/2",
     .pairs = "10/2 10/3",
     .straights = "3/1 4/2 5/3 6/4 7/1 | 11/4 12/1 13/2 14/3 15/4",
     .move = "straight 3/1 4/2 5/3 6/4 7/1"},
    {.name = "FourTakesLowestCard",
     .hand = "3/1 4/2 5/3 6/4 7/1 9/2 10/2 10/3 11/4 13/1 13/2 13/3 13/4",
     .others = kNobodyPlayed,
     .pass_count = 3,
     .singles = "4/2 5/3 6/4 7/1 9/2 11/4",
     .pairs = "10/2 10/3",
     .fours_plus_one = "13/1 13/2 13/3 13/4 3/1",
     .move = "four_plus_one 13/1 13/2 13/3 13/4 3/1"},

    // Fours and their fifth cards.
    {.name = "TripleLosesCardToFourAndBeatsFullHouse",
     .hand = "3/1 3/2 3/3 5/4 7/1 9/1 9/2 9/3 9/4 11/2 12/3 13/4 14/1",
     .table_kind = full_house,
     .table = "8/1 8/2 8/3 4/1 4/2",
     .singles = "5/4 7/1 11/2 12/3 13/4 14/1",
     .pairs = "3/2 3/3",
     .fours_plus_one = "9/1 9/2 9/3 9/4 3/1",
     .move = "four_plus_one 9/1 9/2 9/3 9/4 3/1"},
    {.name = "PairLosesCardToFour",
     .hand = "3/1 3/2 7/1 7/2 7/3 7/4 9/3",
     .table_kind = single,
     .table = "10/4",
     .pass_count = 3,
     .singles = "3/2 9/3",
     .fours_plus_one = "7/1 7/2 7/3 7/4 3/1",
     .move = "four_plus_one 7/1 7/2 7/3 7/4 3/1"},
    {.name = "FourOfThreesTakesFirstOtherCard",
     .hand = "3/1 3/2 3/3 3/4 6/2 8/3",
     .table_kind = single,
     .table = "10/4",
     .pass_count = 3,
     .singles = "8/3",
     .fours_plus_one = "3/1 3/2 3/3 3/4 6/2",
     .move = "four_plus_one 3/1 3/2 3/3 3/4 6/2"},
    {.name = "SecondFourSharesACard",
     .hand = "3/1 3/2 3/3 3/4 4/1 4/2 4/3 4/4 7/2",
     .table_kind = single,
     .table = "10/4",
     .pass_count = 3,
     .singles = "7/2",
     .fours_plus_one = "3/1 3/2 3/3 3/4 4/1 | 4/1 4/2 4/3 4/4 3/2",
     .move = "four_plus_one 3/1 3/2 3/3 3/4 4/1"},
    {.name = "LoneFourStaysFourAndBeatsTableFour",
     .hand = "9/1 9/2 9/3 9/4",
     .others = {6, 6, 6},
     .table_kind = four,
     .table = "5/1 5/2 5/3 5/4",
     .fours = "9/1 9/2 9/3 9/4",
     .move = "four 9/1 9/2 9/3 9/4"},
    {.name = "FourBehindFullHouseStaysFour",
     .hand = "3/1 3/2 3/3 3/4 5/1 5/2 5/3 7/1 7/2",
     .table_kind = single,
     .table = "10/4",
     .pass_count = 3,
     .fours = "3/1 3/2 3/3 3/4",
     .full_houses = "5/1 5/2 5/3 7/1 7/2",
     .move = "four 3/1 3/2 3/3 3/4"},
    {.name = "PassesOnTableFour",
     .hand = "4/1 9/1 9/2 9/3 9/4",
     .table_kind = four,
     .table = "6/1 6/2 6/3 6/4",
     .fours_plus_one = "9/1 9/2 9/3 9/4 4/1",
     .move = "pass"},
    {.name = "PassesOnStraightFlush",
     .hand = "4/1 9/1 9/2 9/3 9/4",
     .table_kind = straight_flush,
     .table = "3/3 4/3 5/3 6/3 7/3",
     .fours_plus_one = "9/1 9/2 9/3 9/4 4/1",
     .move = "pass"},
    {.name = "FourPlusOneMayNotBeatFullHouseAtPosition3",
     .hand = "5/1 5/2 5/3 5/4 9/1",
     .table_kind = full_house,
     .table = "8/1 8/2 8/3 4/1 4/2",
     .fours_plus_one = "5/1 5/2 5/3 5/4 9/1",
     .move = "pass"},

    // Full houses.
    {.name = "HigherTripleStaysTriple",
     .hand = "4/1 4/2 4/3 7/1 7/2 7/3 10/1 10/2 12/3",
     .table_kind = triple,
     .table = "5/1 5/2 5/3",
     .singles = "12/3",
     .triples = "7/1 7/2 7/3",
     .full_houses = "4/1 4/2 4/3 10/1 10/2",
     .move = "triple 7/1 7/2 7/3"},
    {.name = "LowestTripleWithLowestPair",
     .hand = "4/1 4/2 4/3 6/1 6/2 8/1 8/2 8/3 11/3 11/4",
     .table_kind = single,
     .table = "10/4",
     .pass_count = 3,
     .full_houses = "4/1 4/2 4/3 6/1 6/2 | 8/1 8/2 8/3 11/3 11/4",
     .move = "full_house 4/1 4/2 4/3 6/1 6/2"},
    {.name = "FullHouseMayNotBeatStraightAtPosition3",
     .hand = "3/2 5/1 5/2 5/3 12/1 12/4",
     .table_kind = straight,
     .table = "7/1 8/2 9/3 10/4 11/1",
     .singles = "3/2",
     .full_houses = "5/1 5/2 5/3 12/1 12/4",
     .move = "pass"},
    {.name = "FullHouseBeatsStraightAtPosition3",
     .hand = "3/2 9/1 9/2 9/4 12/1 12/4",
     .table_kind = straight,
     .table = "3/1 4/2 5/3 6/4 7/1",
     .singles = "3/2",
     .full_houses = "9/1 9/2 9/4 12/1 12/4",
     .move = "full_house 9/1 9/2 9/4 12/1 12/4"},

    // Straights and flushes.
    {.name = "StraightScanDoesNotGoBack",
     .hand = "3/1 4/2 5/3 6/4 7/1 8/2 9/3 10/4 11/1 12/2",
     .table_kind = straight,
     .table = "3/2 4/1 5/1 6/1 7/3",
     .singles = "8/2 9/3 10/4 11/1 12/2",
     .straights = "3/1 4/2 5/3 6/4 7/1",
     .move = "pass"},
    {.name = "StraightBeatsByTopSuit",
     .hand = "4/2 5/3 6/4 7/1 8/4 13/2",
     .table_kind = straight,
     .table = "4/1 5/1 6/2 7/2 8/3",
     .singles = "13/2",
     .straights = "4/2 5/3 6/4 7/1 8/4",
     .move = "straight 4/2 5/3 6/4 7/1 8/4"},
    {.name = "AceTwoThreeIsNoStraight",
     .hand = "3/1 4/2 5/3 14/4 15/1",
     .table_kind = single,
     .table = "10/4",
     .pass_count = 3,
     .singles = "3/1 4/2 5/3 14/4 15/1",
     .move = "single 3/1"},
    {.name = "SequencedSuitIsAFlush",
     .hand = "3/1 4/1 5/1 6/1 7/1 9/2",
     .table_kind = single,
     .table = "10/4",
     .pass_count = 3,
     .singles = "9/2",
     .flushes = "3/1 4/1 5/1 6/1 7/1",
     .move = "flush 3/1 4/1 5/1 6/1 7/1"},
    {.name = "TenOfASuitMakeTwoFlushes",
     .hand = "3/2 4/2 5/2 6/2 7/2 8/2 9/2 10/2 11/2 12/2 13/2",
     .table_kind = single,
     .table = "10/4",
     .pass_count = 3,
     .singles = "13/2",
     .flushes = "3/2 4/2 5/2 6/2 7/2 | 8/2 9/2 10/2 11/2 12/2",
     .move = "flush 3/2 4/2 5/2 6/2 7/2"},
    {.name = "FlushBeatsByPosition4",
     .hand = "7/2 8/2 9/2 10/2 12/2 14/3",
     .table_kind = flush,
     .table = "3/1 4/1 5/1 6/1 13/1",
     .singles = "14/3",
     .flushes = "7/2 8/2 9/2 10/2 12/2",
     .move = "flush 7/2 8/2 9/2 10/2 12/2"},
    {.name = "FlushOfSameValuesNeverBeats",
     .hand = "7/2 8/2 9/2 10/2 12/2 14/3",
     .table_kind = flush,
     .table = "7/1 8/1 9/1 10/1 12/1",
     .singles = "14/3",
     .flushes = "7/2 8/2 9/2 10/2 12/2",
     .move = "pass"},
    {.name = "FirstFlushBeatsStraight",
     .hand = "3/1 5/1 7/1 9/1 11/1 4/2 6/2 8/2 10/2 12/2",
     .table_kind = straight,
     .table = "7/3 8/3 9/3 10/4 11/4",
     .flushes = "3/1 5/1 7/1 9/1 11/1 | 4/2 6/2 8/2 10/2 12/2",
     .move = "flush 3/1 5/1 7/1 9/1 11/1"},

    // Singles and pairs on the table.
    {.name = "LowestSingleThatBeats",
     .hand = "4/1 10/3 14/2",
     .table_kind = single,
     .table = "9/2",
     .singles = "4/1 10/3 14/2",
     .move = "single 10/3"},
    {.name = "PassesRatherThanBreakAPair",
     .hand = "4/1 13/1 13/3",
     .table_kind = single,
     .table = "9/2",
     .singles = "4/1",
     .pairs = "13/1 13/3",
     .move = "pass"},
    {.name = "NextSeatOnOneCardFreesEveryCard",
     .hand = "4/1 13/1 13/3",
     .others = {5, 12, 5},
     .table_kind = single,
     .table = "9/2",
     .singles = "4/1 13/1 13/3",
     .move = "single 13/1"},
    {.name = "PairBeatenByHigherSuit",
     .hand = "6/1 6/2 9/1 9/4 12/3",
     .table_kind = pair,
     .table = "9/2 9/3",
     .singles = "12/3",
     .pairs = "6/1 6/2 | 9/1 9/4",
     .move = "pair 9/1 9/4"},

    // Leads.
    {.name = "LeadsSetHoldingLowestCard",
     .hand = "4/2 4/3 6/1 9/2 11/3",
     .table_kind = single,
     .table = "3/4",
     .pass_count = 3,
     .singles = "6/1 9/2 11/3",
     .pairs = "4/2 4/3",
     .move = "pair 4/2 4/3"},
    {.name = "LeadsHighestCardWhenNextSeatOnOneCard",
     .hand = "4/2 4/3 6/1 9/2 15/4",
     .others = {5, 12, 5},
     .table_kind = single,
     .table = "3/4",
     .pass_count = 3,
     .singles = "6/1 9/2 15/4",
     .pairs = "4/2 4/3",
     .move = "single 15/4"},
    {.name = "Level1LeadsLowestSingle",
     .hand = "3/1 5/2 6/3 7/4 8/1 9/2 10/3 11/4 12/1 13/2 14/3 15/4",
     .others = {1, 1, 1},
     .table_kind = single,
     .table = "4/1",
     .pass_count = 3,
     .singles = "3/1 10/3",
     .straights = "5/2 6/3 7/4 8/1 9/2 | 11/4 12/1 13/2 14/3 15/4",
     .move = "single 3/1"},
    {.name = "Level3LeadsFirstOfTwoStraights",
     .hand = "3/1 5/2 6/3 7/4 8/1 9/2 10/3 11/4 12/1 13/2 14/3 15/4",
     .level = 3,
     .others = {1, 1, 1},
     .table_kind = single,
     .table = "4/1",
     .pass_count = 3,
     .singles = "3/1 10/3",
     .straights = "5/2 6/3 7/4 8/1 9/2 | 11/4 12/1 13/2 14/3 15/4",
     .move = "straight 5/2 6/3 7/4 8/1 9/2"},
    {.name = "Level3LeadsFirstOfTwoPairs",
     .hand = "3/1 6/1 6/2 9/3 9/4 12/1",
     .level = 3,
     .table_kind = single,
     .table = "4/1",
     .pass_count = 3,
     .singles = "3/1 12/1",
     .pairs = "6/1 6/2 | 9/3 9/4",
     .move = "pair 6/1 6/2"},
    {.name = "Level2LeadsHeldBackAceAlone",
     .hand = "14/1 14/2 14/3 15/1 15/2 15/3 15/4",
     .level = 2,
     .table_kind = single,
     .table = "4/1",
     .pass_count = 3,
     .move = "single 14/1"},
    {.name = "Level3LeadsHeldBackAceAlone",
     .hand = "14/1 14/2 14/3 15/1 15/2 15/3 15/4",
     .level = 3,
     .table_kind = single,
     .table = "4/1",
     .pass_count = 3,
     .move = "single 14/1"},

    // Aces and twos at the higher levels.
    {.name = "Level1GroupsAcesAlways",
     .hand = "3/1 5/2 7/3 9/4 11/1 14/1 14/2 15/3",
     .table_kind = single,
     .table = "12/2",
     .singles = "3/1 5/2 7/3 9/4 11/1 15/3",
     .pairs = "14/1 14/2",
     .move = "single 15/3"},
    {.name = "Level2HoldsAcesAndTwos",
     .hand = "3/1 5/2 7/3 9/4 11/1 14/1 14/2 15/3",
     .level = 2,
     .table_kind = single,
     .table = "12/2",
     .singles = "3/1 5/2 7/3 9/4 11/1",
     .move = "pass"},
    {.name = "Level2GroupsAcesOnceASeatHasPlayedEight",
     .hand = "3/1 5/2 7/3 9/4 11/1 14/1 14/2 15/3",
     .level = 2,
     .others = {8, 5, 5},
     .table_kind = single,
     .table = "12/2",
     .singles = "3/1 5/2 7/3 9/4 11/1 15/3",
     .pairs = "14/1 14/2",
     .move = "single 15/3"},
    {.name = "Level2StopsHoldingAtSevenPlayed",
     .hand = "3/1 5/2 7/3 9/4 11/1 15/3",
     .level = 2,
     .table_kind = single,
     .table = "12/2",
     .singles = "3/1 5/2 7/3 9/4 11/1 15/3",
     .move = "single 15/3"},
    {.name = "Level3HoldsAcesAndTwos",
     .hand = "3/1 5/2 7/3 9/4 11/1 14/1 14/2 15/3",
     .level = 3,
     .table_kind = single,
     .table = "12/2",
     .singles = "3/1 5/2 7/3 9/4 11/1",
     .move = "pass"},
    {.name = "Level3TripleReleasesAcesAndTwos",
     .hand = "3/1 3/2 3/3 9/4 11/1 14/1 14/2 15/3",
     .level = 3,
     .table_kind = single,
     .table = "12/2",
     .singles = "9/4 11/1 14/1 14/2 15/3",
     .triples = "3/1 3/2 3/3",
     .move = "single 14/1"},
    {.name = "Level3GroupsAcesAgainstFullHouse",
     .hand = "6/1 6/2 6/3 8/3 14/1 14/2",
     .level = 3,
     .others = {8, 5, 5},
     .table_kind = full_house,
     .table = "3/1 3/2 3/3 4/1 4/2",
     .singles = "8/3",
     .full_houses = "6/1 6/2 6/3 14/1 14/2",
     .move = "full_house 6/1 6/2 6/3 14/1 14/2"},
    {.name = "Level3KeepsAcesUngroupedWhileNobodyNearOut",
     .hand = "6/1 6/2 6/3 8/3 14/1 14/2",
     .level = 3,
     .table_kind = full_house,
     .table = "3/1 3/2 3/3 4/1 4/2",
     .singles = "8/3 14/1 14/2",
     .triples = "6/1 6/2 6/3",
     .move = "pass"},
    {.name = "Level3KeepsAcesUngroupedWhenLeading",
     .hand = "6/1 6/2 6/3 8/3 14/1 14/2",
     .level = 3,
     .others = {8, 5, 5},
     .table_kind = full_house,
     .table = "3/1 3/2 3/3 4/1 4/2",
     .pass_count = 3,
     .singles = "8/3 14/1 14/2",
     .triples = "6/1 6/2 6/3",
     .move = "triple 6/1 6/2 6/3"},

    // Level 3 when another seat is nearly out.
    {.name = "Level3SinglesOnlyWhenOpponentNearOut",
     .hand = "5/1 5/2 8/3 10/4 11/1 13/2",
     .level = 3,
     .others = {5, 5, 10},
     .table_kind = pair,
     .table = "4/1 4/2",
     .singles = "5/1 5/2 8/3 10/4 11/1 13/2",
     .move = "pass"},
    {.name = "Level3LeadsSinglesWhenOpponentNearOut",
     .hand = "4/1 4/2 9/3 10/3 11/3 12/4",
     .level = 3,
     .others = {5, 5, 10},
     .table_kind = single,
     .table = "3/4",
     .pass_count = 3,
     .singles = "4/1 4/2 9/3 10/3 11/3 12/4",
     .move = "single 4/1"},
    {.name = "Level3FullAnalysisWhileNobodyNearOut",
     .hand = "5/1 5/2 8/3 10/4 11/1 13/2",
     .level = 3,
     .others = {5, 5, 9},
     .table_kind = pair,
     .table = "4/1 4/2",
     .singles = "8/3 10/4 11/1 13/2",
     .pairs = "5/1 5/2",
     .move = "pair 5/1 5/2"},
    {.name = "Level3NotNearOutOnceItHasPlayedEight",
     .hand = "5/1 5/2 8/3 10/4 11/1",
     .level = 3,
     .others = {5, 5, 10},
     .table_kind = pair,
     .table = "4/1 4/2",
     .singles = "8/3 10/4 11/1",
     .pairs = "5/1 5/2",
     .move = "pair 5/1 5/2"},
};

// Turns a case into a full position. The counts go in seat order 1 to 4, with 0 in the place of
// seat 2, whose cards come from the hand instead.
GameState position_of(const Case& c) {
  return make_position({.held = mover_holds(c.hand),
                        .held_from_rest = others_hold_after_playing(
                            {c.others.prev, 0, c.others.next, c.others.across}),
                        .table = std::string(c.table),
                        .table_kind = c.table_kind,
                        .pass_count = c.pass_count,
                        // Before the first play of a game the log shows that nobody has played yet.
                        .pass_log = c.table_kind == no_kind ? "s" : "",
                        .cur_player = kMover,
                        .strategies = mover_at_level(c.level)});
}

// The candidate sets the case expects of every kind that the analysis forms.
void expect_sets(const AnalysisRecord& r, const Case& c) {
  // The checks do not stop at the first mismatch. A card that lands in the wrong kind usually
  // upsets two lists, and seeing both shows where it went.
  EXPECT_EQ(sets_text(r, single), c.singles);
  EXPECT_EQ(sets_text(r, pair), c.pairs);
  EXPECT_EQ(sets_text(r, triple), c.triples);
  // A four is listed here only when no other card is free to go with it: it is the whole hand, or
  // a full house has taken the rest.
  EXPECT_EQ(sets_text(r, four), c.fours);
  // Sets of one kind are separated by " | ". A run of ten values, 3 to 12, is expected to give
  // only the straight 3 to 7, with 8 to 12 left as singles.
  EXPECT_EQ(sets_text(r, straight), c.straights);
  EXPECT_EQ(sets_text(r, flush), c.flushes);
  // The lowest triple takes the pair. With 4/1 4/2 4/3, 7/1 7/2 7/3 and 10/1 10/2 the fours get
  // the tens and the sevens stay a triple.
  EXPECT_EQ(sets_text(r, full_house), c.full_houses);
  // The fifth card is written last, not in card order, as in 9/1 9/2 9/3 9/4 3/1.
  EXPECT_EQ(sets_text(r, four_plus_one), c.fours_plus_one);
  // The analysis never names this kind in these cases, so it needs no member in Case: 3/1 4/1 5/1
  // 6/1 7/1 is expected as a flush.
  EXPECT_EQ(sets_text(r, straight_flush), "");
}

// The leading :: is needed, since inside quillmoor::testing a plain testing would name that
// namespace and not GoogleTest's.
class ComputerCase : public ::testing::TestWithParam<Case> {};

// Checks the sets and then the move of the same turn, so a failure tells whether the analysis or
// the choice made from it went wrong.
TEST_P(ComputerCase, AnalysesAndMoves) {
  const Case& c = GetParam();
  RecordingDisplay display;
  SeededRandom random(1);
  Game game(display, random);
  game.load_position(position_of(c));
  // Ends the test here if the case itself describes an impossible position; what follows would
  // only report errors that come from the table entry.
  ASSERT_EQ(game.consistency_error(), "");

  ComputerTurn turn = game.computer_turn(kMover);
  // Has to run before the record is read and before the move, which is made from these sets.
  turn.analyse();
  expect_sets(turn.record(), c);

  // A copy, so that the move cannot change it: move_text works out what was played from the
  // difference between the two states.
  const GameState before = game.state();
  turn.move();
  const GameState& after = game.state();
  EXPECT_EQ(move_text(before, after, kMover), c.move);
  // The move does not hand the turn on, whether the seat plays or passes.
  EXPECT_EQ(after.cur_player, kMover);
  EXPECT_EQ(game.consistency_error(), "");
}

// Makes one test for each entry of the table, so a new case needs no other code.
INSTANTIATE_TEST_SUITE_P(Positions, ComputerCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // The generator has to return a std::string, and a string_view does not
                           // convert to one by itself.
                           return std::string(info.param.name);
                         });

// A game keeps the seat's candidate sets from one turn to the next and forms
// them anew only when what the analysis reads has changed. Many cases share a
// hand and differ in the seats' levels, the cards played or the table, so
// each case is analysed after every other in one game, and after itself.
TEST(KeptAnalysis, EveryCaseAfterEveryOtherFormsItsOwnSets) {
  // The number of pairs grows with the square of the table, and a case also meets itself, where
  // kept sets may be used again.
  for (const Case& before : kCases)
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::string(before.name));
      NullDisplay display;
      SeededRandom random(1);
      // A new game for each pair, so that sets kept from an earlier pair cannot hide or cause a
      // failure in this one.
      Game game(display, random);
      game.load_position(position_of(before));
      // This turn object ends with the statement. Whatever reaches the second analysis therefore
      // comes through the game, which is what the test is about.
      game.computer_turn(kMover).analyse();
      // Loaded into the same game on purpose. If a condition that the analysis reads were missed
      // in the comparison, the sets of the first case would show up below.
      game.load_position(position_of(c));
      ComputerTurn turn = game.computer_turn(kMover);
      turn.analyse();
      expect_sets(turn.record(), c);
      // One stale set can fail a great many pairs, so the loops stop after the first pair that
      // fails.
      if (HasFailure()) return;
    }
}

// A card that stands in two sets belongs, for the choice, to the last of them.
TEST(ChooseSetWith, TakesTheLastSetHoldingTheCard) {
  RecordingDisplay display;
  SeededRandom random(1);
  Game game(display, random);
  // The analysis forms 3/1 3/2 3/3 3/4 4/1 and 4/1 4/2 4/3 4/4 3/2 from this hand, so 3/2 and 4/1
  // each stand in both sets, and 7/2 is left as a single.
  game.load_position(make_position({.held = mover_holds("3/1 3/2 3/3 3/4 4/1 4/2 4/3 4/4 7/2"),
                                    .held_from_rest = others_hold_after_playing({5, 0, 5, 5}),
                                    .table = "10/4",
                                    .table_kind = single,
                                    .pass_count = 3,
                                    .cur_player = kMover}));
  ComputerTurn turn = game.computer_turn(kMover);
  turn.analyse();

  // 3/2 is the second card of the first set and the fifth card of the last one. A search that
  // stopped at the first match would choose the threes.
  turn.choose_set_with(make_card(3, 2));
  EXPECT_EQ(turn.record().chosen_kind, four_plus_one);
  EXPECT_EQ(chosen_text(turn.record()), "4/1 4/2 4/3 4/4 3/2");

  // A new choice replaces the old one, its kind as well as its cards.
  turn.choose_set_with(make_card(7, 2));
  EXPECT_EQ(turn.record().chosen_kind, single);
  EXPECT_EQ(chosen_text(turn.record()), "7/2");

  // A card in no set leaves the choice as it was.
  turn.choose_set_with(make_card(12, 3));
  // 12/3 is not in the hand at all. The values checked are those of the call before, so the order
  // of the three calls matters.
  EXPECT_EQ(turn.record().chosen_kind, single);
  EXPECT_EQ(chosen_text(turn.record()), "7/2");
}

}  // namespace
}  // namespace quillmoor::testing
