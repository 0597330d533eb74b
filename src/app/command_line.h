// The window's command line: --help, --help-all and --version besides the
// options that QApplication takes for itself (-platform, -style, ...).
#pragma once

#include <QStringList>
#include <optional>

namespace quillmoor {

// Help and version are printed before any window exists, so they need no
// display: when an argument asks for one of them and no platform has been
// chosen, Qt is started on its offscreen platform. Without this, a text
// console without a display would abort at QApplication instead of
// answering. Called before QApplication is made.
void use_offscreen_for_help_and_version(int argc, char* argv[]);

// Reads the arguments left after QApplication took its own, program name
// first. --help, --help-all and --version print their text and end the
// program with status 0. Returns 2 after an error on stderr for an unknown
// option or any other argument, else nullopt: start the game.
std::optional<int> handle_command_line(const QStringList& arguments);

}  // namespace quillmoor
