// The table grows with the window: at zoom z every control of the table lies
// at its designed place and size times z, each edge rounded as device pixels
// round, and what the screen draws is centred in the client area; fonts,
// pictures, the raise of a picked card and the focus mark scale with it; the
// menu bar does not. Message boxes scale too (large_screen_test.cpp). Back at the designed size
// everything is as it was, and play is the same at every zoom.
#include <malloc.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>
#include <map>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator keeps the count; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/card_pictures.h"
#include "app/glyph_list.h"
#include "app/table_zoom.h"
#include "picture_checks.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

// A control's place in designed pixels of the client area, taken at zoom 1.
struct Designed {
  QWidget* control;
  QRect in_client;
};

struct ZoomCase {
  qreal zoom;
  QSize band;  // spare pixels of the client area beyond the zoomed table
};

const ZoomCase kZooms[] = {{2, {0, 0}}, {2, {301, 0}}, {1.5, {0, 0}}, {1.5, {0, 77}}};

class ZoomTest : public WindowTest {
 protected:
  QWidget* client() const { return window->centralWidget(); }

  // Every control inside the client area, with its place at zoom 1.
  std::vector<Designed> designed_places() const {
    std::vector<Designed> places;
    for (QWidget* w : client()->findChildren<QWidget*>())
      places.push_back({w, QRect(w->mapTo(client(), QPoint(0, 0)), w->size())});
    return places;
  }

  std::map<const CardImage*, QImage> pictures() const {
    std::map<const CardImage*, QImage> all;
    for (const CardImage* image : client()->findChildren<CardImage*>())
      all[image] = image->picture();
    return all;
  }

  // Every control lies at its designed place scaled by the zoom, all of them
  // moved by one offset, which is returned.
  QPoint expect_scaled(const std::vector<Designed>& places, qreal zoom) const {
    const auto place_of = [&](const Designed& d) {
      return QRect(d.control->mapTo(client(), QPoint(0, 0)), d.control->size());
    };
    const QPoint origin =
        place_of(places.front()).topLeft() - device_rect(places.front().in_client, zoom).topLeft();
    for (const Designed& d : places)
      EXPECT_EQ(place_of(d), device_rect(d.in_client, zoom).translated(origin))
          << d.control->objectName().toStdString() << " at zoom " << zoom;
    return origin;
  }

  // The bounding box of every pixel of the client area that is not its
  // background: what the screen draws.
  QRect drawn_in_client() const {
    const QImage shown = client()->grab().toImage();
    const QRgb background = client()->palette().color(QPalette::Window).rgb();
    QRect drawn;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != background) drawn |= QRect(x, y, 1, 1);
    return drawn;
  }

  // What the screen draws has gaps to the client area's edges that are even
  // across but for a designed pixel of a letter's side, and even up and down
  // but for the room above the capitals of its top line, `headroom` designed
  // pixels; a pixel more for rounding.
  void expect_centred(qreal zoom, int headroom, const std::string& what) const {
    const QRect drawn = drawn_in_client();
    const QRect all = client()->rect();
    const int left = drawn.left() - all.left();
    const int right = all.right() - drawn.right();
    const int top = drawn.top() - all.top();
    const int bottom = all.bottom() - drawn.bottom();
    EXPECT_LE(std::abs(left - right), qCeil(zoom) + 1)
        << what << ": left " << left << ", right " << right;
    EXPECT_GE(top, bottom - 1) << what << ": top " << top << ", bottom " << bottom;
    EXPECT_LE(top, bottom + qCeil(headroom * zoom) + 1)
        << what << ": top " << top << ", bottom " << bottom;
  }

  // A hand of every kind of card, a pair in the centre, a picked card.
  void load_table() {
    load({.held = {"3/2 4/2 9/2", "4/3 6/2", "6/3 7/3", "7/1 5/1 11/3 14/4 15/4"},
          .table = "13/1 13/4",
          .table_kind = pair,
          .cur_player = kHumanSeat});
    click_card(slot_of(kHumanSeat, "11/3"));
  }
};

TEST_F(ZoomTest, EveryControlScalesByTheZoomOnTheTitleScreenAndTheTable) {
  auto expect_scaled_at_every_zoom = [&] {
    const std::vector<Designed> places = designed_places();
    for (const ZoomCase& c : kZooms) {
      zoom_to(c.zoom, c.band);
      expect_scaled(places, c.zoom);
      back_to_designed();
    }
  };
  open_window();
  expect_scaled_at_every_zoom();
  click(button("butStartPlay"));
  load_table();
  expect_scaled_at_every_zoom();
}

// The designed window's margins around what it draws are uneven (5 and 44
// designed pixels across the table, 5 and 26 up and down); any other size of
// the window centres what the screen draws, as a window maximised on a wide
// screen or one grown by hand. The top line is a line of text, with room
// above its capitals: in the title's line 52 pixels high, in a name's 16.
TEST_F(ZoomTest, TheTitleScreenAndTheTableAreCentredByWhatTheyDraw) {
  const ZoomCase sizes[] = {
      {2, {0, 0}}, {2, {301, 0}}, {1.5, {0, 77}}, {1, {200, 0}}, {3, {400, 0}}};
  auto expect_centred_at_every_size = [&](int headroom, const char* screen) {
    for (const ZoomCase& c : sizes) {
      zoom_to(c.zoom, c.band);
      expect_centred(c.zoom, headroom,
                     std::string(screen) + " at zoom " + std::to_string(c.zoom) + " with " +
                         std::to_string(c.band.width()) + " x " + std::to_string(c.band.height()));
    }
    back_to_designed();
  };
  open_window();
  expect_centred_at_every_size(12, "title screen");
  click(button("butStartPlay"));
  expect_centred_at_every_size(6, "table");
}

// The fonts scale with the table; the menu bar keeps its size.
TEST_F(ZoomTest, FontsOfLabelsAndButtonsScaleAndTheMenuBarDoesNot) {
  start_game_opened_by(kHumanSeat);
  const int menu_height = window->menuBar()->height();
  const QFont menu_font = window->menuBar()->font();
  for (const ZoomCase& c : kZooms) {
    zoom_to(c.zoom, c.band);
    const QString what = QStringLiteral("zoom %1").arg(c.zoom);
    EXPECT_DOUBLE_EQ(button("butPlay")->font().pointSizeF(), 8 * c.zoom) << what.toStdString();
    EXPECT_DOUBLE_EQ(window->info_label(1)->font().pointSizeF(), 8 * c.zoom);
    EXPECT_DOUBLE_EQ(window->name_label(1)->font().pointSizeF(), 10 * c.zoom);
    EXPECT_TRUE(window->name_label(kHumanSeat)->font().bold()) << "the seat to move stays bold";
    EXPECT_EQ(control<QLabel>("lblTitle")->font().pixelSize(), qRound(45 * c.zoom));
    EXPECT_EQ(window->menuBar()->height(), menu_height);
    EXPECT_EQ(window->menuBar()->font(), menu_font);
  }
  back_to_designed();
  EXPECT_EQ(button("butPlay")->font().pointSize(), 8);
  EXPECT_EQ(window->name_label(1)->font().pointSize(), 10);
  EXPECT_EQ(window->name_label(1)->height(), 16);
  EXPECT_EQ(control<QLabel>("lblTitle")->font().pixelSize(), 45);
}

TEST_F(ZoomTest, BackAtTheDesignedSizeEveryPictureAndPlaceIsTheOriginal) {
  start_game_opened_by(kHumanSeat);
  load_table();
  const std::vector<Designed> places = designed_places();
  const std::map<const CardImage*, QImage> original = pictures();
  const QImage shown = window->grab().toImage();
  for (const ZoomCase& c : kZooms) zoom_to(c.zoom, c.band);
  back_to_designed();
  EXPECT_EQ(expect_scaled(places, 1), QPoint(0, 0));
  for (const auto& [image, picture] : pictures())
    EXPECT_EQ(picture, original.at(image)) << image->objectName().toStdString();
  EXPECT_EQ(window->grab().toImage(), shown);
}

// At zoom 2 a card's picture is drawn for two device pixels to a designed
// pixel, from the 2x art: not the 1x picture doubled.
TEST_F(ZoomTest, AtZoomTwoPicturesAreDrawnFromTheTwoTimesArt) {
  start_game_opened_by(kHumanSeat);
  load_table();
  const std::map<const CardImage*, QImage> at_one = pictures();
  zoom_to(2);
  const GameState& s = state();
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (s.players[kHumanSeat].gone[slot]) continue;
    const CardImage* image = card(kHumanSeat, slot);
    expect_face_at(image->picture(), 2, kUprightCard, s.players[kHumanSeat].cards[slot],
                   "human slot " + std::to_string(slot));
    const QImage& once = at_one.at(image);
    EXPECT_NE(image->picture(),
              once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
  const CardImage* lying = card(1, slot_of(1, "9/2"));
  expect_back_at(lying->picture(), 2, {75, 53}, "seat 1");
  for (int i = 1; i <= 2; ++i)
    expect_face_at(window->table_image(i)->picture(), 2, kUprightCard, s.sel[i],
                   "centre " + std::to_string(i));
  // The screen shows the top card of the hand as drawn, pixel for pixel.
  const QImage shown = window->grab().toImage();
  const CardImage* top = card(kHumanSeat, 13);
  const QPoint at = top->mapTo(window.get(), QPoint(0, 0));
  EXPECT_EQ(shown.copy(QRect(at, top->size())), top->picture());
}

// Between whole zooms a picture is as large as the device pixels its card
// covers, with an outline of the whole number of pixels nearest to the zoom.
TEST_F(ZoomTest, AtZoomOneAndAHalfEachPictureCoversItsCardWithAWholePixelOutline) {
  start_game_opened_by(kHumanSeat);
  load_table();
  zoom_to(1.5, {0, 77});
  for (const CardImage* image : client()->findChildren<CardImage*>()) {
    if (!image->isVisible()) continue;
    const QImage& picture = image->picture();
    EXPECT_EQ(picture.size(), image->size()) << image->objectName().toStdString();
    expect_outline(picture, 2, picture.pixel(picture.width() / 2, picture.height() - 3),
                   image->objectName().toStdString());
  }
}

// What a sequence of clicks and keys leaves of the game.
struct Played {
  std::string hands;
  int cur_player;
  int focused_slot;
  std::vector<QString> messages;
  bool operator==(const Played&) const = default;
};

TEST_F(ZoomTest, ClicksAndKeysAtZoomTwoPickAndPlayAsAtZoomOne) {
  auto play = [&](qreal zoom) {
    start_game_opened_by(kHumanSeat);
    if (zoom != 1) zoom_to(zoom, {40, 0});
    // A click picks the three of diamonds and raises it by 10 designed pixels.
    const int lowered = card(kHumanSeat, 1)->y();
    click_card(1);
    EXPECT_TRUE(state().players[kHumanSeat].cards[1].selected);
    EXPECT_EQ(card(kHumanSeat, 1)->y(), lowered - qRound(10 * zoom));
    press(Qt::Key_Escape);
    press(Qt::Key_End);
    press(Qt::Key_Space);
    press(Qt::Key_Return);  // an opening without the three of diamonds: refused
    press(Qt::Key_Home);
    press(Qt::Key_Space);
    press(Qt::Key_Return);  // the three of diamonds; seat 1 moves
    press(Qt::Key_C);
    click(button("butCont"));
    Played p{{}, state().cur_player, focused_slot(), dialogs.messages};
    for (int j = 1; j <= kSlots; ++j) p.hands += state().players[kHumanSeat].gone[j] ? "g" : ".";
    window.reset();
    dialogs.messages.clear();
    return p;
  };
  const Played at_one = play(1);
  ASSERT_EQ(at_one.messages.size(), 1u);
  EXPECT_EQ(play(2), at_one);
}

// A screen reader finds the cards and buttons where they are drawn.
TEST_F(ZoomTest, AccessibleExtentsFollowTheScaledControls) {
  start_game_opened_by(kHumanSeat);
  zoom_to(2, {100, 0});
  for (QWidget* w : std::initializer_list<QWidget*>{card(kHumanSeat, 4), card(2, 1),
                                                    button("butPlay"), window->name_label(1)}) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->rect(), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))
        << w->objectName().toStdString();
  }
}

// The mark frames the focused card's band, two designed pixels wide.
TEST_F(ZoomTest, TheFocusMarkScalesWithTheTable) {
  start_game_opened_by(kHumanSeat);
  zoom_to(2);
  press(Qt::Key_Right);
  ASSERT_EQ(focused_slot(), 2);
  auto* mark = control<QWidget>("focus_mark");
  const QRect band(card(kHumanSeat, 2)->geometry().topLeft(), QSize(56, 150));
  EXPECT_EQ(mark->geometry(), band.adjusted(-4, -4, 4, 4));
  const QImage drawn = mark->grab().toImage();
  const QRgb highlight = mark->palette().color(QPalette::Highlight).rgb();
  for (int d = 0; d < 4; ++d) EXPECT_EQ(drawn.pixel(d, drawn.height() / 2), highlight) << d;
  EXPECT_NE(drawn.pixel(4, drawn.height() / 2), highlight);
}

// The bytes of heap this process has in use.
std::size_t heap_in_use() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Each card keeps one picture, of its current size; going on resizing leaves
// the heap as it was once the window has been at each size once (Qt's font
// and pixel map caches then hold what they keep of every size).
TEST_F(ZoomTest, ARunOfResizesLeavesMemoryFlat) {
  start_game_opened_by(kHumanSeat);
  load_table();
  const QSize designed = designed_client() + QSize(0, window->menuBar()->height());
  // 315 sizes from the designed one up to zoom 1.7 or so, over and over.
  auto resize_run = [&](int steps) {
    for (int step = 0; step < steps; ++step) {
      window->resize(designed + QSize(13 * (step % 45), 9 * (step % 35)));
      QCoreApplication::processEvents();
      window->grab();
    }
  };
  resize_run(315);
  const std::size_t before = heap_in_use();
  resize_run(630);
  const std::size_t after = heap_in_use();
  EXPECT_LT(after, before + 64 * 1024) << before << " bytes, then " << after;
  for (const CardImage* image : client()->findChildren<CardImage*>()) {
    if (!image->isVisible()) continue;
    EXPECT_EQ(image->picture().size(), image->size() * image->devicePixelRatio())
        << image->objectName().toStdString();
  }
}

}  // namespace
}  // namespace quillmoor::testing
