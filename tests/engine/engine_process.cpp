/*
 * Starts the engine executable as a child process and collects what it does, in three ways.
 * run_engine has a shell feed it a temporary file and returns the output as lines. EngineSession
 * holds a pipe in each direction so that ask and send_part can alternate, until finish, which the
 * destructor also calls, ends the talk. run_engine_streams sets up working or failing streams,
 * then watches output and standard error under one time limit. Each way waits for the child before
 * it reports an exit code.
 */
#include "engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace quillmoor::engine::testing {

EngineRun run_engine(const std::string& input) {
  char input_path[] = "/tmp/quillmoor-engine-input-XXXXXX";
  const int fd = mkstemp(input_path);
  if (fd < 0) throw std::runtime_error("cannot create the input file");
  // mkstemp serves here to reserve a unique name. The stream below opens the file again by that
  // name and closes it at the end of its statement, so the shell finds the input complete.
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
  // For "a\n\nb" this gives "a", "" and "b". The check after the loop adds an unterminated last
  // part, and adds nothing when the output is empty or ends in a newline.
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
    run.lines.push_back(output.substr(start, end - start));
  if (start < output.size()) run.lines.push_back(output.substr(start));
  return run;
}

EngineSession::EngineSession(SessionInput input) {
  int in[2];
  int out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("cannot create pipes");
  // The flag belongs to the pipe's open end, which the engine inherits.
  if (input == SessionInput::non_blocking && fcntl(in[0], F_SETFL, O_NONBLOCK) != 0)
    throw std::runtime_error("cannot make the engine's input non-blocking");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    // The copies on descriptors 0 and 1 are enough. With in[1] left open here, the engine would
    // hold a writer of its own input and could never see that input end.
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    execl(QUILLMOOR_ENGINE_EXE, QUILLMOOR_ENGINE_EXE, static_cast<char*>(nullptr));
    _exit(127);
  }
  // Once the parent's copy of out[1] is closed, a read from the engine reports the end of the
  // stream when the engine is gone.
  close(in[0]);
  close(out[1]);
  to_engine_ = in[1];
  from_engine_ = out[0];
}

EngineSession::~EngineSession() {
  finish();
}

int EngineSession::finish() {
  // A second call, such as the destructor's after an explicit finish, returns the remembered code
  // without closing or waiting again.
  if (pid_ < 0) return exit_code_;
  // Must come before the wait: the engine ends when its input does, so waiting first could block
  // for good.
  close(to_engine_);
  close(from_engine_);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return exit_code_;
}

void EngineSession::send_part(const std::string& part) {
  if (write(to_engine_, part.data(), part.size()) != static_cast<ssize_t>(part.size()))
    throw std::runtime_error("cannot write to the engine");
}

std::string EngineSession::ask(const std::string& line) {
  const std::string sent = line + "\n";
  if (write(to_engine_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return "";
  std::size_t end;
  // A read may bring part of a line or more than one, so pending_ keeps bytes between calls: from
  // "x\ny" the reply is "x", and "y" stays for the next ask.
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

namespace {

// The descriptor the engine reads: a file of `input`, or a stream that
// cannot be read; -1 for a closed one.
int input_descriptor(EngineInput in, const std::string& input) {
  switch (in) {
    case EngineInput::closed:
      return -1;
    case EngineInput::directory:
      return open("/", O_RDONLY | O_DIRECTORY);
    case EngineInput::write_only:
      return open("/dev/null", O_WRONLY);
    case EngineInput::lines:
      break;
  }
  char path[] = "/tmp/quillmoor-engine-input-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("cannot create the input file");
  std::ofstream(path, std::ios::binary) << input;
  std::remove(path);  // the open descriptor keeps the file while it is read
  return fd;
}

}  // namespace

StreamRun run_engine_streams(EngineInput in, EngineOutput out, const std::string& input) {
  const int input_fd = input_descriptor(in, input);
  int out_pipe[2];
  int err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) throw std::runtime_error("cannot create pipes");
  const int full = out == EngineOutput::full ? open("/dev/full", O_WRONLY) : -1;
  const bool reader_gone =
      out == EngineOutput::reader_gone || out == EngineOutput::reader_gone_sigpipe_ignored;
  // Closed before the fork, so that neither process holds a read end and the engine's writes find
  // no reader.
  if (reader_gone) close(out_pipe[0]);

  const pid_t pid = fork();
  if (pid == 0) {
    // A descriptor that already is 0 stays as it is; closing it after a dup2 onto itself would
    // leave the engine without input.
    if (input_fd > STDIN_FILENO) {
      dup2(input_fd, STDIN_FILENO);
      close(input_fd);
    } else if (input_fd < 0) {
      close(STDIN_FILENO);
    }
    dup2(full >= 0 ? full : out_pipe[1], STDOUT_FILENO);
    dup2(err_pipe[1], STDERR_FILENO);
    if (!reader_gone) close(out_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[0]);
    close(err_pipe[1]);
    if (full >= 0) close(full);
    // An ignored signal stays ignored across exec; a default one is reset.
    signal(SIGPIPE, out == EngineOutput::reader_gone_sigpipe_ignored ? SIG_IGN : SIG_DFL);
    execl(QUILLMOOR_ENGINE_EXE, QUILLMOOR_ENGINE_EXE, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (input_fd >= 0) close(input_fd);
  if (full >= 0) close(full);
  close(out_pipe[1]);
  close(err_pipe[1]);

  StreamRun run;
  constexpr std::size_t kMostOutput = 1 << 20;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Both streams are polled together, so the engine cannot stall on one full pipe while only the
  // other is being read.
  std::vector<pollfd> open_ends = {{err_pipe[0], POLLIN, 0}};
  if (!reader_gone) open_ends.push_back({out_pipe[0], POLLIN, 0});
  while (!open_ends.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || run.out_bytes > kMostOutput) {
      run.stopped = true;
      kill(pid, SIGKILL);
      break;
    }
    if (poll(open_ends.data(), open_ends.size(), static_cast<int>(left.count())) <= 0) continue;
    for (auto end = open_ends.begin(); end != open_ends.end();) {
      if (end->revents == 0) {
        ++end;
        continue;
      }
      std::array<char, 4096> buffer;
      const ssize_t n = read(end->fd, buffer.data(), buffer.size());
      // A pipe whose writer has gone also sets revents; read then returns 0 and the end leaves the
      // list, which finishes the outer loop once it is empty.
      if (n <= 0) {
        close(end->fd);
        end = open_ends.erase(end);
        continue;
      }
      if (end->fd == err_pipe[0])
        run.err.append(buffer.data(), static_cast<std::size_t>(n));
      else
        run.out_bytes += static_cast<std::size_t>(n);
      ++end;
    }
  }
  for (const pollfd& end : open_ends) close(end.fd);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return run;
}

}  // namespace quillmoor::engine::testing
