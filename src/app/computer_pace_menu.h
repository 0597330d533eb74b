// Options > Computer seats: whether the computer seats wait for Continue
// before each move, as the game always did, or move on their own at one of
// three paces. The choice applies at once, also in a game under way.
#pragma once

#include <QMenu>
#include <array>

#include "app/computer_pace.h"

class QAction;

namespace quillmoor {

class ComputerPaceMenu : public QMenu {
  Q_OBJECT
 public:
  // The item of `pace` is checked.
  ComputerPaceMenu(ComputerPace pace, QWidget* parent);

  // Checks the item of the pace, as when a saved choice is restored; emits
  // nothing.
  void show_pace(ComputerPace pace);

 signals:
  // The player chose an item other than the checked one.
  void chosen(ComputerPace pace);

 private:
  QAction* item_of(ComputerPace pace) const;

  ComputerPace shown_;
  std::array<QAction*, 4> items_{};  // by pace
};

}  // namespace quillmoor
