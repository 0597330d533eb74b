// The window on a screen of 2560 x 1600 pixels (the offscreen screen of
// screen_large.json), where it grows to zoom 3 and more: its message boxes
// are drawn at the table's zoom and centred on the table.
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "app/bug_report.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class LargeScreenTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_GE(QGuiApplication::primaryScreen()->availableGeometry().width(), 2560)
        << "run with screen_large.json";
  }
};

// What a message box shows of its size and place, read while it is open.
struct BoxLook {
  QFont font;
  QSize size;
  QRect frame;
  QString title;
};

enum class BoxKind { refusal, winner, help };

BoxLook look_of_a_box(QWidget* parent, BoxKind kind) {
  BoxLook look;
  QTimer::singleShot(0, [&look] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box open";
    look = {box->font(), box->size(), box->frameGeometry(), box->windowTitle()};
    box->buttons().front()->click();
  });
  QtDialogs dialogs;
  switch (kind) {
    case BoxKind::refusal:
      dialogs.show_message(parent, QStringLiteral("You cannot pass"), {});
      break;
    case BoxKind::winner:
      dialogs.show_message(parent, QStringLiteral("Player 4 wins."), {});
      break;
    case BoxKind::help:
      dialogs.ask_yes_no(parent, bug_report_message(QStringLiteral("someone@quillmoor.example")));
      break;
  }
  return look;
}

// A box is drawn at the table's zoom: its font and its size scaled, its text
// wrapped as at zoom 1, its title with as much room as Qt gives it at zoom 1
// (the title's width in the title bar's font and 50 pixels for the bar's
// buttons), scaled too; it is centred on what the table draws. At zoom 1 it
// is the box Qt makes.
TEST_F(LargeScreenTest, MessageBoxesScaleWithTheTableAndAreCentredOnIt) {
  start_game_opened_by(kHumanSeat);
  for (const BoxKind kind : {BoxKind::refusal, BoxKind::winner, BoxKind::help}) {
    const std::string what = "box " + std::to_string(static_cast<int>(kind));
    back_to_designed();
    const BoxLook at_one = look_of_a_box(window.get(), kind);
    const BoxLook plain = look_of_a_box(nullptr, kind);
    ASSERT_FALSE(at_one.size.isEmpty()) << what;
    EXPECT_EQ(at_one.size, plain.size) << what;
    EXPECT_EQ(at_one.font, plain.font) << what;
    for (const qreal zoom : {2.0, 3.0}) {
      zoom_to(zoom);
      const BoxLook zoomed = look_of_a_box(window.get(), kind);
      const std::string at = what + " at zoom " + std::to_string(zoom);
      EXPECT_DOUBLE_EQ(zoomed.font.pointSizeF(), at_one.font.pointSizeF() * zoom) << at;
      EXPECT_EQ(zoomed.size.width(), qRound(at_one.size.width() * zoom)) << at;
      EXPECT_NEAR(zoomed.size.height(), at_one.size.height() * zoom, 3 * zoom) << at;
      const QFontMetrics title_bar(QApplication::font("QMdiSubWindowTitleBar"));
      EXPECT_GE(zoomed.size.width(),
                qRound((title_bar.horizontalAdvance(zoomed.title) + 50) * zoom))
          << at;
      const QPoint off = zoomed.frame.center() - window->table_on_screen().center();
      EXPECT_LE(off.manhattanLength(), 2) << at << ": " << off.x() << ", " << off.y();
    }
  }
}

// F11 works while a box is open, and the box follows its window: full
// screen and back, maximised and restored, it is drawn at the new zoom and
// centred on the table again.
TEST_F(LargeScreenTest, AnOpenBoxTakesF11AndFollowsItsWindow) {
  start_game_opened_by(kHumanSeat);
  struct Seen {
    std::string when;
    qreal zoom;
    qreal point_size;
    QPoint off_centre;
  };
  std::vector<Seen> seen;
  bool full_screen_in_box = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no message box open";
    auto note = [&](const char* when) {
      QCoreApplication::processEvents();
      seen.push_back({when, window->zoom().zoom(), box->font().pointSizeF(),
                      box->frameGeometry().center() - window->table_on_screen().center()});
    };
    note("opened");
    press(Qt::Key_F11);
    full_screen_in_box = window->isFullScreen();
    note("full screen");
    press(Qt::Key_F11);
    note("back from full screen");
    window->showMaximized();
    note("maximised");
    window->showNormal();
    note("restored");
    box->buttons().front()->click();
  });
  QtDialogs().show_message(window.get(), QStringLiteral("You cannot pass"), {});
  EXPECT_TRUE(full_screen_in_box);
  EXPECT_FALSE(window->isFullScreen());
  ASSERT_EQ(seen.size(), 5u);
  const qreal normal_size = seen.front().point_size;
  EXPECT_EQ(seen.front().zoom, 1);
  for (const Seen& s : seen) {
    EXPECT_DOUBLE_EQ(s.point_size, normal_size * s.zoom) << s.when;
    EXPECT_LE(s.off_centre.manhattanLength(), 2)
        << s.when << ": " << s.off_centre.x() << ", " << s.off_centre.y();
  }
  EXPECT_GT(seen[1].zoom, 3) << "full screen";
  EXPECT_GT(seen[3].zoom, 3) << "maximised";
}

}  // namespace
}  // namespace quillmoor::testing
