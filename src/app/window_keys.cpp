/*
 * Holds the keys and their descriptions in one table and turns a line of it into text for display.
 * key_names lists the line's keys, first changing the menus' Alt keys to the letters the
 * translated titles mark, while what_it_does translates the description and writes key names into
 * it. The table keeps source texts and each call looks them up afresh, so the result follows the
 * translation installed at that moment.
 */
#include "app/window_keys.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace quillmoor::window_keys {

namespace {

// Must match the context in the QT_TRANSLATE_NOOP entries below, or the lookup in what_it_does
// finds nothing and gives the English.
constexpr char kContext[] = "WindowKeys";

// The menu bar's titles: each language chooses their mnemonics, and the keys
// that open the menus are written as that language has them (Alt+D for
// "&Datei").
struct MenuTitle {
  Qt::Key key;
  const char* title;
};
// The titles are the source texts of the lookup, ampersand included: one spelt otherwise than in
// the translation finds no entry, and the English letter stays.
constexpr MenuTitle kMenuTitles[] = {
    {Qt::Key_F, "&File"}, {Qt::Key_O, "&Options"}, {Qt::Key_H, "&Help"}};

// Alt+F becomes Alt+D where the title reads "&Datei"; a key with no modifier, or with more than
// Alt, comes back as it is.
QKeyCombination as_the_language_has_it(QKeyCombination key) {
  if (key.keyboardModifiers() != Qt::AltModifier) return key;
  for (const MenuTitle& menu : kMenuTitles) {
    if (key.key() != menu.key) continue;
    const QKeySequence mnemonic =
        QKeySequence::mnemonic(QCoreApplication::translate("quillmoor::TfrmMain", menu.title));
    // A translated title without an ampersand gives an empty sequence, which has no first key to
    // take.
    return mnemonic.isEmpty() ? key : mnemonic[0];
  }
  return key;
}

}  // namespace

// In the order of the manual page's KEYS section.
const std::vector<Line>& lines() {
  // The macro only marks a text for translation, so building the list once, on the first call,
  // fixes no language.
  static const std::vector<Line> listed = {
      {{Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab},
       QT_TRANSLATE_NOOP("WindowKeys",
                         "On the table: move between your hand and the enabled play buttons. On "
                         "the title screen: move between the enabled buttons.")},
      {{Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End},
       QT_TRANSLATE_NOOP("WindowKeys",
                         "In your hand: move the focus mark to the previous, next, first or last "
                         "card still in your hand.")},
      {{Qt::Key_Up, Qt::Key_Down},
       //: %1 and %2 are the names of the keys Up and Down.
       QT_TRANSLATE_NOOP("WindowKeys",
                         "On a button: %1 and the left arrow move the focus back, %2 and the "
                         "right arrow move it on.")},
      {{Qt::Key_Space},
       QT_TRANSLATE_NOOP("WindowKeys",
                         "In your hand: pick or unpick the marked card, as a click on it does. On "
                         "the title screen: press the focused button. It does not press the play "
                         "buttons, so a stray press cannot move the game on.")},
      {{Qt::Key_Enter, Qt::Key_Return},
       QT_TRANSLATE_NOOP("WindowKeys", "Press the focused button; in your hand, Play.")},
      {{Qt::Key_P},
       QT_TRANSLATE_NOOP("WindowKeys",
                         "Pass, when it is enabled; while you have control, a screen reader is "
                         "told why you cannot pass.")},
      {{Qt::Key_C}, QT_TRANSLATE_NOOP("WindowKeys", "Continue, when it is enabled.")},
      {{Qt::Key_Escape}, QT_TRANSLATE_NOOP("WindowKeys", "Unpick every picked card.")},
      {{kHint},
       QT_TRANSLATE_NOOP("WindowKeys", "Hint: on your turn, pick the cards the Expert would lay.")},
      {{Qt::Key_T},
       QT_TRANSLATE_NOOP("WindowKeys",
                         "Tell a screen reader the whole table: each seat's count, the set on the "
                         "table, who has passed since, who has control and whose turn it is.")},
      {{Qt::ALT | Qt::Key_F, Qt::ALT | Qt::Key_O, Qt::ALT | Qt::Key_H},
       QT_TRANSLATE_NOOP("WindowKeys", "Open the File, Options and Help menus.")},
      {{kHowToPlay},
       QT_TRANSLATE_NOOP("WindowKeys",
                         "Open this window, How to Play, from the title screen and from the "
                         "table.")},
      {{Qt::Key_F11},
       QT_TRANSLATE_NOOP("WindowKeys", "Switch full screen on or off, anywhere in the window.")},
  };
  return listed;
}

QString key_name(QKeyCombination key) {
  // Qt's name for this key is the short "Esc".
  if (key == QKeyCombination(Qt::Key_Escape))
    //: The Escape key, as the Keys section of How to Play names it.
    return QCoreApplication::translate("WindowKeys", "Escape");
  return QKeySequence(key).toString(QKeySequence::NativeText);
}

QString key_names(const Line& line) {
  QStringList names;
  for (const QKeyCombination key : line.keys) names.append(key_name(as_the_language_has_it(key)));
  //: Between the names of keys that do one thing, as in "Tab, Shift+Tab".
  return names.join(QCoreApplication::translate("WindowKeys", ", "));
}

QString what_it_does(const Line& line) {
  QString text = QCoreApplication::translate(kContext, line.does);
  // Each arg fills the lowest marker left: for Up and Down, the first pass puts Up for %1, the
  // second Down for %2. A text without markers is passed over, as arg would warn of a missing
  // place.
  if (text.contains(QLatin1String("%1")))
    for (const QKeyCombination key : line.keys) text = text.arg(key_name(key));
  return text;
}

}  // namespace quillmoor::window_keys
