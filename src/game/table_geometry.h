// The measures of the table, in designed pixels.
#pragma once

namespace quillmoor {

inline constexpr int kCardWidth = 53;  // an upright card; a lying one is 75 x 53
inline constexpr int kCardLength = 75;
inline constexpr int kCardStep = 28;  // from one card to the next; neighbours overlap by 25
inline constexpr int kRaise = 10;     // how far a selected card stands out of its hand
inline constexpr int kMargin = 5;     // between labels, strips, the play panel and the centre
inline constexpr int kStripLength = 12 * kCardStep + kCardWidth;  // 389
inline constexpr int kCentreWidth = 4 * kCardStep + kCardWidth;   // 165

}  // namespace quillmoor
