#include "loaded_game.h"

#include "position_json.h"
#include "request_error.h"

namespace quillmoor::engine {

std::string shown_messages(const RecordingDisplay& display) {
  std::string text;
  for (const std::string& message : display.messages()) {
    if (!text.empty()) text += '\n';
    text += message;
  }
  return text;
}

void require_game_in_play(const GameState& position) {
  if (const int winner = winning_seat(position); winner != 0)
    throw RequestError("position: the game is already won by seat " + std::to_string(winner));
}

}  // namespace quillmoor::engine
