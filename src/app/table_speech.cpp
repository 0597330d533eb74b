#include "app/table_speech.h"

#include <QStringList>

#include "app/game_words.h"

namespace quillmoor::speech {

namespace {

class TableSpeech {
  Q_DECLARE_TR_FUNCTIONS(TableSpeech)
};

using words::player;

int held(const GameState& state, int seat) {
  return kSlots - state.players[seat].num_played;
}

bool is_human(const GameState& state, int seat) {
  return state.players[seat].is_human;
}

// "Player 2", or "you" for the human.
QString who(const GameState& state, int seat) {
  //: The human in a list of the seats that passed: "Player 1 and you".
  return is_human(state, seat) ? TableSpeech::tr("you") : player(seat);
}

// The seat whose move comes next: on the human's turn the human; once a
// computer seat has moved, the seat after it.
int seat_to_move_next(const GameState& state) {
  if (is_human(state, state.cur_player)) return state.cur_player;
  return state.cur_player == kSeats ? 1 : state.cur_player + 1;
}

// One sentence of the table summary.
QString sentence(const QString& words) {
  //: Ends one sentence of the spoken table summary.
  return TableSpeech::tr("%1.").arg(words);
}

}  // namespace

QString win_words(const GameState& state) {
  const int seat = state.cur_player;
  if (is_human(state, seat)) return TableSpeech::tr("You win.");
  //: A computer seat's winning set: "Player 3 laid the Ten of hearts, its last card."
  return TableSpeech::tr("Player %1 laid the %2, its last card(s).", "", set_size(state.table_kind))
      .arg(QString::number(seat), words::set_words(state.table_kind, state.table_set));
}

QString low_count_words(const GameState& state, int seat) {
  if (is_human(state, seat)) return {};
  switch (held(state, seat)) {
    case 1:
      return TableSpeech::tr("Player %1 has one card left").arg(seat);
    case 2:
      return TableSpeech::tr("Player %1 has two cards left").arg(seat);
    default:
      return {};
  }
}

QString low_counts(const GameState& state) {
  QStringList said;
  for (int seat = 1; seat <= kSeats; ++seat)
    if (const QString text = low_count_words(state, seat); !text.isEmpty()) said << sentence(text);
  return said.join(QLatin1Char(' '));
}

QString table_summary(const GameState& state) {
  QStringList said;
  for (int seat = 1; seat <= kSeats; ++seat)
    said << (is_human(state, seat) ? words::hand_words(state, seat)
                                   : words::seat_words(state, seat));
  said << words::table_words(state);
  if (centre_card_count(state) > 0) {
    QStringList passed;
    for (const char c : state.pass_log)
      if (c >= seat_digit(1) && c <= seat_digit(kSeats)) passed << who(state, c - '0');
    said << (passed.isEmpty() ? TableSpeech::tr("No one has passed since")
                              : TableSpeech::tr("Passed since: %1").arg(words::listed(passed)));
  }
  const int next = seat_to_move_next(state);
  if (state.has_control())
    said << (is_human(state, next) ? TableSpeech::tr("You have control")
                                   : TableSpeech::tr("Player %1 has control").arg(next));
  if (is_human(state, state.cur_player))
    said << TableSpeech::tr("Your turn");
  else
    said << (is_human(state, next)
                 ? TableSpeech::tr("Player %1 has moved, your turn is next").arg(state.cur_player)
                 : TableSpeech::tr("Player %1 has moved, Player %2 is next")
                       .arg(state.cur_player)
                       .arg(next));
  for (QString& text : said) text = sentence(text);
  return said.join(QLatin1Char(' '));
}

}  // namespace quillmoor::speech
