#include "random_source.h"

#include <chrono>

#include "block_draws.h"

namespace quillmoor {

// Flattened, the shuffle is one loop over a local BlockDraws, whose counters
// then stay in registers.
[[gnu::flatten]] void SeededRandom::shuffle_positions(DeckPositions& positions) {
  DrawBlock block;
  BlockDraws draws(state_, block);
  quillmoor::shuffle_positions(draws, positions);
  state_ = draws.state();
}

void ClockRandom::seed_for_shuffle() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto ms_of_day = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
  generator_ = SeededRandom(static_cast<std::uint64_t>(ms_of_day));
}

}  // namespace quillmoor
