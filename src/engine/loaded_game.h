// A game set up from a position, with a display that records what the game
// shows while it answers one request.
#pragma once

#include <string>

#include "game/game.h"
#include "game/recording_display.h"

namespace quillmoor::engine {

// The display is the engine's own, kept from request to request so that its
// record keeps its room; what it recorded before is forgotten here.
struct LoadedGame {
  LoadedGame(RecordingDisplay& shown, const GameState& position) : display(shown) {
    display.clear();
    display.on_call = nullptr;
    game.load_position(position);
  }

  RecordingDisplay& display;
  SeededRandom random{0};  // a loaded position is never dealt, so it is never drawn from
  Game game{display, random};
};

// The messages shown during the request, joined by newlines; empty when none.
std::string shown_messages(const RecordingDisplay& display);

// Moves need a game in play and a seat still to move: throws RequestError
// when a seat has already won, or when the seat to move has made its move.
void require_move_to_make(const GameState& position);

}  // namespace quillmoor::engine
