// What the keys do, in a few words, with the key: the tooltips of the
// buttons, the status tip of Help > Hint, and the table's description for
// the key that has no button. The README and quillmoor(6) list every key.
#pragma once

namespace quillmoor::key_help {

inline constexpr char kStartPlay[] = "Deal a new game (Enter)";
inline constexpr char kHelp[] = "How to send a bug report (Enter)";
inline constexpr char kHallOfFame[] = "Not available in this version";
inline constexpr char kPlay[] = "Play the picked cards (Enter)";
inline constexpr char kPass[] = "Let the turn go by (P)";
inline constexpr char kContinue[] = "Let the next seat move (C)";
inline constexpr char kHint[] = "Pick the cards the Expert would lay (H)";
inline constexpr char kTableSummary[] =
    "Hear the counts, the set to beat, the passes, control and the turn (T)";

}  // namespace quillmoor::key_help
