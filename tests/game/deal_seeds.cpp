/*
 * Deals with the seeds from 1 to 999 in turn and returns the first one whose deal makes the wanted
 * seat the starter.
 */
#include "deal_seeds.h"

#include <gtest/gtest.h>

#include "english/recording_display.h"
#include "game/game.h"

namespace quillmoor::testing {

std::uint64_t seed_with_starter(int starter) {
  for (std::uint64_t seed = 1; seed < 1000; ++seed) {
    NullDisplay display;
    SeededRandom random(seed);
    Game game(display, random);
    game.init_deck();
    game.shuffle_deck();
    game.deal_deck();
    game.get_starter();
    if (game.state().cur_player == starter) return seed;
  }
  // This records the failure without leaving the function, so a seed is still returned.
  ADD_FAILURE() << "no seed below 1000 lets seat " << starter << " open";
  return 1;
}

}  // namespace quillmoor::testing
