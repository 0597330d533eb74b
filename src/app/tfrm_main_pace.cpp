// The computer seats' pace: Continue pressed for the player by the clock, on
// the same path as a press of the button.
#include "app/computer_pace_menu.h"
#include "app/tfrm_main.h"

namespace quillmoor {

void TfrmMain::create_computer_seat_clock(double time_scale) {
  clock_ = new ComputerSeatClock(
      *this,
      [this] { return !command_running_ && game_.state().in_play() && is_usable(butCont_, this); },
      [this] { butContClick(); }, time_scale);
}

void TfrmMain::set_pace(ComputerPace pace) {
  clock_->set_pace(pace);
  pace_menu_->show_pace(clock_->pace());
}

void TfrmMain::choose_pace(ComputerPace pace) {
  clock_->set_pace(pace);
  emit pace_chosen(pace);
}

}  // namespace quillmoor
