// The window moved at run time between screens of device pixel ratios 1, 2
// and 1.5 (the offscreen platform's screens given in screens.json): the layout
// in designed pixels stays, each picture is rendered anew for the ratio of the
// screen it is on, and the screen shows it device pixel for device pixel.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "app/card_pictures.h"
#include "picture_checks.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

class ScreenChangeTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    start_game_opened_by(kHumanSeat);
    // A pair on the table, so the centre shows marks drawn onto its blank.
    load({.held = {"3/2 4/2", "4/3 6/2", "6/3 7/3", "7/1 5/1 15/4"},
          .table = "13/1 13/4",
          .table_kind = pair,
          .cur_player = 4});
    ASSERT_EQ(window->devicePixelRatio(), 1) << "the window opens on the screen of ratio 1";
  }

  void move_to_screen_of(qreal ratio) {
    QScreen* target = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
      if (screen->devicePixelRatio() == ratio) target = screen;
    ASSERT_NE(target, nullptr) << "no screen of ratio " << ratio;
    window->setScreen(target);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->devicePixelRatio(), ratio);
  }

  std::vector<CardImage*> images() const {
    std::vector<CardImage*> all;
    for (int k = 1; k <= kCardImages; ++k) all.push_back(window->card_image(k));
    for (int i = 1; i <= kMaxSetSize; ++i) all.push_back(window->table_image(i));
    return all;
  }

  // The slots of the cards the seat still holds.
  std::vector<int> held_slots(int seat) const {
    std::vector<int> held;
    for (int slot = 1; slot <= kSlots; ++slot)
      if (!state().players[seat].gone[slot]) held.push_back(slot);
    return held;
  }

  // Every control's place within its parent, and the window's size.
  std::vector<QRect> layout() const {
    std::vector<QRect> places{QRect(QPoint(), window->size())};
    for (const QWidget* child : window->findChildren<QWidget*>())
      places.push_back(child->geometry());
    return places;
  }

  // The pixels the window shows, grabbed as its screen would show them.
  QImage screen_pixels() const { return window->grab().toImage(); }
};

TEST_F(ScreenChangeTest, LayoutInWindowPixelsIsTheSameOnEveryScreen) {
  const std::vector<QRect> at_one = layout();
  for (qreal ratio : {2.0, 1.5, 1.0}) {
    move_to_screen_of(ratio);
    EXPECT_EQ(layout(), at_one) << "at ratio " << ratio;
  }
}

TEST_F(ScreenChangeTest, PicturesAreRenderedForTheRatioOfTheirScreen) {
  std::vector<QImage> at_one;
  for (const CardImage* image : images()) at_one.push_back(image->picture());
  for (int slot : held_slots(4))
    expect_face_at(card(4, slot)->picture(), 1, card(4, slot)->size(),
                   state().players[4].cards[slot], "human slot " + std::to_string(slot) + " at 1");
  for (int slot : held_slots(2))
    expect_back_at(card(2, slot)->picture(), 1, card(2, slot)->size(), "seat 2 at 1");

  move_to_screen_of(2);
  for (int slot : held_slots(4))
    expect_face_at(card(4, slot)->picture(), 2, card(4, slot)->size(),
                   state().players[4].cards[slot], "human slot " + std::to_string(slot) + " at 2");
  for (int seat = 1; seat <= 3; ++seat)
    for (int slot : held_slots(seat))
      expect_back_at(card(seat, slot)->picture(), 2, card(seat, slot)->size(),
                     "seat " + std::to_string(seat) + " slot " + std::to_string(slot) + " at 2");
  for (int i = 1; i <= 2; ++i)
    expect_face_at(window->table_image(i)->picture(), 2, kUprightCard, state().sel[i],
                   "centre " + std::to_string(i) + " at 2");
  for (int i = 1; i <= 2; ++i) {
    const QImage& once = at_one[static_cast<std::size_t>(kCardImages + i - 1)];
    EXPECT_NE(window->table_image(i)->picture(),
              once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation))
        << "centre " << i << " is the ratio-1 picture pixel-doubled";
  }

  move_to_screen_of(1);
  const std::vector<CardImage*> all = images();
  for (std::size_t k = 0; k < all.size(); ++k)
    EXPECT_EQ(all[k]->picture(), at_one[k]) << "image " << k << " back at ratio 1";
}

// Painting the window again at a ratio, or raising a card, renders no
// picture anew: a raise keeps how a card's edges round to device pixels.
TEST_F(ScreenChangeTest, RepaintingAtTheSameRatioReusesEachPicture) {
  for (qreal ratio : {2.0, 1.5}) {
    move_to_screen_of(ratio);
    screen_pixels();
    std::vector<qint64> rendered;
    for (const CardImage* image : images()) rendered.push_back(image->picture().cacheKey());
    screen_pixels();
    click_card(held_slots(4).front());
    std::vector<qint64> again;
    for (const CardImage* image : images()) again.push_back(image->picture().cacheKey());
    EXPECT_EQ(again, rendered) << "at ratio " << ratio;
  }
}

// The topmost card of a hand and of the centre lie uncovered: the screen
// shows their pictures unscaled, outline and marks crisp, at whole and
// half ratios.
TEST_F(ScreenChangeTest, ScreenShowsUncoveredPicturesDevicePixelForDevicePixel) {
  for (qreal ratio : {1.0, 2.0, 1.5}) {
    move_to_screen_of(ratio);
    const QImage shown = screen_pixels();
    for (const CardImage* image :
         {card(4, held_slots(4).back()), card(1, held_slots(1).back()), window->table_image(2)}) {
      const QPoint at = image->mapTo(window.get(), QPoint(0, 0));
      const QPoint device_at(qRound(at.x() * ratio), qRound(at.y() * ratio));
      const QImage& picture = image->picture();
      const std::string what = image->objectName().toStdString() + " at " + std::to_string(ratio);
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
          ASSERT_EQ(shown.pixel(device_at.x() + x, device_at.y() + y), picture.pixel(x, y))
              << what << " at " << x << "," << y;
    }
  }
}

// The table at zoom 2 on the screen of ratio 1.5 is drawn for 3 device pixels
// to a designed pixel: the pictures are those of ratio 3, from the 3x art.
TEST_F(ScreenChangeTest, AZoomedTableIsDrawnForTheZoomTimesTheRatio) {
  move_to_screen_of(1.5);
  const QSize designed = window->zoom().designed_size();
  window->resize(designed * 2 + QSize(0, window->menuBar()->height()));
  QCoreApplication::processEvents();
  ASSERT_EQ(window->zoom().zoom(), 2);
  for (int slot : held_slots(4))
    expect_face_at(card(4, slot)->picture(), 3, kUprightCard, state().players[4].cards[slot],
                   "human slot " + std::to_string(slot));
  for (int slot : held_slots(1))
    expect_back_at(card(1, slot)->picture(), 3, {75, 53}, "seat 1 slot " + std::to_string(slot));
  for (int i = 1; i <= 2; ++i)
    expect_face_at(window->table_image(i)->picture(), 3, kUprightCard, state().sel[i],
                   "centre " + std::to_string(i));
}

}  // namespace
}  // namespace quillmoor::testing
