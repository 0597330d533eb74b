// The window's keys are listed once: every key on the list does something in
// the real window, every key the window takes is on the list, and the manual
// page and the README name the same keys.
#include "app/window_keys.h"

#include <QtTest/qtestspontaneevent.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSet>
#include <functional>

#include "app/how_to_play.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

using window_keys::key_name;

QSet<QString> listed_names() {
  QSet<QString> names;
  for (const window_keys::Line& line : window_keys::lines())
    for (const QKeyCombination key : line.keys) names.insert(key_name(key));
  return names;
}

QString joined(QSet<QString> names) {
  QStringList sorted(names.begin(), names.end());
  sorted.sort();
  return sorted.join(QStringLiteral(" "));
}

// Every key a keyboard sends without a modifier of its own: the printable
// keys (letters as Qt codes them, upper case), the editing and moving keys
// and the function keys.
std::vector<Qt::Key> every_key() {
  std::vector<Qt::Key> keys;
  for (int k = Qt::Key_Space; k <= Qt::Key_QuoteLeft; ++k) keys.push_back(Qt::Key(k));
  for (int k = Qt::Key_BraceLeft; k <= Qt::Key_AsciiTilde; ++k) keys.push_back(Qt::Key(k));
  for (int k = Qt::Key_Escape; k <= Qt::Key_PageDown; ++k) keys.push_back(Qt::Key(k));
  for (int k = Qt::Key_F1; k <= Qt::Key_F35; ++k) keys.push_back(Qt::Key(k));
  keys.push_back(Qt::Key_Menu);
  keys.push_back(Qt::Key_Help);
  return keys;
}

constexpr std::array<Qt::KeyboardModifiers, 4> kModifiers = {Qt::NoModifier, Qt::ShiftModifier,
                                                             Qt::ControlModifier, Qt::AltModifier};

// A press as the list names it: Qt gives Shift+Tab as Backtab.
QKeyCombination as_listed(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Backtab) return Qt::SHIFT | Qt::Key_Tab;
  return QKeyCombination(modifiers, key);
}

// The list names keys: a key taken with a modifier counts as the listed key
// (P and Shift+P both pass, and Qt's buttons move the focus on an arrow with
// any modifier), and Shift+Tab or Alt+F are listed as keys of their own.
bool listed(const QSet<QString>& names, QKeyCombination key) {
  return names.contains(key_name(key)) || names.contains(key_name(QKeyCombination(key.key())));
}

class WindowKeysTest : public WindowTest {
 protected:
  // What a key can change in the window: where the focus is, the game, the
  // boxes asked for, what a reader was told, the window's state, an open
  // menu and an open window over the table.
  struct Seen {
    QWidget* focus;
    GameMode mode;
    Seat cur_player;
    int pile_count;
    int pass_count;
    std::array<bool, kSlots + 1> picks;
    bool cheat_mode;
    std::size_t boxes;
    QString notice;
    Qt::WindowStates window_state;
    QWidget* popup;
    bool how_to_play;
    bool operator==(const Seen&) const = default;
  };
  Seen seen() const {
    Seen now{focused(),
             state().game_mode,
             state().cur_player,
             state().pile_count,
             state().pass_count,
             {},
             state().cheat_mode,
             dialogs.messages.size() + dialogs.questions.size(),
             notice(),
             window->windowState(),
             QApplication::activePopupWidget(),
             false};
    for (int j = 1; j <= kSlots; ++j) now.picks[j] = state().players[kHumanSeat].cards[j].selected;
    for (const HowToPlayDialog* help : window->findChildren<HowToPlayDialog*>())
      now.how_to_play = now.how_to_play || help->isVisible();
    return now;
  }
  QString notice() const {
    QObject* told = window->findChild<QObject*>("table_notice");
    return QAccessible::queryAccessibleInterface(told)->text(QAccessible::Name);
  }

  // A press and its release to the control with the focus, a fresh press;
  // true when the window took it.
  bool press_taken(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    key_clock += kKeyPause;
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = window.get();
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    down.setTimestamp(key_clock);
    QSpontaneKeyEvent::setSpontaneous(&down);
    QApplication::sendEvent(target, &down);
    target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get();
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    up.setTimestamp(key_clock + kKeyHeld);
    QSpontaneKeyEvent::setSpontaneous(&up);
    QApplication::sendEvent(target, &up);
    QCoreApplication::processEvents();
    return down.isAccepted();
  }

  struct Found {
    QSet<QString> acting;                // keys that changed what the window shows
    std::vector<QKeyCombination> taken;  // keys the window took or acted on
  };
  // Every key with every modifier, each from the place that `set_up`
  // makes, made anew after a key that changed it.
  Found probe(const std::function<void()>& set_up) {
    Found found;
    set_up();
    for (const Qt::Key key : every_key())
      for (const Qt::KeyboardModifiers modifiers : kModifiers) {
        const Seen before = seen();
        const bool taken = press_taken(key, modifiers);
        const bool changed = !(seen() == before);
        if (changed) found.acting.insert(key_name(as_listed(key, modifiers)));
        if (taken || changed) found.taken.push_back(as_listed(key, modifiers));
        if (changed) {
          if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
          set_up();
        }
      }
    return found;
  }

  // The human to move, no control, Pass enabled, one card picked.
  void humans_turn() {
    start_at_humans_turn_after_a_single();
    click_card(slot_of(kHumanSeat, "9/4"));
    ASSERT_TRUE(state().players[kHumanSeat].cards[slot_of(kHumanSeat, "9/4")].selected);
  }
};

// Listed keys that act in no place probed, and keys taken that are not
// listed, by place.
TEST_F(WindowKeysTest, EveryListedKeyActsAndEveryKeyTakenIsListed) {
  const QSet<QString> names = listed_names();
  QSet<QString> acting;
  const std::vector<std::pair<const char*, std::function<void()>>> places = {
      {"the title screen, on Start Play", [&] { open_window(); }},
      {"the title screen, on the help button",
       [&] {
         open_window();
         button("butHelp")->setFocus();
       }},
      {"a card of the hand, one picked",
       [&] {
         humans_turn();
         card(kHumanSeat, slot_of(kHumanSeat, "9/4"))->setFocus();
       }},
      {"Play",
       [&] {
         humans_turn();
         button("butPlay")->setFocus();
       }},
      {"Continue, on a computer seat's turn",
       [&] {
         start_game_opened_by(kHumanSeat);
         load({.held = {"4/1 6/1", "4/2 6/2", "4/3 6/3", "5/4 9/4 12/4"},
               .table = "3/3",
               .table_kind = single,
               .laid_by = 3,
               .cur_player = 3});
         button("butCont")->setFocus();
       }},
  };
  for (const auto& [place, set_up] : places) {
    const Found found = probe(set_up);
    acting.unite(found.acting);
    for (const QKeyCombination key : found.taken)
      EXPECT_TRUE(listed(names, key))
          << key_name(key).toStdString() << " is taken on " << place << " but not listed";
  }
  EXPECT_EQ(joined(names - acting).toStdString(), "") << "listed keys that did nothing anywhere";
}

QString read_file(const char* path) {
  QFile file(QString::fromUtf8(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path;
  return QString::fromUtf8(file.readAll());
}

// The words of a roff request line after its macro: quoted strings whole.
QStringList roff_words(const QString& line) {
  QStringList words;
  static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
  for (const QRegularExpressionMatch& m : word.globalMatch(line))
    words.append(m.hasCaptured(1) ? m.captured(1) : m.captured(2));
  return words;
}

// The keys that head the paragraphs of the KEYS section: the bold words of
// the tag line after each .TP (.B writes them all bold; .BR alternates bold
// and roman, starting bold).
QSet<QString> manual_page_keys(const QString& page) {
  const qsizetype start = page.indexOf(QLatin1String("\n.SH KEYS\n"));
  EXPECT_GE(start, 0) << "no KEYS section";
  const qsizetype end = page.indexOf(QLatin1String("\n.SH "), start + 1);
  const QStringList lines = page.mid(start, end - start).split(QLatin1Char('\n'));
  QSet<QString> keys;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != QLatin1String(".TP")) continue;
    QStringList words = roff_words(lines[i + 1]);
    const QString macro = words.takeFirst();
    EXPECT_TRUE(macro == ".B" || macro == ".BR") << lines[i + 1].toStdString();
    for (qsizetype w = 0; w < words.size(); ++w)
      if (macro == ".B" || w % 2 == 0) keys.insert(words[w]);
  }
  return keys;
}

// The keys of the README's table of keys: its second column, the keys of a
// row separated by commas.
QSet<QString> readme_keys(const QString& readme) {
  const qsizetype start = readme.indexOf(QLatin1String("\n### Keys\n"));
  EXPECT_GE(start, 0) << "no Keys section";
  const qsizetype end = readme.indexOf(QLatin1String("\n#"), start + 1);
  QSet<QString> keys;
  for (const QString& row : readme.mid(start, end - start).split(QLatin1Char('\n'))) {
    const QStringList cells = row.split(QLatin1Char('|'));
    if (!row.startsWith(QLatin1Char('|')) || cells.size() < 4) continue;
    const QString column = cells[2].trimmed();
    if (column == QLatin1String("key") || column.startsWith(QLatin1String("---"))) continue;
    for (const QString& key : column.split(QLatin1Char(','))) keys.insert(key.trimmed());
  }
  return keys;
}

TEST(WindowKeysListTest, TheManualPageAndTheReadmeNameTheListedKeys) {
  const QSet<QString> names = listed_names();
  ASSERT_TRUE(names.contains(QStringLiteral("F1")));
  const QSet<QString> manual = manual_page_keys(read_file(QUILLMOOR_MANUAL_PAGE));
  EXPECT_EQ(joined(manual - names).toStdString(), "") << "in quillmoor(6), not listed";
  EXPECT_EQ(joined(names - manual).toStdString(), "") << "listed, not in quillmoor(6)";
  const QSet<QString> readme = readme_keys(read_file(QUILLMOOR_README));
  EXPECT_EQ(joined(readme - names).toStdString(), "") << "in the README, not listed";
  EXPECT_EQ(joined(names - readme).toStdString(), "") << "listed, not in the README";
}

// The roff and the table as the two documents write them.
TEST(WindowKeysListTest, TheDocumentsAreReadAsWritten) {
  EXPECT_EQ(
      manual_page_keys("\n.SH KEYS\n.TP\n.BR Tab \", \" Shift+Tab\nOn the table.\n.TP\n.B F11\n"
                       "Full screen,\n.B F11\nagain.\n.SH MENUS\n.TP\n.B File\n"),
      (QSet<QString>{"Tab", "Shift+Tab", "F11"}));
  EXPECT_EQ(readme_keys("\n### Keys\n\n| where | key | what it does |\n|---|---|---|\n"
                        "| title screen | Space, Enter | press it |\n| anywhere | F11 | full |\n"
                        "\n### Screen readers\n| a | Q | b |\n"),
            (QSet<QString>{"Space", "Enter", "F11"}));
}

}  // namespace
}  // namespace quillmoor::testing
