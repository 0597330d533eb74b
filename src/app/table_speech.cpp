#include "app/table_speech.h"

#include <QStringList>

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

}  // namespace quillmoor::speech
