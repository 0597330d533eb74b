// Every field of one game, in one plain record. The Game class owns it; the
// display and tools read it through Game::state().
#pragma once

#include <cstdint>
#include <string>

#include "card.h"

namespace quillmoor {

struct GameState {
  OneBased<TPlayer, kSeats> players;
  OneBased<TCard, kDeckSize> deck;
  TRect table_area;                        // where the centre set is shown
  OneBased<TCard, kSlots> sort_buf;        // scratch of the sort and the rule check
  std::int32_t pile_count = 0;             // 0..52; 0: the next play opens the game
  std::int32_t pass_count = 0;             // 0..3; 3: the seat to move has control
  std::int32_t cur_player = 0;             // 1..4; 0 before the first game
  std::int32_t sel_count = 0;              // 0..5
  OneBased<TCard, kMaxSetSize> sel;        // the set being played; the centre shows it
  OneBased<TCard, kMaxSetSize> table_set;  // the set to beat, in its first n places
  OneBased<TCard, kDeckSize> pile;         // every card played this game, in order
  std::int32_t table_kind = no_kind;       // kind of table_set; not reset between games
  TCard shown_card;                        // sel[1] when the centre was last painted
  std::string pass_log;        // seat digits of the passes since the last play; "s" at game start
  bool cheat_mode = false;     // computer hands drawn face up
  std::int32_t game_mode = 0;  // 0 title screen, 1 playing
  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace quillmoor
