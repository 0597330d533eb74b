// The one owner of the game state and its operations: the deck, the rule
// check of the human's sets, the moves, the end of a game, the turn order and
// the logic of Start Play, Play, Pass and Continue. It is synchronous and
// deterministic given its random source, and it talks to the screen only
// through GameDisplay.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analysis_record.h"
#include "computer_turn.h"
#include "game_display.h"
#include "game_state.h"
#include "hand_index.h"
#include "random_source.h"
#include "rules.h"

namespace quillmoor {

struct GameOptions {
  // The seat the person plays, or 0 for a table of four computer seats, where
  // Continue alone moves the turn around.
  Seat human_seat = kHumanSeat;
  // The computer player's strategy for seats 1..4, set at every game start:
  // levels 1..3, or 4 for the Expert.
  std::array<int, kSeats> strategies = {1, 1, 1, 1};
};

// Who makes a move, which decides where in the move the table is drawn; see
// Game's moves.
enum class Mover : std::uint8_t { person, computer };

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
  // The options the next Start Play or deal seats the players with; a game
  // under way keeps the seats it was dealt with.
  const GameOptions& options() const { return options_; }
  void set_options(const GameOptions& options) { options_ = options; }
  const TPlayer& player(Seat seat) const { return s_.players[seat]; }
  // The hands as bit sets and the slot of every card, kept in step with the
  // state by the moves.
  const HandIndex& hands() const { return hands_; }

  // The deck.
  void init_deck();
  void shuffle_deck();
  void deal_deck();
  void sort_cards(int n);
  void get_starter();
  // Start Play's deal without the table: a game in play, dealt from the deck
  // shuffled or, for tests and tools, in its built order, with the seats
  // given their players and the opening seat control.
  void deal(bool shuffled);

  // The rules. check_human_play judges sel[1..sel_count] for the seat to
  // move, sorting it into card order, and on acceptance commits it as the
  // person's play. A refusal shows its message and leaves the play unmade;
  // sel stays sorted, or shows the set to beat again once cards have been
  // played, as the centre is drawn from it.
  bool check_human_play();
  // While the message of a refused play or pass is shown, the rule it
  // breaks; RefusalReason::none at any other time.
  const Refusal& refusal() const { return refusal_; }
  // While the human may not pass, why.
  Refusal why_no_pass() const;
  void check_for_win(Seat seat);

  // The turn.
  PlayButtons play_buttons() const;
  // A game is in play and the seat to move is the human's.
  bool human_to_move() const;
  void update_playmenu() { display_.update_playmenu(); }

  // The moves of the seat to move: the only writers of a play, a pass and the
  // turn, for the person's commands, the computer player, the engine and a
  // search alike. Each makes its whole commit here: the cards gone from the
  // hand and laid in the pile, table_set and sel, table_kind, table_led,
  // num_played, pass_count, pass_log and the end of the game. The two movers'
  // moves are drawn differently, and the mover says which:
  //  - Mover::computer: the seat keeps the turn until Continue, and the move
  //    draws the seat while it is made, with the counters still telling the
  //    turn it was made in: a lead is drawn with control, the opening with
  //    the start log, a pass logged but not yet counted. The counters become
  //    final after the redraw and, for a play, after the check for a win.
  //  - Mover::person: the move draws nothing; the command draws the seat once
  //    the turn has been handed on, or after a refusal. A winning play ends
  //    the command with the passes before it still logged.
  // No move allocates: the cards are records copied in place, and pass_log
  // stays within its string's own buffer.
  //
  // lay_set lays the seat's cards as a set of the kind, legal by the rules:
  // the records given, cards[1..set_size(kind)], or the hand's records of the
  // codes given.
  void lay_set(Kind kind, const CardSet& cards, Mover mover);
  void lay_set(Kind kind, const CodeSet& codes, Mover mover);
  // The seat, which has no control, passes.
  void pass(Mover mover);
  // The turn goes to the next seat.
  void hand_on() { s_.cur_player = s_.next_player(); }
  // The computer player's turn of the seat to move, working in the record
  // the game keeps of that seat's turns.
  ComputerTurn computer_turn(Seat seat) {
    assert(seat == s_.cur_player);
    return ComputerTurn(*this, analyses_[seat], seat);
  }

  // The commands of the table. play_selected and pass_turn are the whole
  // Play and Pass commands: the human's part, then the move of the computer
  // seat that gets the turn. human_play and human_pass are the human's part
  // alone and report whether it was accepted.
  void start_play();
  void on_card_click(int tag);
  // Puts every picked card of the human back into the hand, on its turn.
  void unpick_all();
  // On the human's turn, its picked cards become exactly those of the codes,
  // codes[1..set_size(kind)] (none for no_kind) that it still holds; the
  // hand is redrawn when a pick changed.
  void pick_exactly(Kind kind, const CodeSet& codes);
  void play_selected();
  void pass_turn();
  void continue_turn();
  bool human_play();
  bool human_pass();
  void reset_selected(Seat seat);
  Slot find_largest_card(Seat seat) const;
  // The computer seat's move: the computer player's turn at levels 1..3, the
  // Expert's at level 4.
  void computer_play(Seat seat);

  // The table's geometry, written by the display at game start and after
  // every change of a hand.
  void set_seat_area(Seat seat, TRect area, bool horizontal);
  void set_table_area(TRect area) { s_.table_area = area; }
  void calc_card_areas(Seat seat);
  void set_painted(Seat seat) { s_.players[seat].painted = true; }
  void note_centre_shown() { s_.shown_card = s_.sel[1]; }
  // Flips cheat mode and marks the computer seats' pictures for repainting.
  void toggle_cheat_mode();

  // Replaces the whole state: for tests and tools that start from a
  // position, and for a search, which copies a game this way on purpose (the
  // copy constructor is deleted so that no copy happens by accident): a game
  // of its own, shown on a NullDisplay, loads the state and plays it forward
  // through the moves exactly as this game would. The seats' records of
  // their turns are not copied; they form the same sets again.
  void load_position(const GameState& position);
  // Every invariant of a game in progress; empty when all hold.
  std::string consistency_error() const;

 private:
  // The seats' players and strategies, and the opening seat's control before
  // anything is played: the parts of a new game's state that Start Play and
  // deal() share.
  void seat_players();
  void open_game();

  // lay_set around laying the cards, which lay_cards(seat, n) does.
  template <class LayCards>
  void play_set(Kind kind, Mover mover, const LayCards& lay_cards);
  // Card i of the set goes to the pile, table_set and sel, and leaves the
  // seat's hand.
  void lay_card(Seat seat, int i, const TCard& card);
  bool pass_allowed() const;
  Refusal why_refused(Kind kind, bool control) const;
  void refuse(Notice::What what, const Refusal& refusal);

  GameState s_;
  // Each seat's record of its computer turns, kept from turn to turn so that
  // a turn can find its candidate sets already formed.
  OneBased<AnalysisRecord, kSeats> analyses_;
  // The hands as the computer turn reads them; kept in step with s_.players.
  HandIndex hands_;
  GameDisplay& display_;
  RandomSource& random_;
  GameOptions options_;
  Refusal refusal_;
};

}  // namespace quillmoor
