// Making the application without Qt's abort when it finds no display: with
// no platform plugin it can start (no DISPLAY or WAYLAND_DISPLAY set, or a
// display it cannot reach), Qt gives a fatal error, with advice to reinstall
// the program, and aborts.
#pragma once

#include <QApplication>
#include <memory>

namespace quillmoor {

// The exit status when no display can be opened.
inline constexpr int kNoDisplayStatus = 1;

// Makes the application. Qt's messages while it starts are held back: when
// the start fails, the program ends with one line on stderr instead, and
// kNoDisplayStatus; when it succeeds, they are shown as Qt would have.
std::unique_ptr<QApplication> make_application(int& argc, char* argv[]);

}  // namespace quillmoor
