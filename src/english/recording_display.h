// A GameDisplay that keeps every call, in order, with its arguments: the
// display of tests and of the headless engine, which keeps a box as its
// English words.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/game_display.h"
#include "game/null_display.h"

namespace quillmoor {

struct DisplayCall {
  enum Kind {
    init_areas,
    place_centre_images,
    show_seat_labels,
    update_play_screen,
    update_playmenu,
    update_menus,
    show_message,
    hide_table,
  };
  DisplayCall(Kind call, Seat seat_arg = 0, Slot slot_arg = 0, std::string text_arg = {})
      : kind(call), seat(seat_arg), slot(slot_arg), text(std::move(text_arg)) {}
  Kind kind;
  Seat seat;
  Slot slot;
  std::string text;
  friend bool operator==(const DisplayCall&, const DisplayCall&) = default;
};

class RecordingDisplay : public GameDisplay {
 public:
  // Called with each call as it is recorded, while the game is inside it.
  std::function<void(const DisplayCall&)> on_call;

  const std::vector<DisplayCall>& calls() const { return calls_; }
  std::vector<std::string> messages() const;
  void clear() { calls_.clear(); }

  void init_areas() override { record({DisplayCall::init_areas}); }
  void place_centre_images() override { record({DisplayCall::place_centre_images}); }
  void show_seat_labels(Seat seat) override { record({DisplayCall::show_seat_labels, seat}); }
  void update_play_screen(Seat seat, Slot slot) override {
    record({DisplayCall::update_play_screen, seat, slot});
  }
  void update_playmenu() override { record({DisplayCall::update_playmenu}); }
  void update_menus() override { record({DisplayCall::update_menus}); }
  void show_message(const Notice& notice) override;
  void hide_table() override { record({DisplayCall::hide_table}); }

 private:
  void record(DisplayCall call);
  std::vector<DisplayCall> calls_;
};

}  // namespace quillmoor
