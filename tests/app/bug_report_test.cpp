// The bug-report help: its text, the question, the clipboard and the setting
// of the contact address.
#include "app/bug_report.h"

#include <QClipboard>
#include <QGuiApplication>

#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// The address the build passes in as a macro. The expected texts below are built from it, so a
// build with another address needs no change in these tests.
const QString kDefaultAddress = QStringLiteral(QUILLMOOR_TEST_DEFAULT_CONTACT);

QString clipboard_text() {
  return QGuiApplication::clipboard()->text();
}

class BugReportTest : public WindowTest {
 protected:
  // The clipboard gets a known text before each test, so a test can tell a clipboard left alone
  // from one that was cleared or overwritten.
  void SetUp() override {
    WindowTest::SetUp();
    open_window();
    QGuiApplication::clipboard()->setText(QStringLiteral("left by the user"));
  }
  // The environment belongs to the whole process, so the variable is removed here, or an address
  // set by one test would carry over into the next.
  void TearDown() override {
    qunsetenv("QUILLMOOR_CONTACT_EMAIL");
    WindowTest::TearDown();
  }
};

TEST_F(BugReportTest, MessageIsItsSixPiecesJoinedBySingleCarriageReturns) {
  action("mnuHelpBugs")->trigger();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  const QString pieces[] = {
      "To make your job of submitting bug info easier, and to make my job of fixing those bugs "
      "easier here are a few simple ideas that will help:\r\r",
      "- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don't worry you "
      "can switch it off afterwards\r\r",
      "- Capture the window by pressing 'Alt' and 'Prt Sc' together.\r\r",
      "- Save this capture as a GIF or JPEG (not too much compression please) file using a "
      "graphics program like 'PaintShop Pro'.\r\r",
      "- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.\r\r",
      "Do you want to copy my email address is (" + kDefaultAddress + ") to the clipboard??",
  };
  // Each piece must stand at the very front of what is left and is then cut off, which checks
  // wording and order together. A mismatch stops the test and prints the remaining text, and an
  // empty rest at the end shows that nothing follows the last piece.
  QString rest = dialogs.questions[0];
  for (const QString& piece : pieces) {
    ASSERT_TRUE(rest.startsWith(piece))
        << "expected: " << piece.toStdString() << "\nbut the text goes on: " << rest.toStdString();
    rest.remove(0, piece.size());
  }
  EXPECT_EQ(rest, "");
  EXPECT_FALSE(dialogs.questions[0].contains(QLatin1Char('\n')));
}

TEST_F(BugReportTest, YesPutsTheAddressOnTheClipboard) {
  dialogs.answer_yes = true;
  action("mnuHelpBugs")->trigger();
  EXPECT_EQ(clipboard_text(), kDefaultAddress);
}

TEST_F(BugReportTest, NoLeavesTheClipboardAsItWas) {
  dialogs.answer_yes = false;
  action("mnuHelpBugs")->trigger();
  // Without this check the test would also pass if the question had never been asked.
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(clipboard_text(), "left by the user");
}

TEST_F(BugReportTest, HelpButtonShowsTheSameDialogAsTheMenu) {
  click(button("butHelp"));
  action("mnuHelpBugs")->trigger();
  ASSERT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(dialogs.questions[0], dialogs.questions[1]);
}

TEST_F(BugReportTest, HelpMenuWorksDuringAGame) {
  click(button("butStartPlay"));
  dialogs.answer_yes = true;
  action("mnuHelpBugs")->trigger();
  EXPECT_EQ(dialogs.questions.size(), 1u);
  EXPECT_EQ(clipboard_text(), kDefaultAddress);
}

TEST_F(BugReportTest, EnvironmentChoosesAnotherAddress) {
  // The variable is set after SetUp has opened the window, so an address read only while the
  // window was being built would fail here.
  qputenv("QUILLMOOR_CONTACT_EMAIL", "tester@elsewhere.example");
  dialogs.answer_yes = true;
  action("mnuHelpBugs")->trigger();
  ASSERT_EQ(dialogs.questions.size(), 1u);
  EXPECT_TRUE(dialogs.questions[0].endsWith("(tester@elsewhere.example) to the clipboard??"));
  EXPECT_EQ(clipboard_text(), "tester@elsewhere.example");
}

TEST_F(BugReportTest, EnvironmentValueThatIsNoAddressIsIgnored) {
  // One value for each way to fail: empty, no at sign, two at signs, and a space inside. The
  // quotes in the failure message keep the empty value visible.
  for (const char* bad : {"", "nobody", "two@at@signs", "with space@x.example"}) {
    qputenv("QUILLMOOR_CONTACT_EMAIL", bad);
    EXPECT_EQ(contact_address(), kDefaultAddress) << '"' << bad << '"';
  }
}

TEST_F(BugReportTest, DefaultAddressIsTheBuildSetting) {
  EXPECT_EQ(default_contact_address(), kDefaultAddress);
  EXPECT_TRUE(kDefaultAddress.contains(QLatin1Char('@')));
}

}  // namespace
}  // namespace quillmoor::testing
