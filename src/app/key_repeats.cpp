#include "app/key_repeats.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyleHints>
#include <QWidget>

namespace quillmoor {

namespace {

// Fewer than one a second would be no repeat at all; the platform's rate is
// what the keyboard sends while a key is held.
quint64 repeat_interval_ms() {
  const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
  return rate > 0 ? static_cast<quint64>(1000 / rate) : 1000;
}

// Not any dialog: the text of How to Play scrolls on while an arrow is held.
bool in_message_box(const QObject* watched) {
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget != nullptr && qobject_cast<const QMessageBox*>(widget->window()) != nullptr;
}

// Keys that run a command of the table, or tell the whole table.
bool runs_command(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
         key == Qt::Key_P || key == Qt::Key_C || key == Qt::Key_H || key == Qt::Key_Escape ||
         key == Qt::Key_T;
}

}  // namespace

KeyRepeatFilter::KeyRepeatFilter(QObject* parent) : QObject(parent) {
  clock_.start();
}

// Some platforms give key events no time stamp (X through XTest, seen as
// 0); the filter's own clock, read as the event arrives, stands in for it.
// A release and the press of a repeat arrive together.
quint64 KeyRepeatFilter::stamp(const QKeyEvent* key) const {
  return key->timestamp() != 0 ? key->timestamp() : static_cast<quint64>(clock_.elapsed()) + 1;
}

bool KeyRepeatFilter::is_repeat(const QKeyEvent* press) const {
  if (press->isAutoRepeat()) return true;
  const auto released = released_.constFind(press->key());
  if (released == released_.constEnd()) return false;
  const quint64 pressed = stamp(press);
  return pressed >= *released && pressed - *released < repeat_interval_ms();
}

// A key event goes to the focused widget and then up its parents, through
// this filter each time; the judgement of a press depends only on the
// releases before it, so it is the same at every step.
bool KeyRepeatFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!key->isAutoRepeat()) released_.insert(key->key(), stamp(key));
  } else if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if ((runs_command(key->key()) || in_message_box(watched)) && is_repeat(key)) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quillmoor
