/*
 * Scans the /proc status text for the VmRSS line; an unopened file yields no lines, hence -1.
 */
#include "resident_memory.h"

#include <fstream>
#include <string>

namespace quillmoor {

long resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace quillmoor
