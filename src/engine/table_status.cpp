#include "table_status.h"

#include "game/status_lines.h"

namespace quillmoor::engine {

json table_status_json(const GameState& state, int centre_cards) {
  const StatusLines lines = status_lines(state, centre_cards >= 2);
  return json{{"line1", lines.line1},
              {"line2", lines.line2},
              {"bold", state.cur_player},
              {"plain", previous_seat(state.cur_player)}};
}

}  // namespace quillmoor::engine
