// The tooltips of the buttons: what each does and the keys that press it,
// and F11, the window's one key. The README's key list says the same.
#pragma once

namespace quillmoor::key_help {

inline constexpr char kStartPlay[] =
    "Deal a new game. Keys: Space or Enter; Tab moves to the next button; F11 switches full "
    "screen.";
inline constexpr char kHelp[] =
    "How to send a bug report. Keys: Space or Enter; Tab moves to the next button; F11 "
    "switches full screen.";
inline constexpr char kHallOfFame[] = "Not available in this version.";
inline constexpr char kPlay[] =
    "Play the picked cards. Keys: Enter, here or in your hand. In your hand Left, Right, Home "
    "and End move between the cards, Space picks or unpicks one, Escape unpicks all; Tab moves "
    "between your hand and the buttons; F11 switches full screen.";
inline constexpr char kPass[] =
    "Let the turn go by. Keys: P anywhere on the table, or Enter on this button; F11 switches "
    "full screen.";
inline constexpr char kContinue[] =
    "Let the next seat move. Keys: C anywhere on the table, or Enter on this button; F11 "
    "switches full screen.";

}  // namespace quillmoor::key_help
