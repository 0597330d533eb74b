// The seam between the game and whatever shows it. The game calls these at the
// points where its operations hand over to the table, the buttons or a dialog;
// the window implements them, and tests and the engine record them.
#pragma once

#include "notice.h"

namespace quillmoor {

class GameDisplay {
 public:
  virtual ~GameDisplay() = default;

  // Game start: place the seats' strips, labels, play panel and centre area
  // (the game has already set each seat's is_human).
  virtual void init_areas() = 0;
  // Game start, once the game has laid out every seat's cards: place the
  // centre images for the set on the table.
  virtual void place_centre_images() = 0;
  // Game start: make a seat's name label and information label visible, the
  // name in plain type (the seat to move is marked by the first status lines).
  virtual void show_seat_labels(Seat seat) = 0;
  // Lay out and draw a seat's cards (slot 0: all thirteen, else that slot; seat 1..4) and
  // the centre, then rewrite the status lines.
  virtual void update_play_screen(Seat seat, Slot slot) = 0;
  // Apply Game::play_buttons() to Play, Pass and Continue.
  virtual void update_playmenu() = 0;
  // Show the panels of the current game_mode.
  virtual void update_menus() = 0;
  // A modal message box with one OK button; returns when it is closed.
  virtual void show_message(const Notice& notice) = 0;
  // End of game: hide the card images, the centre images and all labels.
  virtual void hide_table() = 0;
};

}  // namespace quillmoor
