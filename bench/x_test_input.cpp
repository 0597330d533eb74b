/*
 * Sends synthetic pointer and key events over one X connection, held from construction to
 * destruction. Both senders need that connection, so error() must be empty before either is
 * called.
 */
#include "x_test_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quillmoor {

XTestInput::XTestInput() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) {
    error_ = "cannot open the X display (is DISPLAY set?)";
    return;
  }
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor))
    error_ = "the X server has no XTEST extension";
}

XTestInput::~XTestInput() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

void XTestInput::click_at(QPoint screen_point) {
  // The move goes first because the button events carry no position; -1 means the screen the
  // pointer is on.
  XTestFakeMotionEvent(display_, -1, screen_point.x(), screen_point.y(), CurrentTime);
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  // Xlib buffers requests, so without the flush the click could wait in this process.
  XFlush(display_);
}

void XTestInput::press_return() {
  const KeyCode key = XKeysymToKeycode(display_, XK_Return);
  XTestFakeKeyEvent(display_, key, True, CurrentTime);
  XTestFakeKeyEvent(display_, key, False, CurrentTime);
  XFlush(display_);
}

}  // namespace quillmoor
