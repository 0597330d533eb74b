// Where the keyboard focus may be on the table and where it goes. On the
// human's turn it belongs to the hand, which Tab treats as one place: the
// card that last had the focus, or the nearest card still held, with the
// arrow keys moving along the held cards; on a computer seat's turn it
// belongs to Continue, and on the title screen to Start Play. A mark frames
// the part of the focused card that shows.
#pragma once

#include <QPushButton>
#include <array>
#include <vector>

#include "app/card_image.h"
#include "app/focus_mark.h"
#include "app/table_zoom.h"
#include "game/game.h"

namespace quillmoor {

// A button that a key may press and Tab may stop at.
bool is_usable(const QPushButton* button, const QWidget* window);

class TableFocus {
 public:
  // The controls the focus moves among, each panel's buttons in their tab
  // order.
  struct Controls {
    OneBased<CardImage*, kSlots> hand;          // the human's cards, by slot
    std::array<QPushButton*, 3> title_buttons;  // Help, Hall of Fame, Start Play
    std::array<QPushButton*, 3> play_buttons;   // Play, Pass, Continue
  };

  // The focus mark is made on `table`, above the controls made before it.
  // The window, the game, the zoom and the controls must outlive the focus.
  TableFocus(QWidget& window, QWidget* table, const Game& game, TableZoom& zoom,
             const Controls& controls);
  TableFocus(const TableFocus&) = delete;
  TableFocus& operator=(const TableFocus&) = delete;

  // The slot of the human's card that `object` is; 0 for anything else.
  int hand_slot_of(const QObject* object) const;

  // A new game's hand is sorted: its first card is its lowest, the three of
  // diamonds that the first set must hold when the human opens. The hand
  // takes the focus there at its first turn.
  void start_game() { hand_slot_ = 1; }
  // After a command the focus goes home when the turn has changed hands, so
  // that it lands where the next input belongs and a reader says what
  // happened; otherwise it stays where it is while that control is usable.
  void place_focus(bool turn_changed);
  // Tab (next) or Shift+Tab: the focus moves to the next or previous stop;
  // false when there is none.
  bool tab(bool next);
  // Left, Right, Home and End on the card of that slot move the focus along
  // the cards still held; false for any other key, which is not taken.
  bool move_in_hand(int slot, int key);
  // Qt's styles frame the focused control only once the focus has moved by
  // keyboard; the table shows it from the first moment, after clicks too.
  void show_focus_frame();
  // Puts the mark where the focus and the hand now are.
  void update_mark();

 private:
  QPushButton* start_play() const { return controls_.title_buttons[2]; }
  QPushButton* continue_button() const { return controls_.play_buttons[2]; }
  int held_slot_from(int slot, int step) const;
  int hand_slot_to_focus() const;
  QWidget* focus_home() const;
  std::vector<QWidget*> focus_stops() const;

  QWidget& window_;
  const Game& game_;
  TableZoom& zoom_;
  Controls controls_;
  FocusMark* mark_;
  // The slot of the human's hand that last had the focus; the hand takes the
  // focus back there, or at the nearest card still held.
  int hand_slot_ = 1;
};

}  // namespace quillmoor
