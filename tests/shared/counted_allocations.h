// Every operator new of a test program counted: a program that links this
// library replaces the global allocation functions, so a test can show that
// a stretch of code allocates nothing.
#pragma once

namespace quillmoor::testing {

// The allocations made through operator new since the program started.
long allocations_made();

}  // namespace quillmoor::testing
