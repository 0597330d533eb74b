// The window's words for what the game reports: cards, sets, seats, the
// status lines, the boxes and the reasons of refusals, in the player's
// language through Qt's translations. In English they read as the engine's.
#pragma once

#include <QString>
#include <QStringList>

#include "game/game_state.h"
#include "game/notice.h"
#include "game/rules.h"
#include "game/status_report.h"

namespace quillmoor::words {

// "Player 2".
QString player(Seat seat);
// "Three of diamonds"; empty for a record that holds no card.
QString card_name(const TCard& card);
// "pair", "full house", "straight flush".
QString kind_words(Kind kind);
// "Five of hearts" for a single, else "pair, Five of hearts and Five of spades".
QString set_words(Kind kind, const CardSet& cards);
// "Player 1, Player 2 and Player 3": two to five names.
QString listed(const QStringList& names);
// "Player 2, 13 cards".
QString seat_words(const GameState& state, Seat seat);
// "Your hand, 13 cards".
QString hand_words(const GameState& state, Seat seat);
// "Table: empty", "Table: single, Three of hearts".
QString table_words(const GameState& state);
// "Your turn. The last set played: Three of hearts."; empty off the human's turn.
QString turn_words(const GameState& state);
// "You played the Three of spades."
QString own_play_words(Kind kind, const CardSet& cards);
QString own_pass_words();
// "Hint: pass", "Hint: single, Five of hearts".
QString hint_words(Kind kind, const CardSet& cards);

struct StatusTexts {
  QString line1;
  QString line2;
};
StatusTexts status_texts(const StatusReport& report);
// "Player 3 passed".
QString passed_words(Seat seat);

QString notice_text(const Notice& notice);
// Empty for no refusal.
QString refusal_text(const Refusal& refusal);

}  // namespace quillmoor::words
