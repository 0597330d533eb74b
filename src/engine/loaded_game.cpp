/*
 * Serves the moves on either side of the game: require_move_to_make refuses a position in which no
 * move can follow, and shown_messages gathers what the display recorded once the move was made.
 */
#include "loaded_game.h"

#include "position_json.h"
#include "reachable_position.h"
#include "request_error.h"

namespace quillmoor::engine {

std::string shown_messages(const RecordingDisplay& display) {
  std::string text;
  for (const DisplayCall& call : display.calls()) {
    if (call.kind != DisplayCall::show_message) continue;
    if (!text.empty()) text += '\n';
    text += call.text;
  }
  return text;
}

void require_move_to_make(const GameState& position) {
  // Tested before has_moved, so that a won game is reported as won.
  if (const int winner = winning_seat(position); winner != 0)
    throw RequestError("position: the game is over: seat " + std::to_string(winner) +
                       " has played all its cards and won, and no move follows");
  if (has_moved(position))
    throw RequestError("position: seat " + std::to_string(position.cur_player) +
                       " has made its move and waits for Continue; a move needs the position "
                       "before it, with cur_player the next seat");
}

}  // namespace quillmoor::engine
