// What one request line may hold. Each bound is far above what a real request
// needs and keeps the time and memory of one line small, whatever it holds.
#pragma once

#include <cstddef>
#include <iosfwd>

namespace quillmoor::engine {

// Bytes of one line, not counting its line end; the longest real request, a
// position with its cards, is under 2 KiB.
inline constexpr std::size_t kLongestLine = 64 * 1024;

// Arrays and objects inside one another: a request with a position needs 4
// (the request, the position, its hands, one hand).
inline constexpr int kDeepestNesting = 6;

// Members of one object: the position, the largest, has 10. With duplicate
// keys refused too, looking a key up stays a scan of a few entries.
inline constexpr std::size_t kMostMembers = 16;

// Bytes of the text of a request an error quotes: a value as the line writes
// it, or a text of the request written as a JSON string.
inline constexpr std::size_t kLongestExcerpt = 40;

// Bytes of an error reply line, not counting its newline. Every error text is
// made of fixed words, numbers and at most a few excerpts, far below this.
inline constexpr std::size_t kLongestErrorReply = 512;

// Bytes of any reply line, not counting its newline: the longest, a computer
// turn's analysis with its position and what the table shows, is under 3 KiB.
inline constexpr std::size_t kLongestReply = 8 * 1024;

// The bounds a caller may lower, such as a fuzzer that must stay fast, and
// where a long request may show its progress.
struct RequestLimits {
  int most_selfplay_games = 100'000'000;
  // A terminal for the progress of a long self-play, or none.
  std::ostream* progress = nullptr;
};

}  // namespace quillmoor::engine
