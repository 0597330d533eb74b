#include <iostream>

#include "engine.h"

int main() {
  std::ios::sync_with_stdio(false);
  quillmoor::engine::serve(std::cin, std::cout);
  return 0;
}
