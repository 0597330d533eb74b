// What lasts from one run to the next: the settings the window opens with,
// the games the Hall of Fame counts, its box, and the window's place when it
// closes.
#include <QCloseEvent>
#include <QPushButton>

#include "app/hall_of_fame_dialog.h"
#include "app/key_help.h"
#include "app/tfrm_main.h"

namespace quillmoor {

// Before the menu is made, which checks the level the options give.
void TfrmMain::apply_settings() {
  GameOptions options = game_.options();
  for (Seat seat = 1; seat <= kSeats; ++seat)
    if (seat != options.human_seat)
      options.strategies[static_cast<std::size_t>(seat - 1)] = settings_.opponents_level();
  game_.set_options(options);
  if (const auto& placement = settings_.window_placement()) fitting_.open_as(*placement);
}

// Once the menus and the cards exist: a saved deck that is gone leaves the
// cards as designed, and the file keeps its choice until the player makes
// another.
void TfrmMain::apply_menu_settings() {
  set_pace(pace_of_word(settings_.pace().toStdString()));
  if (settings_.card_faces() != card_faces()) set_card_faces(settings_.card_faces());
}

// A game starts or ends only through a change of screens: a new game is
// followed from its deal, at the level the options are about to give its
// computer seats, and one that ends has a winner.
void TfrmMain::note_game_mode() {
  const GameState& s = game_.state();
  if (s.in_play() == was_in_play_) return;
  was_in_play_ = s.in_play();
  if (s.in_play()) {
    const GameOptions& options = game_.options();
    for (Seat seat = 1; seat <= kSeats; ++seat)
      if (seat != options.human_seat) {
        game_watch_.dealt(options.strategies[static_cast<std::size_t>(seat - 1)]);
        break;
      }
    return;
  }
  if (const auto finished = game_watch_.ended(s.players[s.cur_player].is_human)) {
    settings_.count_game(*finished);
    update_hall_of_fame_button();
  }
}

// The button can be pressed once a game has been counted; until then it looks
// as it always has.
void TfrmMain::update_hall_of_fame_button() {
  const bool any = settings_.hall_of_fame().any_played();
  butHOF_->setEnabled(any);
  butHOF_->setToolTip(any ? tr("The results against each level of opponents (Enter)")
                          : key_help::text(key_help::kHallOfFame));
}

void TfrmMain::butHOFClick() {
  run_command([&] {
    if (game_.state().in_play() || !butHOF_->isEnabled()) return;
    HallOfFameDialog box(settings_, dialogs_, this);
    box.exec();
    update_hall_of_fame_button();
  });
}

// A game left after its first set counts as lost, whether by Exit or by
// closing the window; one closed while its winner is being told has that
// winner.
void TfrmMain::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  const GameState& s = game_.state();
  if (s.in_play()) {
    const Seat winner = winning_seat(s);
    const auto game = winner != 0 ? game_watch_.ended(s.players[winner].is_human)
                                  : game_watch_.left(s.pile_count > 0);
    if (game) {
      settings_.count_game(*game);
      update_hall_of_fame_button();
    }
  }
  if (const auto placement = fitting_.placement_if_changed())
    settings_.set_window_placement(*placement);
}

}  // namespace quillmoor
