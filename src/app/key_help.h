// The tooltips of the buttons: what each does and the keys that press it.
// The README's key list says the same.
#pragma once

#include <QString>

namespace quillmoor::key_help {

inline const QString kStartPlay =
    QStringLiteral("Deal a new game. Keys: Space or Enter; Tab moves to the next button.");
inline const QString kHelp =
    QStringLiteral("How to send a bug report. Keys: Space or Enter; Tab moves to the next button.");
inline const QString kHallOfFame = QStringLiteral("Not available in this version.");
inline const QString kPlay = QStringLiteral(
    "Play the picked cards. Keys: Enter, here or in your hand. In your hand Left, Right, Home "
    "and End move between the cards, Space picks or unpicks one, Escape unpicks all; Tab moves "
    "between your hand and the buttons.");
inline const QString kPass = QStringLiteral(
    "Let the turn go by. Keys: P anywhere on the table, "
    "or Enter on this button.");
inline const QString kContinue = QStringLiteral(
    "Let the next seat move. Keys: C anywhere on the table, or Enter on this button.");

}  // namespace quillmoor::key_help
