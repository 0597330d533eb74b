#include "engine_process.h"

#include <poll.h>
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

EngineSession::EngineSession() {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("cannot create pipes");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    execl(QUILLMOOR_ENGINE_EXE, QUILLMOOR_ENGINE_EXE, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  to_engine_ = in[1];
  from_engine_ = out[0];
}

EngineSession::~EngineSession() {
  close(to_engine_);
  close(from_engine_);
  waitpid(pid_, nullptr, 0);
}

std::string EngineSession::ask(const std::string& line) {
  const std::string sent = line + "\n";
  if (write(to_engine_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return "";
  std::size_t end;
  while ((end = pending_.find('\n')) == std::string::npos) {
    pollfd ready{from_engine_, POLLIN, 0};
    if (poll(&ready, 1, 10'000) <= 0) return "";
    std::array<char, 4096> buffer;
    const ssize_t n = read(from_engine_, buffer.data(), buffer.size());
    if (n <= 0) return "";
    pending_.append(buffer.data(), static_cast<std::size_t>(n));
  }
  std::string reply = pending_.substr(0, end);
  pending_.erase(0, end + 1);
  return reply;
}

}  // namespace quillmoor::engine::testing
