// The one owner of the game state and its operations: the deck, the rule
// check of the human's sets, the end of a game, the turn order and the logic
// of Start Play, Play, Pass and Continue. It is synchronous and deterministic
// given its random source, and it talks to the screen only through
// GameDisplay.
#pragma once

#include <array>
#include <string>

#include "analysis_record.h"
#include "game_display.h"
#include "game_state.h"
#include "hand_index.h"
#include "random_source.h"
#include "rules.h"

namespace quillmoor {

struct GameOptions {
  // The seat the person plays, or 0 for a table of four computer seats, where
  // Continue alone moves the turn around.
  int human_seat = kHumanSeat;
  // The computer player's level of seats 1..4, set at every game start.
  std::array<int, kSeats> levels = {1, 1, 1, 1};
};

// Which play buttons can be pressed.
struct PlayButtons {
  bool pass = false;
  bool play = false;
  bool cont = false;
  friend constexpr bool operator==(const PlayButtons&, const PlayButtons&) = default;
};

class Game {
 public:
  Game(GameDisplay& display, RandomSource& random, GameOptions options = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  const GameState& state() const { return s_; }
  const TPlayer& player(int seat) const { return s_.players[seat]; }

  // The deck.
  void init_deck();
  void shuffle_deck();
  void deal_deck();
  void sort_cards(int n);
  void get_starter();

  // The rules. check_human_play judges and commits sel[1..sel_count] for the
  // current seat; a refusal shows its message and changes nothing else.
  bool check_human_play();
  // While the message of a refused play or pass is shown, its reason in
  // plain words ("No card is picked"); empty at any other time.
  const std::string& refusal_reason() const { return refusal_; }
  // While the human may not pass, why, in plain words.
  std::string why_no_pass() const;
  void check_for_win(int seat);

  // The turn.
  int next_player() const { return s_.cur_player == kSeats ? 1 : s_.cur_player + 1; }
  int prev_player() const;
  PlayButtons play_buttons() const;
  // A game is in play and the seat to move is the human's.
  bool human_to_move() const;
  void update_menus() { display_.update_menus(); }
  void update_playmenu() { display_.update_playmenu(); }

  // The commands of the table. play_selected and pass_turn are the whole
  // Play and Pass commands: the human's part, then the move of the computer
  // seat that gets the turn. human_play and human_pass are the human's part
  // alone and report whether it was accepted.
  void start_play();
  void on_card_click(int tag);
  // Puts every picked card of the human back into the hand, on its turn.
  void unpick_all();
  void play_selected();
  void pass_turn();
  void continue_turn();
  bool human_play();
  bool human_pass();
  void reset_selected(int seat);
  int find_largest_card(int seat) const;
  void computer_play(int seat);

  // The table's geometry, written by the display at game start and after
  // every change of a hand.
  void set_seat_area(int seat, TRect area, bool horizontal);
  void set_table_area(TRect area) { s_.table_area = area; }
  void calc_card_areas(int seat);
  void set_painted(int seat) { s_.players[seat].painted = true; }
  void note_centre_shown() { s_.shown_card = s_.sel[1]; }
  // Flips cheat mode and marks the computer seats' pictures for repainting.
  void toggle_cheat_mode();

  // Replaces the whole state: for tests and tools that start from a position.
  void load_position(const GameState& position);
  // Every invariant of a game in progress; empty when all hold.
  std::string consistency_error() const;

 private:
  friend class ComputerTurn;

  // The commit shared by the human's and the computer's plays: cards[1..n] go
  // to the pile, table_set and sel, and leave the seat's hand. The human lays
  // the records it picked; the computer names its cards by code and lays its
  // hand's records of them.
  void lay_set(int seat, const CardSet& cards, int n);
  void lay_set(int seat, const CodeSet& codes, int n);
  void lay_card(int seat, int i, const TCard& card);
  void log_pass(int seat) { s_.pass_log += seat_digit(seat); }
  bool pass_allowed() const;
  std::string why_refused(int kind, bool control) const;
  void refuse(const std::string& message, std::string reason);

  GameState s_;
  // Each seat's record of its computer turns, kept from turn to turn so that
  // a turn can find its candidate sets already formed.
  OneBased<AnalysisRecord, kSeats> analyses_;
  // The hands as the computer turn reads them; kept in step with s_.players.
  HandIndex hands_;
  GameDisplay& display_;
  RandomSource& random_;
  GameOptions options_;
  std::string refusal_;
};

}  // namespace quillmoor
