// quillmoor-engine's command line. The engine takes its work on standard
// input, so the only arguments are --help and --version.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace quillmoor::engine {

// Reads the arguments after the program name. Returns nullopt when there are
// none and the engine is to serve requests; otherwise writes the help, the
// version (on `out`) or an error (on `err`) and returns the exit status:
// 0 for --help and --version, 2 for anything else.
std::optional<int> handle_command_line(std::span<const std::string_view> arguments,
                                       std::ostream& out, std::ostream& err);

}  // namespace quillmoor::engine
