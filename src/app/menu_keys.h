// Alt and a letter open a menu even when the press of Alt comes late. Under
// a screen reader every key press goes to the reader before the window takes
// it, but the shortcut of Alt+O is matched at once: when the reader is slow
// to hand a press back (just after a command has told it much), the press of
// Alt arrives after the menu has opened, and a menu closes on Alt. This
// filter, installed on the application, drops that late press; a press of
// Alt after its keys were let go still closes the menu.
#pragma once

#include <QObject>

namespace quillmoor {

class LateAltFilter : public QObject {
  Q_OBJECT
 public:
  explicit LateAltFilter(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A press of Alt has arrived since its last release.
  bool alt_pressed_ = false;
  // A menu's Alt shortcut has run before the press of its Alt arrived.
  bool press_is_late_ = false;
};

}  // namespace quillmoor
