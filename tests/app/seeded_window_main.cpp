// The window as installed, but dealt from a fixed seed: the Orca check plays
// a known game in it. A program for tests only; it is not installed.
#include "app/window_program.h"
#include "game/random_source.h"
#include "seeded_window.h"

int main(int argc, char* argv[]) {
  quillmoor::SeededRandom random(quillmoor::testing::kSeededWindowSeed);
  return quillmoor::run_window_program(argc, argv, random, quillmoor::SettingsFile::ignored);
}
