#include "app/box_follower.h"

#include <QEvent>
#include <QWidget>

namespace quillmoor {

BoxFollower::BoxFollower(QWidget& box, QWidget& window, std::function<void()> follow)
    : QObject(&box), box_(box), follow_(std::move(follow)) {
  box.addActions(window.actions());
  window.installEventFilter(this);
}

// The window handles its own move or resize after its filters have seen it:
// the box follows once the table is zoomed and placed anew.
bool BoxFollower::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (box_.isVisible()) follow_();
          },
          Qt::QueuedConnection);
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quillmoor
