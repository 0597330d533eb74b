// The Expert's legal moves: every set of the seat's hand that the rule check
// of the person's Play accepts, and the pass where the person's Pass is
// allowed, judged from what the seat can see.
#pragma once

#include <array>

#include "expert.h"
#include "expert_knowledge.h"

namespace quillmoor {

// The sets of one to five of thirteen cards, and the pass.
inline constexpr int kMostExpertMoves = 13 + 78 + 286 + 715 + 1287 + 1;

struct ExpertMoves {
  std::array<ExpertMove, kMostExpertMoves> moves{};
  int count = 0;
};

// The pass first, where allowed, then the sets by size and, within a size,
// in the order of their cards' codes. The pass is left out when the next seat
// has one card and the seat's highest card beats the single on the table: the
// person's Pass is then refused if it also beats that seat's last card, which
// the seat cannot see, so the Expert never asks.
void legal_moves(const SeatKnowledge& knowledge, ExpertMoves& out);

}  // namespace quillmoor
