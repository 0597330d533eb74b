// Starts a program and reports how long it took until its first top-level
// window was mapped on the X display, the size of that window and the
// program's resident memory at that moment. Then it ends the program.
//
//   quillmoor-map-timer program [arguments...]
//   prints: map_ms=<milliseconds> rss_kb=<kilobytes> size=<width>x<height>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "resident_memory.h"

namespace {

constexpr auto kTimeout = std::chrono::seconds(30);

// Waits for the next X event until the deadline; false when time ran out.
bool next_event(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline) {
  while (XPending(display) == 0) {
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return false;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
    timeval wait{static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(ConnectionNumber(display), &fds);
    select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &wait);
  }
  XNextEvent(display, &event);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s program [arguments...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  // Top-level windows are children of the root: their mapping is reported
  // to whoever listens for the root's substructure.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }

  int result = 1;
  XEvent event;
  while (next_event(display, event, start + kTimeout)) {
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    const long rss = quillmoor::resident_kib(child);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, event.xmap.window, &attributes);
    std::printf("map_ms=%.1f rss_kb=%ld size=%dx%d\n", elapsed.count(), rss, attributes.width,
                attributes.height);
    result = 0;
    break;
  }
  if (result != 0) std::fprintf(stderr, "%s mapped no window within 30 s\n", argv[1]);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return result;
}
