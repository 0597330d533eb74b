// The engine's English words of the game's boxes and of its refusals.
#pragma once

#include <string>

#include "game/notice.h"

namespace quillmoor {

// "Error encountered!", "You cannot pass", "Player 2 wins."
std::string notice_words(const Notice& notice);
// "No card is picked"; empty for no refusal.
std::string refusal_words(const Refusal& refusal);

}  // namespace quillmoor
