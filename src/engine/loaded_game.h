// The engine's games, kept from request to request: one set up from each
// request's position, with a display that records what the game shows while
// it answers the request, and one that deals.
#pragma once

#include <string>

#include "english/recording_display.h"
#include "game/game.h"

namespace quillmoor::engine {

// Kept from request to request: the display's record keeps its room, and no
// request clears a new game's 8 KB. Each seat's analysis record stays with
// the inputs it was formed from, and its sets are formed again unless the
// next position gives the seat the same inputs, from which they would come
// out the same.
struct LoadedGame {
  // The game at the position; what the display recorded before is forgotten.
  void load(const GameState& position) {
    display.clear();
    display.on_call = nullptr;
    game.load_position(position);
  }

  RecordingDisplay display;
  SeededRandom random{0};  // a loaded position is never dealt, so it is never drawn from
  Game game{display, random};
};

// The game that deals, kept from request to request. It only ever deals, so
// every field of the position a deal writes is set by the deal itself or
// stays as the game began, and no deal needs a fresh game, whose 8 KB of
// state would be cleared first.
struct Dealer {
  NullDisplay display;
  SeededRandom random{0};
  Game game{display, random};
};

// The messages shown during the request, joined by newlines; empty when none.
std::string shown_messages(const RecordingDisplay& display);

// Moves need a game in play and a seat still to move: throws RequestError
// when a seat has already won, or when the seat to move has made its move.
void require_move_to_make(const GameState& position);

}  // namespace quillmoor::engine
