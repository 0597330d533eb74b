/*
 * Reduces the game state to plain values: the seat and its control come straight from the state,
 * while the pass log tells both what that seat just did and who passed.
 */
#include "status_report.h"

namespace quillmoor {

StatusReport status_report(const GameState& s, bool centre_shows_set) {
  StatusReport report;
  // With no valid seat the defaults stand: Turn::none and no passes.
  if (s.cur_player < 1 || s.cur_player > kSeats) return report;
  report.seat = s.cur_player;
  report.control = s.has_control();
  report.set_laid = s.pass_log != kGameStartLog;
  report.centre_shows_set = centre_shows_set;
  if (s.players[s.cur_player].is_human) {
    report.turn = StatusReport::Turn::human;
  } else {
    // The last pass is the seat's own when it has just passed; the start
    // log names no seat.
    const bool just_passed = !s.pass_log.empty() && s.pass_log.back() == seat_digit(s.cur_player);
    report.turn =
        just_passed ? StatusReport::Turn::computer_passed : StatusReport::Turn::computer_played;
  }
  // A log of "23" fills passes with 2 and 3; digits beyond its three places are dropped.
  if (report.set_laid)
    for (const char c : s.pass_log)
      if (c >= seat_digit(1) && c <= seat_digit(kSeats) &&
          report.pass_count < static_cast<int>(report.passes.size()))
        report.passes[static_cast<std::size_t>(report.pass_count++)] = c - '0';
  return report;
}

int centre_card_count(const GameState& s) {
  return s.pile_count == 0 ? 0 : set_size(s.table_kind);
}

}  // namespace quillmoor
