// Options > Opponents: the level the computer seats play at, from Level 1
// (the game as it always was) to the Expert. A choice reaches the seats at
// the next Start Play; a game under way keeps its opponents. The window keeps
// the choice in its settings.
#pragma once

#include <QMenu>

#include "game/game.h"

namespace quillmoor {

class OpponentsMenu : public QMenu {
  Q_OBJECT
 public:
  // The item of the level the game's options give the computer seats is
  // checked.
  OpponentsMenu(Game& game, QWidget* parent);

 signals:
  // The person has chosen a level, 1 to 3 or the Expert's.
  void level_chosen(int level);

 private:
  void choose(int level);

  Game& game_;
};

}  // namespace quillmoor
