#include <string>

#include "card_text.h"
#include "game/computer_turn.h"
#include "game/status_lines.h"
#include "json_fields.h"
#include "loaded_game.h"
#include "ops.h"
#include "position_json.h"
#include "request_error.h"
#include "table_status.h"

namespace quillmoor::engine {

namespace {

// Every kind's candidate sets in the order they were formed.
json analysis_json(const AnalysisRecord& record) {
  json analysis = json::object();
  for (int kind = single; kind <= straight_flush; ++kind) {
    json sets = json::array();
    for (int c = 1; c <= record.set_count[kind]; ++c) {
      json set = json::array();
      for (int j = 1; j <= set_size(kind); ++j)
        set.push_back(card_text(card_of_code(record.cand_sets[kind][c][j])));
      sets.push_back(set);
    }
    analysis[std::string(kind_name(kind))] = sets;
  }
  return analysis;
}

// The move read off the pile: cards added since `pile_before` are a play.
json move_json(const GameState& after, int pile_before) {
  if (after.pile_count == pile_before) return json{{"pass", true}};
  json cards = json::array();
  for (int i = pile_before + 1; i <= after.pile_count; ++i)
    cards.push_back(card_text(after.pile[i]));
  return json{{"kind", after.table_kind}, {"cards", cards}};
}

}  // namespace

json computer_turn_op(const json& request) {
  require_known_fields(request, "request", {"op", "position"});
  const GameState position = read_position(require_member(request, "position", "position"));
  require_move_to_make(position);
  if (position.cur_player == kHumanSeat)
    throw RequestError(
        "position.cur_player: seat 4 is the human seat; computer turns are for seats 1..3");

  LoadedGame loaded(position);
  // The table as the move's last redraw leaves it, which stays on screen
  // while the window waits for Continue.
  json shown;
  loaded.display.on_call = [&](const DisplayCall& call) {
    if (call.kind != DisplayCall::update_play_screen) return;
    const GameState& now = loaded.game.state();
    shown = table_status_json(now, centre_card_count(now));
  };
  ComputerTurn turn(loaded.game, position.cur_player);
  turn.analyse();
  json analysis = analysis_json(turn.record());
  turn.move();
  const GameState& after = loaded.game.state();
  return json{{"analysis", std::move(analysis)},
              {"move", move_json(after, position.pile_count)},
              {"position", position_json(after)},
              {"shown", std::move(shown)}};
}

}  // namespace quillmoor::engine
