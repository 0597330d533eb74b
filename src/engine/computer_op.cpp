#include <string>

#include "card_text.h"
#include "game/computer_turn.h"
#include "game/expert.h"
#include "json_fields.h"
#include "loaded_game.h"
#include "ops.h"
#include "position_json.h"
#include "request_error.h"

namespace quillmoor::engine {

namespace {

// Every kind's candidate sets in the order they were formed.
void write_analysis(JsonWriter& out, const AnalysisRecord& record) {
  out.begin_object();
  for (Kind kind = single; kind <= straight_flush; ++kind) {
    out.key(kind_name(kind));
    out.begin_array();
    for (int c = 1; c <= record.set_count[kind]; ++c) {
      CardArrayJson set;
      for (int j = 1; j <= set_size(kind); ++j) set.add(card_of_code(record.cand_sets[kind][c][j]));
      out.raw(set.text());
    }
    out.end_array();
  }
  out.end_object();
}

// The move read off the pile: cards added since `pile_before` are a play.
void write_move(JsonWriter& out, const GameState& after, int pile_before) {
  out.begin_object();
  if (after.pile_count == pile_before) {
    out.key("pass");
    out.boolean(true);
  } else {
    out.key("kind");
    out.integer(after.table_kind);
    out.key("cards");
    CardArrayJson cards;
    for (int i = pile_before + 1; i <= after.pile_count; ++i) cards.add(after.pile[i]);
    out.raw(cards.text());
  }
  out.end_object();
}

}  // namespace

void computer_turn_op(const JsonValue& request, OpContext& context) {
  require_known_fields(request, "request", {"op", "position"});
  const GameState position = read_position(require_member(request, "position", "position"));
  require_move_to_make(position);
  if (position.cur_player == kHumanSeat)
    throw RequestError(
        "position.cur_player: seat 4 is the human seat; computer turns are for seats 1..3");

  LoadedGame& loaded = context.loaded;
  loaded.load(position);
  // The table as the move's last redraw leaves it, which stays on screen
  // while the window waits for Continue. The call holds one reference, which
  // std::function keeps without allocating.
  struct Redraws {
    const Game& game;
    TableStatus& status;
    bool seen = false;
  } redraws{loaded.game, context.status};
  loaded.display.on_call = [&redraws](const DisplayCall& call) {
    if (call.kind != DisplayCall::update_play_screen) return;
    const GameState& now = redraws.game.state();
    fill_table_status(now, centre_card_count(now), redraws.status);
    redraws.seen = true;
  };
  ComputerTurn turn = loaded.game.computer_turn(position.cur_player);
  turn.analyse();
  JsonWriter& out = context.reply;
  out.begin_object();
  out.key("analysis");
  write_analysis(out, turn.record());
  // The Expert lays what its search finds; the analysis above is then that
  // of level 1, which it does not read.
  if (position.players[position.cur_player].strategy == kExpertLevel)
    play_expert_move(loaded.game);
  else
    turn.move();
  const GameState& after = loaded.game.state();
  out.key("move");
  write_move(out, after, position.pile_count);
  out.key("position");
  write_position(out, after);
  out.key("shown");
  if (redraws.seen) {
    out.begin_object();
    write_table_status(out, context.status);
    out.end_object();
  } else {
    out.null();
  }
  out.end_object();
}

}  // namespace quillmoor::engine
