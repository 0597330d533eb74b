// Card pictures rendered for screens with more than one device pixel to a
// window pixel: their size, a crisp outline one window pixel wide, the marks
// drawn from the art of the screen's ratio, and ratios between whole numbers.
#include "app/card_pictures.h"
#include "app/glyph_list.h"
#include "app/table_zoom.h"
#include "game/table_words.h"
#include "picture_checks.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

constexpr QSize kLyingCard{75, 53};

std::vector<TCard> whole_deck() {
  std::vector<TCard> deck;
  for (int value = 3; value <= 15; ++value)
    for (int suit = 1; suit <= 4; ++suit) deck.push_back(make_card(value, suit));
  return deck;
}

std::string name_of(const TCard& c, qreal ratio) {
  return card_name(c) + " at " + std::to_string(ratio);
}

class DevicePixelPicturesTest : public WindowTest {
 protected:
  // The window registers the resources the glyph lists load.
  void SetUp() override {
    WindowTest::SetUp();
    open_window();
  }
};

struct RatioCase {
  qreal ratio;
  QSize upright;  // in device pixels
  QSize lying;
  int outline;
};

TEST_F(DevicePixelPicturesTest, PicturesHaveTheirWindowSizeInDevicePixelsAndAWholePixelOutline) {
  const RatioCase cases[] = {
      {1, {53, 75}, {75, 53}, 1},     {1.25, {66, 94}, {94, 66}, 1},
      {1.5, {80, 113}, {113, 80}, 2}, {1.75, {93, 131}, {131, 93}, 2},
      {2, {106, 150}, {150, 106}, 2}, {2.5, {133, 188}, {188, 133}, 3},
      {3, {159, 225}, {225, 159}, 3},
  };
  const TCard queen = make_card(12, 3);
  for (const RatioCase& c : cases) {
    const std::string what = "ratio " + std::to_string(c.ratio);
    for (QSize size : {kUprightCard, kLyingCard}) {
      const QSize device = size == kUprightCard ? c.upright : c.lying;
      const QImage back = render_picture(back_picture(size), c.ratio);
      ASSERT_EQ(back.size(), device) << what;
      EXPECT_EQ(back.devicePixelRatio(), c.ratio) << what;
      expect_outline(back, c.outline, kBlue, what + " back");
      const QImage face = render_picture(face_picture(size, queen), c.ratio);
      ASSERT_EQ(face.size(), device) << what;
      expect_outline(face, c.outline, kWhite, what + " face");
      expect_plain_elsewhere(face, c.ratio, c.outline, kWhite, what + " face");
    }
    const QImage blank = render_picture(blank_picture(), c.ratio);
    ASSERT_EQ(blank.size(), c.upright) << what;
    expect_outline(blank, c.outline, kWhite, what + " blank");
    expect_plain_elsewhere(blank, c.ratio, c.outline, kWhite, what + " blank");
    for (const QRect& box : {device_rect({kValueMarkAt, kGlyphSize}, c.ratio),
                             device_rect({kSuitMarkAt, kGlyphSize}, c.ratio)})
      for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
          ASSERT_EQ(blank.pixel(x, y), kWhite) << what << " blank mark box " << x << "," << y;
  }
}

TEST_F(DevicePixelPicturesTest, FacesAtTwoAndThreeCarryTheArtOfTheirRatio) {
  for (qreal ratio : {2.0, 3.0})
    for (const TCard& c : whole_deck()) {
      expect_face_at(render_picture(face_picture(kUprightCard, c), ratio), ratio, kUprightCard, c,
                     name_of(c, ratio) + " upright");
      expect_face_at(render_picture(face_picture(kLyingCard, c), ratio), ratio, kLyingCard, c,
                     name_of(c, ratio) + " lying");
    }
}

TEST_F(DevicePixelPicturesTest, MarksAtTwoAreNotTheOneTimesMarksEnlarged) {
  const QRect marks(4, 6, 32, 48);
  for (const TCard& c : whole_deck()) {
    const QImage once = render_picture(face_picture(kUprightCard, c), 1);
    const QImage enlarged =
        once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage twice = render_picture(face_picture(kUprightCard, c), 2);
    int differing = 0;
    for (int y = marks.top(); y <= marks.bottom(); ++y)
      for (int x = marks.left(); x <= marks.right(); ++x)
        differing += twice.pixel(x, y) != enlarged.pixel(x, y);
    EXPECT_GE(differing, 20) << name_of(c, 2);
  }
}

// Between whole ratios the art is scaled smoothly: each mark pixel is white,
// the mark's colour or a mix of the two, and the mark covers about as much of
// its box as the art does.
TEST_F(DevicePixelPicturesTest, MarksBetweenWholeRatiosKeepTheirColourAndTheirInk) {
  for (qreal ratio : {1.25, 1.5, 1.75})
    for (const TCard& c : whole_deck()) {
      const QImage face = render_picture(face_picture(kUprightCard, c), ratio);
      const bool red = c.suit == 1 || c.suit == 3;
      const std::pair<QRect, const QImage*> marks[] = {
          {device_rect({kValueMarkAt, kGlyphSize}, ratio),
           &value_glyphs().art(value_glyph_index(c), 2)},
          {device_rect({kSuitMarkAt, kGlyphSize}, ratio),
           &suit_glyphs().art(suit_glyph_index(c), 2)},
      };
      for (const auto& [box, art] : marks) {
        double ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
          for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = face.pixelColor(x, y);
            if (red)
              ASSERT_TRUE(p.red() == 255 && p.green() == p.blue())
                  << name_of(c, ratio) << " at " << x << "," << y;
            else
              ASSERT_TRUE(p.red() == p.green() && p.green() == p.blue())
                  << name_of(c, ratio) << " at " << x << "," << y;
            ink += (255 - p.green()) / 255.0;
          }
        double art_ink = 0;
        for (int y = 0; y < art->height(); ++y)
          for (int x = 0; x < art->width(); ++x) art_ink += art->pixelColor(x, y).alpha() / 255.0;
        const double expected = art_ink * (box.width() * box.height()) / (32.0 * 24.0);
        EXPECT_NEAR(ink, expected, 0.12 * expected) << name_of(c, ratio);
      }
    }
}

// At 1.5 a device pixel is two by two pixels of the 3x art: it shows how much
// of them the mark covers, rather than copying one of them.
TEST_F(DevicePixelPicturesTest, MarksAtOneAndAHalfShowTheCoverageOfTheFinestArt) {
  for (const TCard& c : whole_deck()) {
    const QImage face = render_picture(face_picture(kUprightCard, c), 1.5);
    const std::pair<QPoint, const QImage*> marks[] = {
        {{3, 5}, &value_glyphs().art(value_glyph_index(c), 3)},
        {{3, 23}, &suit_glyphs().art(suit_glyph_index(c), 3)},
    };
    for (const auto& [at, art] : marks) {
      int blended = 0;
      for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 24; ++x) {
          int covered = 0;
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
              covered += art->pixelColor(2 * x + dx, 2 * y + dy).alpha();
          const int whiteness = 255 - covered / 4;
          const QColor p = face.pixelColor(at.x() + x, at.y() + y);
          ASSERT_NEAR(p.green(), whiteness, 8) << name_of(c, 1.5) << " at " << x << "," << y;
          blended += covered > 0 && covered < 4 * 255;
        }
      EXPECT_GT(blended, 0) << name_of(c, 1.5);
    }
  }
}

// The centre draws marks onto a picture it keeps: that gives the same pixels
// as a face rendered whole.
TEST_F(DevicePixelPicturesTest, MarksDrawnOnARenderedBlankMatchAFaceRenderedWhole) {
  for (qreal ratio : {1.0, 1.5, 2.0, 3.0})
    for (const TCard& c : whole_deck()) {
      QImage picture = render_picture(blank_picture(), ratio);
      draw_marks(picture, c);
      EXPECT_EQ(picture, render_picture(face_picture(kUprightCard, c), ratio)) << name_of(c, ratio);
      EXPECT_EQ(picture.devicePixelRatio(), ratio);
    }
}

// Marks are opaque, so a card drawn again lies over everything drawn before.
TEST_F(DevicePixelPicturesTest, PictureKeepsTheLastDrawingOfEachCard) {
  const TCard seven = make_card(7, 3);
  const TCard eight = make_card(8, 2);
  CardPicture picture = blank_picture();
  add_marks(picture, seven);
  add_marks(picture, eight);
  add_marks(picture, TCard{});
  add_marks(picture, seven);
  ASSERT_EQ(picture.marks.size(), 2);
  EXPECT_TRUE(same_card(picture.marks[0], eight));
  EXPECT_TRUE(same_card(picture.marks[1], seven));
  for (qreal ratio : {1.0, 2.0}) {
    QImage drawn = render_picture(blank_picture(), ratio);
    for (const TCard& c : {seven, eight, seven}) draw_marks(drawn, c);
    EXPECT_EQ(render_picture(picture, ratio), drawn) << ratio;
  }
}

}  // namespace
}  // namespace quillmoor::testing
