#include "app/table_speech.h"

#include <QStringList>

#include "game/status_lines.h"
#include "game/table_words.h"
#include "game/texts.h"

namespace quillmoor::speech {

namespace {

QString text_of(const std::string& words) {
  return QString::fromStdString(words);
}

QString player(int seat) {
  return QString::fromLatin1(texts::kPlayer.data(), static_cast<qsizetype>(texts::kPlayer.size())) +
         QLatin1Char(seat_digit(seat));
}

int held(const GameState& state, int seat) {
  return kSlots - state.players[seat].num_played;
}

bool is_human(const GameState& state, int seat) {
  return state.players[seat].is_human;
}

// "Player 2", or "you" for the human.
QString who(const GameState& state, int seat) {
  return is_human(state, seat) ? QStringLiteral("you") : player(seat);
}

// "Player 1", "Player 1 and you", "Player 1, Player 2 and Player 3".
QString listed(const QStringList& names) {
  if (names.size() < 2) return names.join(QString());
  return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
         names.back();
}

// The seat whose move comes next: on the human's turn the human; once a
// computer seat has moved, the seat after it.
int seat_to_move_next(const GameState& state) {
  if (is_human(state, state.cur_player)) return state.cur_player;
  return state.cur_player == kSeats ? 1 : state.cur_player + 1;
}

}  // namespace

QString win_words(const GameState& state) {
  const int seat = state.cur_player;
  if (is_human(state, seat)) return QStringLiteral("You win.");
  const bool one = set_size(state.table_kind) == 1;
  return player(seat) + QStringLiteral(" laid the ") +
         text_of(set_words(state.table_kind, state.table_set)) +
         (one ? QStringLiteral(", its last card.") : QStringLiteral(", its last cards."));
}

QString low_count_words(const GameState& state, int seat) {
  if (is_human(state, seat)) return {};
  switch (held(state, seat)) {
    case 1:
      return player(seat) + QStringLiteral(" has one card left");
    case 2:
      return player(seat) + QStringLiteral(" has two cards left");
    default:
      return {};
  }
}

QString low_counts(const GameState& state) {
  QStringList said;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (const QString words = low_count_words(state, seat); !words.isEmpty())
      said << words + QLatin1Char('.');
  return said.join(QLatin1Char(' '));
}

QString table_summary(const GameState& state) {
  QStringList said;
  for (int seat = 1; seat <= kSeats; ++seat)
    said << text_of(is_human(state, seat) ? hand_words(state, seat) : seat_words(state, seat));
  said << text_of(table_words(state));
  if (centre_card_count(state) > 0) {
    QStringList passed;
    for (const char c : state.pass_log)
      if (c >= seat_digit(1) && c <= seat_digit(kSeats)) passed << who(state, c - '0');
    said << (passed.isEmpty() ? QStringLiteral("No one has passed since")
                              : QStringLiteral("Passed since: ") + listed(passed));
  }
  const int next = seat_to_move_next(state);
  if (state.has_control())
    said << (is_human(state, next) ? QStringLiteral("You have control")
                                   : player(next) + QStringLiteral(" has control"));
  if (is_human(state, state.cur_player))
    said << QStringLiteral("Your turn");
  else
    said << player(state.cur_player) + QStringLiteral(" has moved, ") +
                (is_human(state, next) ? QStringLiteral("your turn is next")
                                       : player(next) + QStringLiteral(" is next"));
  return said.join(QStringLiteral(". ")) + QLatin1Char('.');
}

}  // namespace quillmoor::speech
