// The window program from its command line to the window's close: shared by
// the installed program, which shuffles from the clock, and the test
// programs that run the same window on deals of their own.
#pragma once

#include "game/random_source.h"

namespace quillmoor {

// Whether the window opens with the player's settings file and keeps its
// choices and scores there, or opens with the defaults and keeps them only
// while it is open (a test program's window plays the same on every
// machine).
enum class SettingsFile { used, ignored };

// Reads the command line, makes the application and shows the window, whose
// deals come from `random`, until it closes; returns the exit status.
int run_window_program(int argc, char* argv[], RandomSource& random, SettingsFile settings_file);

}  // namespace quillmoor
