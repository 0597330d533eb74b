// The text of How to Play: the rules, the keys and the menus, in sections
// under headings. Each paragraph is translated whole; the names of keys in
// it come from the window's keys, the Keys section from their list.
#pragma once

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>
#include <vector>

namespace quillmoor {

struct HelpBlock {
  int heading = 0;  // 1 for the title, 2 for a section's heading, 0 for a paragraph
  // A line of the Keys or the Menus section leads with what it tells of:
  // the keys, or the menu and its item.
  QString term;
  QString text;

  // The block as one line of text: "P: Pass, when it is enabled; ...".
  QString line() const;
};

// A line of the Menus section: the menu and the item it tells of, as their
// captions read without the accelerator's ampersand and the state after a
// colon ("Cheat Mode: Off" is the item "Cheat Mode").
struct MenuLine {
  const char* menu;
  const char* item;
  QKeyCombination key;  // Qt::Key_unknown when the item has no key
  const char* does;
};

class HowToPlayText {
  Q_DECLARE_TR_FUNCTIONS(HowToPlay)

 public:
  static std::vector<HelpBlock> blocks();
  static const std::vector<MenuLine>& menu_lines();
  // The term of a line of the Menus section: "Help > Hint (H)".
  static QString menu_term(const MenuLine& line);
};

}  // namespace quillmoor
