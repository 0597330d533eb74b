// The real dialogs behind the seam, answered by a timer that presses a button
// of whichever message box is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <map>

#include "app/dialogs.h"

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

TEST(QtDialogsTest, ClipboardReceivesPlainText) {
  QtDialogs dialogs;
  dialogs.put_on_clipboard(QStringLiteral("someone@quillmoor.example"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "someone@quillmoor.example");
}

}  // namespace
}  // namespace quillmoor::testing
