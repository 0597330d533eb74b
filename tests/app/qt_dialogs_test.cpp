// The real dialogs behind the seam, answered by a timer that presses a button
// of whichever message box is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/dialogs.h"

namespace quillmoor::testing {
namespace {

struct SeenBox {
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// Presses 'answer' on the next message box to open and notes what it showed.
void answer_next_box(QMessageBox::StandardButton answer, SeenBox& seen) {
  QTimer::singleShot(0, [answer, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box open";
    seen = {box->text(), box->icon(), box->standardButtons()};
    box->button(answer)->click();
  });
}

TEST(QtDialogsTest, MessageBoxHasOneOkButtonAndShowsTheTextLineByLine) {
  QtDialogs dialogs;
  SeenBox seen;
  answer_next_box(QMessageBox::Ok, seen);
  dialogs.show_message(nullptr, QStringLiteral("first\rsecond"));
  EXPECT_EQ(seen.text, "first\nsecond");
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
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

TEST(QtDialogsTest, ClipboardReceivesPlainText) {
  QtDialogs dialogs;
  dialogs.put_on_clipboard(QStringLiteral("someone@quillmoor.example"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "someone@quillmoor.example");
}

}  // namespace
}  // namespace quillmoor::testing
