// Options > Opponents: the level the computer seats play at, from Level 1
// (the game as it always was) to the Expert. A choice reaches the seats at
// the next Start Play; a game under way keeps its opponents. It lasts as long
// as the window.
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

 private:
  void choose(int level);

  Game& game_;
};

}  // namespace quillmoor
