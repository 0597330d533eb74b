// The real program with a terminal for standard error: a long self-play run
// shows its progress line there, and SIGINT (Ctrl-C typed on the terminal)
// or SIGTERM erases it before it ends the program by that signal.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <string>

namespace quillmoor::engine::testing {
namespace {

constexpr std::string_view kEraseLine = "\r\x1b[K";
constexpr std::string_view kProgressEnd = " (Ctrl-C stops it)";

struct TerminalRun {
  bool progress_shown = false;
  std::string terminal;  // all the terminal showed
  int signal = 0;        // the signal that ended the program, if one did
  std::size_t out_bytes = 0;
};

// Reads what the terminal shows until `done` says so, the program has closed
// it, or ten seconds have passed.
template <typename Done>
void read_terminal(int terminal, std::string& shown, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done(shown)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{terminal, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return;
    std::array<char, 4096> buffer;
    const ssize_t n = read(terminal, buffer.data(), buffer.size());
    if (n <= 0) return;  // EIO once the program is gone
    shown.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

// Starts a self-play run far too long to end, with its standard error on a
// pseudo-terminal whose foreground the program is, and calls `stop` once the
// progress line shows.
template <typename Stop>
TerminalRun stop_selfplay(Stop stop) {
  int request[2];
  int reply[2];
  if (pipe(request) != 0 || pipe(reply) != 0) throw std::runtime_error("cannot create pipes");
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (pid < 0) throw std::runtime_error("cannot open a pseudo-terminal");
  if (pid == 0) {
    dup2(request[0], STDIN_FILENO);
    dup2(reply[1], STDOUT_FILENO);
    for (const int fd : {request[0], request[1], reply[0], reply[1]}) close(fd);
    execl(QUILLMOOR_ENGINE_EXE, QUILLMOOR_ENGINE_EXE, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(request[0]);
  close(reply[1]);
  const std::string line = R"({"op": "selfplay", "games": 100000000, "seed": 1, "threads": 2})"
                           "\n";
  if (write(request[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    throw std::runtime_error("cannot send the request");

  TerminalRun run;
  read_terminal(terminal, run.terminal, [](const std::string& shown) {
    return shown.find(kProgressEnd) != std::string::npos;
  });
  run.progress_shown = run.terminal.find(kProgressEnd) != std::string::npos;
  if (run.progress_shown)
    stop(pid, terminal);
  else
    kill(pid, SIGKILL);
  read_terminal(terminal, run.terminal, [](const std::string&) { return false; });

  int status = 0;
  waitpid(pid, &status, 0);
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  std::array<char, 4096> buffer;
  for (ssize_t n; (n = read(reply[0], buffer.data(), buffer.size())) > 0;)
    run.out_bytes += static_cast<std::size_t>(n);
  for (const int fd : {terminal, request[1], reply[0]}) close(fd);
  return run;
}

TEST(EngineTerminal, AStopSignalErasesTheProgressLineAndEndsTheProgramByIt) {
  const struct {
    const char* what;
    int signal;
    void (*stop)(pid_t pid, int terminal);
  } cases[] = {
      {"Ctrl-C typed on the terminal", SIGINT,
       [](pid_t, int terminal) { ASSERT_EQ(write(terminal, "\x03", 1), 1); }},
      {"SIGTERM", SIGTERM, [](pid_t pid, int) { kill(pid, SIGTERM); }},
  };
  for (const auto& c : cases) {
    const TerminalRun run = stop_selfplay(c.stop);
    ASSERT_TRUE(run.progress_shown) << c.what << ": the terminal showed: " << run.terminal;
    EXPECT_EQ(run.signal, c.signal) << c.what;
    // The last thing the terminal got erases the line, whatever came before.
    const std::string tail =
        run.terminal.substr(run.terminal.size() - std::min<std::size_t>(run.terminal.size(), 40));
    EXPECT_TRUE(run.terminal.ends_with(kEraseLine))
        << c.what << ": the terminal ends with " << ::testing::PrintToString(tail);
    EXPECT_EQ(run.out_bytes, 0u) << c.what << ": a stopped run has no reply";
  }
}

}  // namespace
}  // namespace quillmoor::engine::testing
