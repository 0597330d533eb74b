// The window program from its command line to the window's close: shared by
// the installed program, which shuffles from the clock, and the test
// programs that run the same window on deals of their own.
#pragma once

#include "game/random_source.h"

namespace quillmoor {

// Reads the command line, makes the application and shows the window, whose
// deals come from `random`, until it closes; returns the exit status.
int run_window_program(int argc, char* argv[], RandomSource& random);

}  // namespace quillmoor
