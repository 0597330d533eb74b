// A box open over the table keeps in step with the table's window: the
// window's own keys (those of the actions it holds itself, as F11 for full
// screen) work in the box too, and once the window has been moved, resized,
// maximised or made full screen, the box is zoomed and placed anew.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace quillmoor {

class BoxFollower : public QObject {
 public:
  // A child of the box, gone with it. `follow` runs after each such change
  // of the window, while the box is shown.
  BoxFollower(QWidget& box, QWidget& window, std::function<void()> follow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& box_;
  std::function<void()> follow_;
};

}  // namespace quillmoor
