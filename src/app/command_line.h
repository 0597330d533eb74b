// The window's command line: --help, --help-all and --version besides the
// options that QApplication takes for itself (-platform, -style, ...).
#pragma once

#include <QStringList>
#include <optional>

namespace quillmoor {

// Reads the whole command line, program name first, before QApplication
// opens a display, taking Qt's own options with their values as Qt will.
// Returns 2 after an error on stderr for an unknown option or any other
// argument, so that a wrong command line is answered alike with or without
// a display; else nullopt.
std::optional<int> reject_bad_command_line(const QStringList& arguments);

// Help and version are printed before any window exists, so they need no
// display: when an argument asks for one of them and no platform has been
// chosen, Qt is started on its offscreen platform. Called before
// QApplication is made.
void use_offscreen_for_help_and_version(int argc, char* argv[]);

// Reads the arguments left after QApplication took its own, program name
// first. --help, --help-all and --version print their text and end the
// program with status 0. Returns 2 after an error on stderr for an unknown
// option or any other argument, else nullopt: start the game.
std::optional<int> handle_command_line(const QStringList& arguments);

}  // namespace quillmoor
