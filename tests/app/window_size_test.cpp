// The window's size: it opens at its designed size and cannot be made
// smaller, so the table is never cut off; maximised or full screen, the table
// grows with it. Where it opens on a screen too small
// for the designed position: opening_position, and the window on screens of
// other scale factors (window_placement_screen_test.cpp).
#include <QCoreApplication>
#include <QScreen>

#include "app/window_placement.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class WindowSizeTest : public WindowTest {};

TEST_F(WindowSizeTest, TheWindowCannotBeMadeSmallerThanDesigned) {
  start_game_opened_by(kHumanSeat);
  const QSize frame = window->frameGeometry().size() - window->size();
  const QSize designed = QSize(602, 481) - frame;
  EXPECT_EQ(window->frameGeometry().size(), QSize(602, 481));
  EXPECT_EQ(window->minimumSize(), designed);
  for (const QSize less :
       {QSize(1, 1), QSize(300, 200), designed - QSize(1, 0), designed - QSize(0, 1)}) {
    window->resize(less);
    EXPECT_EQ(window->size(), designed) << less.width() << " x " << less.height();
  }
  window->resize(700, 560);
  EXPECT_EQ(window->size(), QSize(700, 560)) << "larger stays allowed";
}

// At the smallest size every control of the table lies inside the client
// area (but the two status labels that are parked for good).
TEST_F(WindowSizeTest, AtTheSmallestSizeTheWholeTableShows) {
  start_game_opened_by(kHumanSeat);
  window->resize(1, 1);
  QWidget* client = window->centralWidget();
  std::vector<QWidget*> shown;
  for (QWidget* child : client->findChildren<QWidget*>())
    if (child->isVisible() && child->parentWidget() == client && child->y() != -1000)
      shown.push_back(child);
  ASSERT_GE(shown.size(), 52u + 4 + 2 + 1) << "cards, labels and the play panel";
  for (const QWidget* w : shown)
    EXPECT_TRUE(client->rect().contains(w->geometry()))
        << w->objectName().toStdString() << " at " << w->x() << ", " << w->y();
  for (const char* name : {"butPlay", "butPass", "butCont"}) {
    const QPushButton* b = button(name);
    EXPECT_TRUE(client->rect().contains(QRect(b->mapTo(client, QPoint(0, 0)), b->size()))) << name;
  }
}

// Maximised, the window fills the screen's available area and the table
// grows with it; restored, it has the size it had before, and its least size
// stays the designed one throughout.
TEST_F(WindowSizeTest, MaximiseFillsTheAvailableAreaAndRestoresTheSizeBefore) {
  start_game_opened_by(kHumanSeat);
  const QSize least = window->minimumSize();
  window->resize(700, 560);
  for (int round = 0; round < 2; ++round) {
    window->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->frameGeometry(), window->screen()->availableGeometry()) << round;
    EXPECT_GT(window->zoom().zoom(), 1) << round;
    EXPECT_EQ(window->minimumSize(), least) << round;
    window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(700, 560)) << round;
    EXPECT_EQ(window->minimumSize(), least) << round;
  }
}

// F11 switches full screen on and off, on the title screen and on the table;
// the next window opens at its designed size again, for no zoom is kept.
TEST_F(WindowSizeTest, F11SwitchesFullScreenAndTheZoomIsNotKept) {
  open_window();
  const QRect designed = window->frameGeometry();
  // The window system applies a new state after the key.
  auto press_f11 = [&] {
    press(Qt::Key_F11);
    QCoreApplication::processEvents();
  };
  press_f11();
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_EQ(window->frameGeometry(), window->screen()->geometry());
  EXPECT_GT(window->zoom().zoom(), 1);
  click(button("butStartPlay"));
  ASSERT_TRUE(state().in_play());
  press_f11();
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_EQ(window->frameGeometry(), designed);
  EXPECT_EQ(window->zoom().zoom(), 1);
  press_f11();
  ASSERT_TRUE(window->isFullScreen());
  open_window();
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_EQ(window->frameGeometry(), designed);
  EXPECT_EQ(window->zoom().zoom(), 1);
}

struct PlacementCase {
  const char* name;
  QRect available;
  QPoint expected;
};

TEST(OpeningPosition, StaysAtTheDesignedPlaceWheneverTheWindowFitsThere) {
  const QPoint designed(138, 118);
  const QSize outer(602, 481);
  const PlacementCase cases[] = {
      {"1024 x 768", {0, 0, 1024, 768}, {138, 118}},
      {"exactly room", {0, 0, 740, 599}, {138, 118}},
      {"one pixel short across", {0, 0, 739, 599}, {137, 118}},
      {"1024 x 768 at scale 1.5", {0, 0, 683, 512}, {81, 31}},
      {"a panel above", {0, 150, 1024, 618}, {138, 150}},
      {"a second screen, right of the designed place", {1024, 0, 683, 512}, {1024, 31}},
      {"1024 x 768 at scale 2: no room at all", {0, 0, 512, 384}, {0, 0}},
      {"narrow but tall", {0, 0, 500, 1000}, {0, 118}},
  };
  for (const PlacementCase& c : cases)
    EXPECT_EQ(opening_position(designed, outer, c.available), c.expected) << c.name;
}

struct FittingZoomCase {
  const char* name;
  QSize available;
  qreal zoom;
};

TEST(FittingZoom, IsOneWhereTheDesignedWindowFitsAndTheLargestThatFitsElsewhere) {
  const QSize table(600, 440);
  const QSize chrome(2, 41);
  const FittingZoomCase cases[] = {
      {"1920 x 1080", {1920, 1080}, 1},
      {"exactly room", {602, 481}, 1},
      {"1024 x 768 at scale 2: the height decides", {512, 384}, (384.0 - 41) / 440},
      {"narrow: the width decides", {452, 1000}, 0.75},
      {"no room at all: the least zoom", {100, 80}, kLeastZoom},
  };
  for (const FittingZoomCase& c : cases)
    EXPECT_DOUBLE_EQ(fitting_zoom(table, chrome, c.available), c.zoom) << c.name;
}

TEST(UsableArea, GivesUpAPixelOnEachSideOnlyAtAFractionalScale) {
  const QRect available(0, 0, 683, 512);
  EXPECT_EQ(usable_area(available, 1), available);
  EXPECT_EQ(usable_area(available, 2), available);
  EXPECT_EQ(usable_area(available, 1.5), QRect(1, 1, 681, 510));
  EXPECT_EQ(usable_area(available, 1.25), QRect(1, 1, 681, 510));
}

TEST(SavedPlace, IsOnAScreenWhileOneHoldsTheFramesCornerWithRoomForTheCaption) {
  struct Case {
    const char* name;
    QPoint place;
    bool on_a_screen;
  };
  const QList<QRect> screens = {{0, 0, 1024, 768}, {1024, 100, 800, 600}};
  const Case cases[] = {
      {"the designed place", {138, 118}, true},
      {"the top-left corner", {0, 0}, true},
      {"the grip just fits at the right", {1024 - 100, 0}, true},
      {"the grip one pixel past the right of the first screen, above the second", {925, 0}, false},
      {"on the second screen", {1500, 300}, true},
      {"above the second screen", {1500, 50}, false},
      {"left of every screen", {-1, 10}, false},
      {"below every screen", {100, 768 - 19}, false},
      {"far away", {5000, 5000}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(lies_on_screens(c.place, screens), c.on_a_screen) << c.name;
  EXPECT_FALSE(lies_on_screens({0, 0}, {}));
}

}  // namespace
}  // namespace quillmoor::testing
