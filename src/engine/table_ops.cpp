#include "game/game.h"
#include "game/recording_display.h"
#include "game/texts.h"
#include "json_fields.h"
#include "ops.h"
#include "position_json.h"
#include "selfplay.h"
#include "table_status.h"

namespace quillmoor::engine {

namespace {

// The position right after Start Play has dealt: the starter has control and
// nothing has been played.
json dealt_position(RandomSource& random, bool shuffled) {
  NullDisplay display;
  Game game(display, random);
  game.init_deck();
  if (shuffled) game.shuffle_deck();
  game.deal_deck();
  game.get_starter();

  GameState state = game.state();
  for (int seat = 1; seat <= kSeats; ++seat) state.players[seat].strategy = 1;
  state.pass_count = 3;
  state.pile_count = 0;
  state.pass_log = std::string(texts::kGameStartLog);
  return json{{"position", position_json(state)}, {"starter", state.cur_player}};
}

}  // namespace

json status_line_op(const json& request) {
  require_known_fields(request, "request", {"op", "position", "centre_cards"});
  const GameState position = read_position(require_member(request, "position", "position"));
  const int centre_cards = read_int(require_member(request, "centre_cards", "centre_cards"),
                                    "centre_cards", 0, kMaxSetSize);
  json reply = table_status_json(position, centre_cards);
  const int winner = winning_seat(position);
  reply["winner"] = winner != 0 ? json(winner) : json(nullptr);
  return reply;
}

// With "game", the deal of that game of a self-play run with this seed;
// without it, the deal of a generator seeded with the seed itself.
json deal_op(const json& request) {
  require_known_fields(request, "request", {"op", "seed", "game"});
  const std::uint64_t seed = read_u64(require_member(request, "seed", "seed"), "seed");
  const auto game = request.find("game");
  SeededRandom random(game == request.end() ? seed
                                            : game_seed(seed, read_u64(*game, "game", kLastGame)));
  return dealt_position(random, true);
}

json deal_unshuffled_op(const json& request) {
  require_known_fields(request, "request", {"op"});
  SeededRandom unused(0);
  return dealt_position(unused, false);
}

}  // namespace quillmoor::engine
