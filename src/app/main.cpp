#include "app/window_program.h"
#include "game/random_source.h"

int main(int argc, char* argv[]) {
  quillmoor::ClockRandom random;
  return quillmoor::run_window_program(argc, argv, random, quillmoor::SettingsFile::used);
}
