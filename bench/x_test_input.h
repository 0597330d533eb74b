// Pointer clicks and key presses sent through the X server's XTEST extension,
// as xdotool sends them: the program under test receives them from the server
// like a person's input.
#pragma once

#include <QPoint>
#include <string>

using Display = struct _XDisplay;

namespace quillmoor {

class XTestInput {
 public:
  // Opens its own connection to the display named by DISPLAY.
  XTestInput();
  ~XTestInput();
  XTestInput(const XTestInput&) = delete;
  XTestInput& operator=(const XTestInput&) = delete;

  // Empty when the display and its XTEST extension are usable, else why not.
  const std::string& error() const { return error_; }
  // A press and a release of the left button at a point of the screen.
  void click_at(QPoint screen_point);
  void press_return();

 private:
  Display* display_ = nullptr;
  std::string error_;
};

}  // namespace quillmoor
