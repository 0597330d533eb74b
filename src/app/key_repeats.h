// One physical press, one command. A key held down comes back as repeated
// presses; under X they can arrive as release and press pairs that share a
// time stamp and are not always marked as repeats. This filter, installed on
// the application, drops every such press of a command key, and of any key
// in a message box, so that a held Enter neither runs a command twice nor
// closes the message box that its first press opened.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QKeyEvent;

namespace quillmoor {

class KeyRepeatFilter : public QObject {
  Q_OBJECT
 public:
  explicit KeyRepeatFilter(QObject* parent);

  // A press that is a repeat of its key: marked so, or given with the time
  // stamp of that key's last release or within the keyboard's repeat
  // interval after it.
  bool is_repeat(const QKeyEvent* press) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  quint64 stamp(const QKeyEvent* key) const;

  QElapsedTimer clock_;
  // The time stamp of each key's last release, by key code.
  QHash<int, quint64> released_;
};

}  // namespace quillmoor
