/*
 * Settles the program's arguments before any request is served. No arguments means carry on;
 * otherwise one pass looks for anything unknown, and only when that finds nothing is the help or
 * version written.
 */
#include "command_line.h"

#include <algorithm>
#include <string>

namespace quillmoor::engine {

namespace {

constexpr std::string_view kProgram = "quillmoor-engine";
constexpr int kUsageError = 2;

constexpr std::string_view kHelp =
    "Usage: quillmoor-engine [--help | --version]\n"
    "Plays Quillmoor through JSON lines: reads one request per line on standard\n"
    "input and writes one reply per line on standard output, until the end of\n"
    "the input. The requests and their replies are described in\n"
    "quillmoor-engine(6).\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and exit.\n"
    "  -v, --version  Show the version and exit.\n";

bool is_help(std::string_view argument) {
  return argument == "-h" || argument == "--help";
}
bool is_version(std::string_view argument) {
  return argument == "-v" || argument == "--version";
}

}  // namespace

std::optional<int> handle_command_line(std::span<const std::string_view> arguments,
                                       std::ostream& out, std::ostream& err) {
  if (arguments.empty()) return std::nullopt;
  // Every argument is checked before any is acted on, so a mistyped option
  // is reported even after a good one.
  for (const std::string_view argument : arguments) {
    if (is_help(argument) || is_version(argument)) continue;
    // "-x" is called an unknown option, while a lone "-" or an empty argument is an unexpected
    // argument. The size test comes first because front() needs a character to read.
    const bool looks_like_option = argument.size() > 1 && argument.front() == '-';
    err << kProgram << ": " << (looks_like_option ? "unknown option" : "unexpected argument")
        << " '" << argument << "'\n"
        << "Try '" << kProgram << " --help' for more information.\n";
    return kUsageError;
  }
  // Only help and version arguments are left by now. Help wins whatever the order, so "-v -h"
  // prints the help alone.
  if (std::ranges::any_of(arguments, is_help))
    out << kHelp;
  else
    out << kProgram << ' ' << QUILLMOOR_VERSION << '\n';
  return 0;
}

}  // namespace quillmoor::engine
