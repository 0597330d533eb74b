// Whole games with the human at seat 4, at every level, played through the
// game library with its recording display: at every redraw of the table the
// engine's status_line on that state answers the lines and name labels that
// the redraw shows, every position a command leaves is accepted back, a
// computer seat's turn through the engine shows what the game showed, and
// status_line on the position it returns, or on a won game, answers what the
// last redraw showed.
#include <gtest/gtest.h>

#include "engine/position_json.h"
#include "engine_answers.h"
#include "english/recording_display.h"
#include "english/status_lines.h"
#include "game/game.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

// What a redraw showed: its state as a position, and the lines and labels.
struct Redraw {
  json position;
  int centre_cards;
  json shown;
};

// The kinds of state seen at redraws, so that the games are shown to reach
// the states drawn inside a computer seat's move and the end of a game.
struct Seen {
  int redraws = 0;
  int openings_drawn = 0;
  int leads_drawn = 0;
  int passes_drawn = 0;
  int human_wins = 0;
  int human_wins_with_control = 0;
  int computer_wins = 0;
};

class TableRedraws {
 public:
  explicit TableRedraws(int level)
      : random_(static_cast<std::uint64_t>(40 + level)),
        game_(display_, random_, GameOptions{kHumanSeat, {level, level, level, level}}) {
    display_.on_call = [this](const DisplayCall& call) {
      if (call.kind == DisplayCall::update_play_screen) record(game_.state());
    };
  }

  // Plays one game to its end, or until the human can neither play nor pass.
  void play(Seen& seen) {
    game_.start_play();
    while (game_.state().in_play()) {
      const GameState& s = game_.state();
      if (s.players[s.cur_player].is_human) {
        if (!human_moves()) break;
      } else {
        computer_continues();
      }
      if (::testing::Test::HasFatalFailure()) return;
      ASSERT_EQ(position_error(position_json(game_.state())), "")
          << position_json(game_.state()).dump();
    }
    if (const int winner = winning_seat(game_.state()); winner != 0) {
      ++(winner == kHumanSeat ? seen.human_wins : seen.computer_wins);
      if (winner == kHumanSeat && game_.state().pass_log == "123") ++seen.human_wins_with_control;
      // The table stays behind the message box as the last redraw left it.
      expect_shown_as_last_drawn(position_json(game_.state()));
    }
    count(seen);
  }

  void count(Seen& seen) {
    for (const Redraw& redraw : redraws_) {
      const json& p = redraw.position;
      ++seen.redraws;
      if (p["pile_count"] == 0) continue;
      const std::string log = p["pass_log"];
      const int passes = p["pass_count"];
      seen.openings_drawn += log == "s" ? 1 : 0;
      seen.leads_drawn += log.empty() && passes == 3 ? 1 : 0;
      seen.passes_drawn += log != "s" && log.size() == static_cast<std::size_t>(passes) + 1 ? 1 : 0;
    }
    redraws_.clear();
  }

 private:
  void record(const GameState& state) {
    const int centre = centre_card_count(state);
    const StatusLines lines = status_lines(state, centre >= 2);
    Redraw redraw{position_json(state), centre,
                  json{{"line1", lines.line1},
                       {"line2", lines.line2},
                       {"bold", state.cur_player},
                       {"plain", game_.state().prev_player()}}};
    json answer = ask(request("status_line", redraw.position, {{"centre_cards", centre}}));
    answer.erase("winner");
    EXPECT_EQ(answer, redraw.shown) << redraw.position.dump();
    redraws_.push_back(std::move(redraw));
  }

  // The first set the human's hand holds that the rules accept, pairs before
  // singles, lowest first; else a pass. False when neither is possible.
  bool human_moves() {
    const TPlayer& human = game_.player(kHumanSeat);
    for (int size = 2; size >= 1; --size)
      for (int slot = 1; slot + size - 1 <= kSlots; ++slot) {
        if (human.gone[slot] || human.gone[slot + size - 1]) continue;
        if (human.cards[slot].value != human.cards[slot + size - 1].value) continue;
        for (int j = slot; j < slot + size; ++j) game_.on_card_click(kSlots * (kHumanSeat - 1) + j);
        game_.play_selected();
        if (!game_.state().in_play() || game_.state().cur_player != kHumanSeat) return true;
      }
    game_.pass_turn();
    return game_.state().cur_player != kHumanSeat;
  }

  // Continue, with the engine asked for the same computer turn: it makes the
  // game's move and shows what the game's last redraw showed.
  void computer_continues() {
    json to_move = position_json(game_.state());
    to_move["cur_player"] = to_move["cur_player"].get<int>() % kSeats + 1;
    const bool computer_moves = to_move["cur_player"] != kHumanSeat;
    game_.continue_turn();
    if (!computer_moves) return;
    const json reply = ask(request("computer_turn", to_move));
    ASSERT_EQ(reply["position"], position_json(game_.state())) << to_move.dump();
    ASSERT_FALSE(redraws_.empty());
    EXPECT_EQ(reply["shown"], redraws_.back().shown) << to_move.dump();
    expect_shown_as_last_drawn(reply["position"]);
  }

  // The status lines of a position the engine returns, with the centre as
  // the last redraw showed it, are those of that redraw.
  void expect_shown_as_last_drawn(const json& position) {
    ASSERT_FALSE(redraws_.empty());
    json answer =
        ask(request("status_line", position, {{"centre_cards", redraws_.back().centre_cards}}));
    answer.erase("winner");
    EXPECT_EQ(answer, redraws_.back().shown) << position.dump();
  }

  RecordingDisplay display_;
  SeededRandom random_;
  Game game_;
  std::vector<Redraw> redraws_;
};

void check_level(int level, int games) {
  TableRedraws table(level);
  Seen seen;
  for (int g = 0; g < games && !::testing::Test::HasFatalFailure(); ++g) table.play(seen);
  EXPECT_GT(seen.redraws, games * 40);
  EXPECT_GT(seen.openings_drawn, 0);
  EXPECT_GT(seen.leads_drawn, 0);
  EXPECT_GT(seen.passes_drawn, 0);
  EXPECT_GT(seen.human_wins, 0);
  EXPECT_GT(seen.computer_wins, 0);
  EXPECT_GT(seen.human_wins_with_control, 0);
}

TEST(EngineTableRedraw, EveryRedrawAtLevelOneIsAnsweredAsTheTableShowsIt) {
  check_level(1, 12);
}
TEST(EngineTableRedraw, EveryRedrawAtLevelTwoIsAnsweredAsTheTableShowsIt) {
  check_level(2, 12);
}
TEST(EngineTableRedraw, EveryRedrawAtLevelThreeIsAnsweredAsTheTableShowsIt) {
  check_level(3, 12);
}

}  // namespace
}  // namespace quillmoor::engine::testing
