// The sentences the window speaks to a screen reader beyond what the table
// shows, and the answers of commands that change nothing on screen. The
// window's game words name the cards, sets and seats; these are built from
// them.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "game/game_state.h"

namespace quillmoor::speech {

inline constexpr char kCheatModeOn[] = QT_TRANSLATE_NOOP("TableSpeech", "Cheat mode on");
inline constexpr char kCheatModeOff[] = QT_TRANSLATE_NOOP("TableSpeech", "Cheat mode off");
//: Said when Escape clears the picked cards.
inline constexpr char kPicksCleared[] = QT_TRANSLATE_NOOP("TableSpeech", "Picks cleared");

// One of the texts above in the player's language.
inline QString text(const char* said) {
  return QCoreApplication::translate("TableSpeech", said);
}

// What the winner's box tells besides its text, while the winning set lies
// on the table: "Player 3 laid the Ten of hearts, its last card."; for the
// human, "You win."
QString win_words(const GameState& state);

// A computer seat down to two cards or one: "Player 1 has one card left",
// "Player 2 has two cards left"; empty for any other count and the human.
QString low_count_words(const GameState& state, int seat);

// Every computer seat down to two cards or one, each as a sentence:
// "Player 1 has one card left. Player 3 has two cards left."; empty when
// there is none.
QString low_counts(const GameState& state);

// The table in one go, during a game: each seat's count, the set on the
// table, who passed since it was laid, who has control and whose turn it
// is. "Player 1, 3 cards. Player 2, 2 cards. Player 3, 1 card. Your hand, 3
// cards. Table: pair, Nine of diamonds and Nine of hearts. Passed since:
// Player 3. Your turn."
QString table_summary(const GameState& state);

}  // namespace quillmoor::speech
