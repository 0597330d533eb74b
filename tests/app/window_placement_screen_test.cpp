// Where the window opens on a screen of 1024 x 768 pixels at the scale factors
// 1, 1.5 and 2 (the offscreen screens of screen_scale_*.json, one per run):
// at the designed place where there is room, else wholly on the screen, else
// at the zoom below 1 that fits.
#include <QGuiApplication>
#include <QScreen>

#include "app/table_zoom.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class WindowPlacementTest : public WindowTest {
 protected:
  QRect open_on_screen_of(qreal scale) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(screen->devicePixelRatio(), scale) << "run with screen_scale_<scale>.json";
    open_window();
    EXPECT_EQ(window->screen(), screen);
    return screen->availableGeometry();
  }
};

TEST_F(WindowPlacementTest, ScaleOne_LeavesRoomAtTheDesignedPlace) {
  const QRect screen = open_on_screen_of(1);
  ASSERT_EQ(screen.topLeft(), QPoint(0, 0));
  EXPECT_EQ(window->frameGeometry(), QRect(138, 118, 602, 481));
}

TEST_F(WindowPlacementTest, ScaleOneAndAHalf_MovesTheWindowJustOntoTheScreen) {
  const QRect screen = open_on_screen_of(1.5);
  ASSERT_LT(screen.width(), 138 + 602);
  ASSERT_LT(screen.height(), 118 + 481);
  EXPECT_TRUE(screen.contains(window->frameGeometry()))
      << window->x() << ", " << window->y() << " on " << screen.x() << ", " << screen.y() << " "
      << screen.width() << " x " << screen.height();
  // As near the designed place as the screen allows, a pixel in from its
  // edges for the rounding at this scale.
  EXPECT_EQ(window->frameGeometry().bottomRight(), screen.bottomRight() - QPoint(1, 1));
  EXPECT_EQ(window->frameGeometry().size(), QSize(602, 481));
}

// The designed window does not fit at all: the table opens at the largest
// zoom below 1 at which the whole frame and table are on the screen, and that
// is its least size.
TEST_F(WindowPlacementTest, ScaleTwo_OpensAtTheLargestZoomThatFits) {
  const QRect screen = open_on_screen_of(2);
  ASSERT_LT(screen.width(), 602);
  ASSERT_LT(screen.height(), 481);
  const QRect frame = window->frameGeometry();
  EXPECT_TRUE(screen.contains(frame))
      << frame.x() << ", " << frame.y() << " " << frame.width() << " x " << frame.height();
  const qreal zoom = window->zoom().zoom();
  EXPECT_LT(zoom, 1);
  EXPECT_EQ(frame.height(), screen.height()) << "no smaller than it must be";
  EXPECT_EQ(window->minimumSize(), window->size());
  EXPECT_EQ(window->centralWidget()->size(),
            device_rect({QPoint(), window->zoom().designed_size()}, zoom).size());
  // Moved just enough from the designed place to lie on the screen.
  EXPECT_EQ(frame.right(), screen.right());
  EXPECT_EQ(frame.top(), screen.top());
  click(button("butStartPlay"));
  QWidget* client = window->centralWidget();
  for (QWidget* child : client->findChildren<QWidget*>()) {
    if (!child->isVisible() || child->parentWidget() != client || child->y() < 0) continue;
    EXPECT_TRUE(client->rect().contains(child->geometry())) << child->objectName().toStdString();
  }
}

}  // namespace
}  // namespace quillmoor::testing
