// What the keys do, in a few words, with the key: the tooltips of the
// buttons, the status tip of Help > Hint, and the table's description for
// the key that has no button. The README and quillmoor(6) list every key.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quillmoor::key_help {

inline constexpr char kStartPlay[] = QT_TRANSLATE_NOOP("KeyHelp", "Deal a new game (Enter)");
inline constexpr char kHelp[] = QT_TRANSLATE_NOOP("KeyHelp", "How to send a bug report (Enter)");
inline constexpr char kHallOfFame[] = QT_TRANSLATE_NOOP("KeyHelp", "Not available in this version");
inline constexpr char kPlay[] = QT_TRANSLATE_NOOP("KeyHelp", "Play the picked cards (Enter)");
//: P is the key that passes.
inline constexpr char kPass[] = QT_TRANSLATE_NOOP("KeyHelp", "Let the turn go by (P)");
//: C is the key that continues.
inline constexpr char kContinue[] = QT_TRANSLATE_NOOP("KeyHelp", "Let the next seat move (C)");
//: H is the key of the hint.
inline constexpr char kHint[] =
    QT_TRANSLATE_NOOP("KeyHelp", "Pick the cards the Expert would lay (H)");
//: T is the key that reads the whole table.
inline constexpr char kTableSummary[] = QT_TRANSLATE_NOOP(
    "KeyHelp", "Hear the counts, the set to beat, the passes, control and the turn (T)");

// One of the texts above in the player's language.
inline QString text(const char* help) {
  return QCoreApplication::translate("KeyHelp", help);
}

}  // namespace quillmoor::key_help
