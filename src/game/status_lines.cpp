// The texts of the two information lines.
#include "status_lines.h"

#include "texts.h"

namespace quillmoor {

StatusLines status_lines(const GameState& s, bool centre_shows_set) {
  StatusLines lines;
  fill_status_lines(s, centre_shows_set, lines);
  return lines;
}

void fill_status_lines(const GameState& s, bool centre_shows_set, StatusLines& lines) {
  // Cleared before the seat check, so that a cur_player outside 1..4 leaves both lines empty, not
  // with the texts of an earlier call.
  lines.line1.clear();
  lines.line2.clear();
  if (s.cur_player < 1 || s.cur_player > kSeats) return;
  const std::string_view what = centre_shows_set ? texts::kSetOfCards : texts::kCard;
  const bool at_start = s.pass_log == texts::kGameStartLog;

  std::string& l1 = lines.line1;
  if (!s.players[s.cur_player].is_human) {
    // The log's last digit tells whether this seat has just passed: with "23", seat 3 has passed
    // and seat 4 has played. An empty log gives -1, which matches no seat.
    const int last = s.pass_log.empty() ? -1 : s.pass_log.back() - '0';
    if (last != s.cur_player) {
      l1 += texts::kPlayer;
      l1 += seat_digit(s.cur_player);
      l1 += s.has_control() ? texts::kHasControlAndPlayed : texts::kHasPlayed;
    } else {
      l1 += texts::kThisWasTheLast;
      l1 += what;
      l1 += texts::kPlayedColon;
    }
  } else {
    l1 += texts::kYourTurn;
    if (s.has_control()) l1 += texts::kAndYouHaveControl;
    if (!at_start) {
      l1 += texts::kSentenceThisWasTheLast;
      l1 += what;
      l1 += texts::kPlayedColon;
    }
  }

  if (!at_start) {
    // Each character is copied as a seat digit, so the start log is kept out above; "23" makes two
    // entries with one separator between them.
    for (char seat : s.pass_log) {
      if (!lines.line2.empty()) lines.line2 += texts::kPassSeparator;
      lines.line2 += texts::kPlayer;
      lines.line2 += seat;
      lines.line2 += texts::kPassed;
    }
  }
}

int centre_card_count(const GameState& s) {
  return s.pile_count == 0 ? 0 : set_size(s.table_kind);
}

}  // namespace quillmoor
