// The real dialogs behind the seam, answered by a timer that presses a button
// of whichever message box is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include "app/dialogs.h"
#include "app/dialogs_box.h"

namespace quillmoor::testing {
namespace {

struct SeenBox {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QString description;
};

// Presses 'answer' on the next message box to open and notes what it showed.
void answer_next_box(QMessageBox::StandardButton answer, SeenBox& seen) {
  QTimer::singleShot(0, [answer, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box open";
    seen = {box->text(), box->icon(), box->standardButtons(), box->accessibleDescription()};
    box->button(answer)->click();
  });
}

TEST(QtDialogsTest, MessageBoxHasOneOkButtonAndShowsTheTextLineByLine) {
  QtDialogs dialogs;
  SeenBox seen;
  answer_next_box(QMessageBox::Ok, seen);
  dialogs.show_message(nullptr, QStringLiteral("first\rsecond"), {});
  EXPECT_EQ(seen.text, "first\nsecond");
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.description, "");
}

// A refusal's box shows its fixed text and tells a reader the reason.
TEST(QtDialogsTest, ARefusalsBoxDescribesItsReason) {
  QtDialogs dialogs;
  SeenBox seen;
  answer_next_box(QMessageBox::Ok, seen);
  dialogs.show_message(nullptr, QStringLiteral("Error encountered!"),
                       QStringLiteral("No card is picked"));
  EXPECT_EQ(seen.text, "Error encountered!");
  EXPECT_EQ(seen.description, "No card is picked");
}

TEST(QtDialogsTest, QuestionIsAnInformationBoxWithYesAndNo) {
  QtDialogs dialogs;
  for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
    SeenBox seen;
    answer_next_box(answer, seen);
    const bool yes = dialogs.ask_yes_no(nullptr, QStringLiteral("copy?"));
    EXPECT_EQ(yes, answer == QMessageBox::Yes);
    EXPECT_EQ(seen.text, "copy?");
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
  }
}

// The style of the X11 platform, which puts icons on dialog buttons; the
// offscreen platform puts none.
class ButtonIconsStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

class ButtonIconsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    style_name_ = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconsStyle);
  }
  void TearDown() override { QApplication::setStyle(style_name_); }

  using IconKeys = std::map<QMessageBox::StandardButton, qint64>;
  // Opens a box, notes the icon of each of its buttons and presses the first.
  static IconKeys icons_of_next_box(QtDialogs& dialogs, bool question) {
    IconKeys keys;
    QTimer::singleShot(0, [&keys] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << "no message box open";
      for (QAbstractButton* button : box->buttons())
        keys[box->standardButton(button)] = button->icon().cacheKey();
      box->buttons().front()->click();
    });
    if (question)
      dialogs.ask_yes_no(nullptr, QStringLiteral("copy?"));
    else
      dialogs.show_message(nullptr, QStringLiteral("Error encountered!"), {});
    return keys;
  }

 private:
  QString style_name_;
};

// The pixmap cache keeps what an icon draws under that icon's key, so a new
// icon for every box left new pictures in the cache with every box shown.
TEST_F(ButtonIconsTest, EveryBoxShowsTheSameIconForEachKindOfButton) {
  QtDialogs dialogs;
  for (const bool question : {false, true}) {
    SCOPED_TRACE(question ? "question" : "message");
    const IconKeys first = icons_of_next_box(dialogs, question);
    ASSERT_EQ(first.size(), question ? 2u : 1u);
    for (const auto& [button, key] : first) EXPECT_NE(key, 0) << "button without an icon";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(icons_of_next_box(dialogs, question), first);
  }
}

// A window with two controls that boxes open over, active with the focus on
// the first; it notes every control that the focus comes into.
class BoxHostWindow : public QWidget, public BoxHost {
 public:
  BoxHostWindow() : first(this), second(this) {
    second.move(0, 40);
    show();
    activateWindow();
    first.setFocus();
    for (int i = 0; i < 50 && !isActiveWindow(); ++i) QApplication::processEvents();
    qApp->installEventFilter(&noter_);
  }
  ~BoxHostWindow() override { qApp->removeEventFilter(&noter_); }
  qreal box_zoom() const override { return 1; }
  QRect table_on_screen() const override { return geometry(); }
  int focused_in(const QWidget* control) const {
    return static_cast<int>(
        std::count(noter_.focused_in.begin(), noter_.focused_in.end(), control));
  }

  QPushButton first;
  QPushButton second;

 private:
  struct Noter : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::FocusIn) focused_in.push_back(watched);
      return false;
    }
    std::vector<QObject*> focused_in;
  } noter_;
};

// What runs after a box places the focus; a control that the focus passed
// through as the box closed would be read to a blind player first.
TEST(TableMessageBoxFocusTest, TheFocusComesBackOnlyWhereItIsPlaced) {
  struct Case {
    const char* name;
    bool placed_after;  // the code after the box moves the focus to the second control
  };
  for (const Case c : {Case{"placed after the box", true}, Case{"left as it was", false}}) {
    SCOPED_TRACE(c.name);
    BoxHostWindow window;
    ASSERT_TRUE(window.isActiveWindow());
    ASSERT_EQ(QApplication::focusWidget(), &window.first);
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << "no message box open";
      for (int i = 0; i < 50 && !box->isActiveWindow(); ++i) QApplication::processEvents();
      ASSERT_TRUE(box->isActiveWindow());
      box->button(QMessageBox::Ok)->click();
      answered = true;
    });
    QtDialogs().show_message(&window, QStringLiteral("Error encountered!"), {});
    ASSERT_TRUE(answered);
    // Under X11 the window has its focus back by now, before the box's
    // caller goes on.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(window.isActiveWindow());
    EXPECT_EQ(window.focused_in(&window.first), 0) << "the focus came back before it was placed";
    if (c.placed_after) window.second.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QWidget* expected = c.placed_after ? &window.second : &window.first;
    EXPECT_EQ(QApplication::focusWidget(), expected);
    EXPECT_EQ(window.focused_in(&window.first), c.placed_after ? 0 : 1);
  }
}

TEST(QtDialogsTest, ClipboardReceivesPlainText) {
  QtDialogs dialogs;
  dialogs.put_on_clipboard(QStringLiteral("someone@quillmoor.example"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "someone@quillmoor.example");
}

}  // namespace
}  // namespace quillmoor::testing
