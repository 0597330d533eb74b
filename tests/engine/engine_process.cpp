#include "engine_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace quillmoor::engine::testing {

EngineRun run_engine(const std::string& input) {
  char input_path[] = "/tmp/quillmoor-engine-input-XXXXXX";
  const int fd = mkstemp(input_path);
  if (fd < 0) throw std::runtime_error("cannot create the input file");
  close(fd);
  std::ofstream(input_path, std::ios::binary) << input;

  const std::string command = std::string("'") + QUILLMOOR_ENGINE_EXE + "' < '" + input_path + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot start " + command);
  std::string output;
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    output.append(buffer.data(), n);
  const int status = pclose(pipe);
  std::remove(input_path);

  EngineRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::size_t start = 0;
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
    run.lines.push_back(output.substr(start, end - start));
  if (start < output.size()) run.lines.push_back(output.substr(start));
  return run;
}

}  // namespace quillmoor::engine::testing
