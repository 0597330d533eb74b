#include "game/game.h"
#include "json_fields.h"
#include "ops.h"
#include "position_json.h"
#include "selfplay.h"

namespace quillmoor::engine {

namespace {

// The position right after Start Play has dealt: the starter has control and
// nothing has been played.
void write_dealt_position(JsonWriter& out, Dealer& dealer, std::uint64_t seed, bool shuffled) {
  dealer.random = SeededRandom(seed);
  dealer.game.deal(shuffled);
  const GameState& state = dealer.game.state();
  out.begin_object();
  out.key("position");
  write_position(out, state);
  out.key("starter");
  out.integer(state.cur_player);
  out.end_object();
}

}  // namespace

void status_line_op(const JsonValue& request, OpContext& context) {
  require_known_fields(request, "request", {"op", "position", "centre_cards"});
  GameState position = read_position(require_member(request, "position", "position"));
  const int centre_cards = read_int(require_member(request, "centre_cards", "centre_cards"),
                                    "centre_cards", 0, kMaxSetSize);
  restore_drawn_control(position);
  fill_table_status(position, centre_cards, context.status);
  JsonWriter& out = context.reply;
  out.begin_object();
  write_table_status(out, context.status);
  out.key("winner");
  if (const int winner = winning_seat(position); winner != 0)
    out.integer(winner);
  else
    out.null();
  out.end_object();
}

// With "game", the deal of that game of a self-play run with this seed;
// without it, the deal of a generator seeded with the seed itself.
void deal_op(const JsonValue& request, OpContext& context) {
  require_known_fields(request, "request", {"op", "seed", "game"});
  const std::uint64_t seed = read_u64(require_member(request, "seed", "seed"), "seed");
  const JsonValue* game = request.find("game");
  write_dealt_position(context.reply, context.dealer,
                       game == nullptr ? seed : game_seed(seed, read_u64(*game, "game", kLastGame)),
                       true);
}

void deal_unshuffled_op(const JsonValue& request, OpContext& context) {
  require_known_fields(request, "request", {"op"});
  write_dealt_position(context.reply, context.dealer, 0, false);
}

}  // namespace quillmoor::engine
