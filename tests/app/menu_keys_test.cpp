// The menus from the keyboard: Alt and a letter open a menu, after a menu
// command as before it. Under a screen reader every key press goes to the
// reader before the window takes it, while the letter's shortcut does not
// wait: when the reader is slow (just after a command has told it much), the
// press of Alt arrives after Alt+O has opened the menu.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class MenuKeysTest : public WindowTest {
 protected:
  QWindow* keys() const { return window->windowHandle(); }
  static QMenu* open_menu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
  // One key event from the window system, as a screen reader hands it on.
  void key(bool press, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier) const {
    QTest::simulateEvent(keys(), press, key, modifiers, key == Qt::Key_O ? "o" : "", false);
  }
  // Alt+O as the keyboard gives it: Alt down, O down and up, Alt up.
  void alt_o() const {
    key(true, Qt::Key_Alt);
    key(true, Qt::Key_O);
    key(false, Qt::Key_O);
    key(false, Qt::Key_Alt);
  }
  // Alt+O as a busy screen reader hands it on: the shortcut of O is matched
  // at once, the press of Alt comes after it.
  void alt_o_behind_a_reader() const {
    key(true, Qt::Key_O);
    key(true, Qt::Key_Alt);
    key(false, Qt::Key_O);
    key(false, Qt::Key_Alt);
  }
  void choose_cheat_mode() {
    ASSERT_NE(open_menu(), nullptr);
    ASSERT_EQ(open_menu()->objectName(), "mnuOptions");
    // Well after the last Return, which would make this one its repeat.
    QTest::qWait(200);
    QTest::keyClick(keys(), Qt::Key_Return);
    ASSERT_EQ(open_menu(), nullptr);
  }
};

TEST_F(MenuKeysTest, AltOOpensTheOptionsMenuAfterAMenuCommand) {
  start_game_opened_by(2);
  alt_o();
  choose_cheat_mode();
  ASSERT_TRUE(state().cheat_mode);
  alt_o_behind_a_reader();
  ASSERT_NE(open_menu(), nullptr) << "the late press of Alt closed the menu";
  EXPECT_EQ(open_menu()->objectName(), "mnuOptions");
  choose_cheat_mode();
  EXPECT_FALSE(state().cheat_mode);
}

// The menu's popup has the focus while its command runs; the command's
// answer is told once the window has the focus back, after the reader has
// heard of that.
TEST_F(MenuKeysTest, TheCheatToggleFromTheMenuIsToldOnceTheWindowHasTheFocus) {
  start_game_opened_by(2);
  QObject* notice = window->findChild<QObject*>("table_notice");
  auto said = [&] {
    return QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
  };
  std::vector<QString> said_as_focus_came_back;
  const auto watch =
      QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&](const QWindow* focused) {
        if (focused == keys()) said_as_focus_came_back.push_back(said());
      });
  alt_o();
  choose_cheat_mode();
  ASSERT_TRUE(state().cheat_mode);
  EXPECT_TRUE(QTest::qWaitFor([&] { return said() == "Cheat mode on"; })) << said().toStdString();
  QObject::disconnect(watch);
  EXPECT_EQ(said_as_focus_came_back, std::vector<QString>{""});
}

// A reader reads the focused Continue again as the focus comes back from the
// menu: by then it tells only what the button does, its move told once, as
// the focus landed on it. The next Continue tells the next move.
TEST_F(MenuKeysTest, TheFocusBackFromTheMenuFindsContinueWithoutTheToldMove) {
  start_game_opened_by(2);
  auto continue_says = [&] {
    return QAccessible::queryAccessibleInterface(button("butCont"))
        ->text(QAccessible::Description)
        .toStdString();
  };
  ASSERT_EQ(focused(), button("butCont"));
  ASSERT_TRUE(continue_says().starts_with("Player 2 ")) << continue_says();
  std::vector<std::string> said_as_focus_came_back;
  const auto watch =
      QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&](const QWindow* focused) {
        if (focused == keys()) said_as_focus_came_back.push_back(continue_says());
      });
  alt_o();
  choose_cheat_mode();
  QObject::disconnect(watch);
  EXPECT_EQ(said_as_focus_came_back,
            std::vector<std::string>{button("butCont")->toolTip().toStdString()});
  EXPECT_EQ(focused(), button("butCont"));
  QTest::qWait(200);
  QTest::keyClick(keys(), Qt::Key_C);
  ASSERT_EQ(state().cur_player, 3);
  EXPECT_TRUE(continue_says().starts_with("Player 3 ")) << continue_says();
}

// A press of Alt of its own, once the keys of Alt+O are up, still closes the
// menu, as everywhere.
TEST_F(MenuKeysTest, AFreshAltClosesAnOpenMenu) {
  start_game_opened_by(2);
  alt_o_behind_a_reader();
  ASSERT_NE(open_menu(), nullptr);
  key(true, Qt::Key_Alt);
  key(false, Qt::Key_Alt);
  EXPECT_EQ(open_menu(), nullptr);
  alt_o();
  ASSERT_NE(open_menu(), nullptr);
  key(true, Qt::Key_Alt);
  key(false, Qt::Key_Alt);
  EXPECT_EQ(open_menu(), nullptr);
}

}  // namespace
}  // namespace quillmoor::testing
