// Every field of one game, in one plain record. The Game class owns it and
// alone writes it, through its moves and operations; the display and tools
// read it through Game::state(). A copy is a position, which a Game loads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "card.h"

namespace quillmoor {

enum class GameMode : std::int32_t {
  title = 0,    // the title screen: no game in progress
  playing = 1,  // a game in progress
};

// Three passes in a row give the seat to move control: it may lay any set,
// and may not pass. A game also starts with it.
inline constexpr std::int32_t kControlPassCount = 3;

// pass_log from the start of a game until its first play.
inline constexpr std::string_view kGameStartLog = "s";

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
  Kind table_kind = no_kind;               // kind of table_set; not reset between games
  bool table_led = false;                  // table_set was laid with control: the opening or a lead
  TCard shown_card;                        // sel[1] when the centre was last painted
  // The seat digits of the passes since the last play, "s" at game start: at
  // most three characters, which the string holds in its own buffer, so that
  // no move allocates.
  std::string pass_log;
  bool cheat_mode = false;  // computer hands drawn face up
  GameMode game_mode = GameMode::title;

  bool in_play() const { return game_mode == GameMode::playing; }
  bool has_control() const { return pass_count == kControlPassCount; }
  // The seats after and before the seat to move.
  Seat next_player() const { return cur_player == kSeats ? 1 : cur_player + 1; }
  Seat prev_player() const { return cur_player == 1 ? kSeats : cur_player - 1; }

  friend bool operator==(const GameState&, const GameState&) = default;
};

// The seat that has laid all its cards, or 0 while nobody has.
inline Seat winning_seat(const GameState& state) {
  for (Seat seat = 1; seat <= kSeats; ++seat)
    if (state.players[seat].num_played == kSlots) return seat;
  return 0;
}

}  // namespace quillmoor
