// A display that shows nothing, for self-play, searches and benchmarks.
#pragma once

#include "game_display.h"

namespace quillmoor {

class NullDisplay : public GameDisplay {
 public:
  void init_areas() override {}
  void place_centre_images() override {}
  void show_seat_labels(Seat) override {}
  void update_play_screen(Seat, Slot) override {}
  void update_playmenu() override {}
  void update_menus() override {}
  void show_message(const Notice&) override {}
  void hide_table() override {}
};

}  // namespace quillmoor
