// The texts of the two information lines.
#include "status_lines.h"

#include "texts.h"

namespace quillmoor {

StatusLines status_lines(const GameState& s, bool centre_shows_set) {
  StatusLines lines;
  fill_status_lines(s, centre_shows_set, lines);
  return lines;
}

// Both texts are cleared before the report is looked at, so the early return leaves them empty
// instead of showing an earlier state's words. Clearing and appending in place lets the strings
// reuse their room.
void fill_status_lines(const GameState& s, bool centre_shows_set, StatusLines& lines) {
  lines.line1.clear();
  lines.line2.clear();
  const StatusReport report = status_report(s, centre_shows_set);
  if (report.turn == StatusReport::Turn::none) return;
  const std::string_view what = report.centre_shows_set ? texts::kSetOfCards : texts::kCard;

  std::string& l1 = lines.line1;
  switch (report.turn) {
    case StatusReport::Turn::computer_played:
      l1 += texts::kPlayer;
      l1 += seat_digit(report.seat);
      l1 += report.control ? texts::kHasControlAndPlayed : texts::kHasPlayed;
      break;
    case StatusReport::Turn::computer_passed:
      l1 += texts::kThisWasTheLast;
      l1 += what;
      l1 += texts::kPlayedColon;
      break;
    case StatusReport::Turn::human:
      l1 += texts::kYourTurn;
      if (report.control) l1 += texts::kAndYouHaveControl;
      if (report.set_laid) {
        l1 += texts::kSentenceThisWasTheLast;
        l1 += what;
        l1 += texts::kPlayedColon;
      }
      break;
    // Not taken, since this value has returned above; it is listed so that the switch names it
    // too.
    case StatusReport::Turn::none:
      break;
  }

  for (int i = 0; i < report.pass_count; ++i) {
    if (i > 0) lines.line2 += texts::kPassSeparator;
    lines.line2 += texts::kPlayer;
    lines.line2 += seat_digit(report.passes[static_cast<std::size_t>(i)]);
    lines.line2 += texts::kPassed;
  }
}

}  // namespace quillmoor
