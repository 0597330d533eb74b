#include <chrono>

#include "json_fields.h"
#include "ops.h"
#include "request_error.h"
#include "selfplay.h"

namespace quillmoor::engine {

json selfplay_op(const json& request, const RequestLimits& limits) {
  require_known_fields(request, "request", {"op", "games", "seed", "strategy"});
  const int games =
      read_int(require_member(request, "games", "games"), "games", 1, limits.most_selfplay_games);
  const std::uint64_t seed = read_u64(require_member(request, "seed", "seed"), "seed");
  const auto found_levels = request.find("strategy");
  const std::array<int, kSeats> levels = found_levels == request.end()
                                             ? std::array<int, kSeats>{1, 1, 1, 1}
                                             : read_levels(*found_levels, "strategy");

  const auto start = std::chrono::steady_clock::now();
  SelfPlay selfplay(seed, levels);
  for (int game = 1; game <= games; ++game) {
    if (!selfplay.play_game())
      throw RequestError("selfplay: game " + std::to_string(game) + " did not end within " +
                         std::to_string(SelfPlay::kMostMovesPerGame) + " moves");
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  const SelfPlayTally& tally = selfplay.tally();
  return json{{"games", tally.games},
              {"wins", tally.wins},
              {"plays", tally.plays},
              {"passes", tally.passes},
              {"checksum", tally.checksum.hex()},
              {"seconds", seconds.count()}};
}

}  // namespace quillmoor::engine
