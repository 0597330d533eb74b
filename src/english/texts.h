// The engine's English texts: the messages and the pieces of the status lines.
#pragma once

#include <string_view>

namespace quillmoor::texts {

// Fixed English text as views of string literals, which last as long as the program, so no view
// needs an owner. Many are fragments whose edge spaces and punctuation do the joining: trimming
// one would run words together.
inline constexpr std::string_view kErrorEncountered = "Error encountered!";
inline constexpr std::string_view kNotHighestCard = "You did not play your highest card";
inline constexpr std::string_view kCannotPass = "You cannot pass";
inline constexpr std::string_view kPlayer = "Player ";
inline constexpr std::string_view kWins = " wins.";

// The status lines.
inline constexpr std::string_view kHasControlAndPlayed = " has control and has played:";
inline constexpr std::string_view kHasPlayed = " has played:";
// Has no leading space, so it can open a sentence; " card" or " set of cards" fits directly after
// it.
inline constexpr std::string_view kThisWasTheLast = "This was the last";
inline constexpr std::string_view kSetOfCards = " set of cards";
inline constexpr std::string_view kCard = " card";
inline constexpr std::string_view kPlayedColon = " played:";
inline constexpr std::string_view kYourTurn = "It's your turn";
inline constexpr std::string_view kAndYouHaveControl = " and you have control";
// The leading stop closes a sentence already begun, as in "It's your turn. This was the last
// card".
inline constexpr std::string_view kSentenceThisWasTheLast = ". This was the last";
inline constexpr std::string_view kPassed = " passed";
inline constexpr std::string_view kPassSeparator = "; ";

}  // namespace quillmoor::texts
