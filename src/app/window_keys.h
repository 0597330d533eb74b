// The window's keys, each line with what it does: the one list that the
// Keys section of How to Play is made from. quillmoor(6) and the README name
// the same keys, and a test holds them and the window's key handling to it.
#pragma once

#include <QKeyCombination>
#include <QString>
#include <vector>

namespace quillmoor::window_keys {

// Help > How to Play.
inline constexpr QKeyCombination kHowToPlay{Qt::Key_F1};
// Help > Hint, which the table takes as a key of its own.
inline constexpr QKeyCombination kHint{Qt::Key_H};

// One line of the list: keys that do one thing, or like things in one place.
struct Line {
  std::vector<QKeyCombination> keys;
  // Untranslated; what_it_does() gives the text shown, with the names of
  // the line's keys, in order, for %1, %2 and on.
  const char* does;
};

const std::vector<Line>& lines();

// A key as the README, the manual page and the Keys section write it: Qt's
// name for it, Escape in full.
QString key_name(QKeyCombination key);
// The line's keys, one after the other: "Tab, Shift+Tab"; the keys that
// open the menus as the language's menu titles have them.
QString key_names(const Line& line);
QString what_it_does(const Line& line);

}  // namespace quillmoor::window_keys
