// Card pictures rendered for screens with more than one device pixel to a
// designed pixel: their size, a crisp outline one designed pixel wide, the marks
// drawn from the art of the screen's ratio, and at other ratios from the
// marks' vector art.
#include <QPainter>

#include "app/card_pictures.h"
#include "app/glyph_list.h"
#include "app/table_zoom.h"
#include "english/table_words.h"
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

// Between whole ratios each mark pixel shows how much of it the mark covers:
// it is white, the mark's colour or a mix of the two, and the mark covers
// about as much of its box as the art does.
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

// How many pixels of a mark's box are neither the card's white nor the
// mark's full colour: the mark's soft edge.
struct Mark {
  QRect box;  // in device pixels of the picture
  const GlyphList* list;
  int index;
};

// A mark is black or red, so its green tells how much of a pixel it covers.
int blended_in(const QImage& face, const QRect& box) {
  int blended = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const int green = face.pixelColor(x, y).green();
      blended += green > 0 && green < 255;
    }
  return blended;
}

// A ratio with no art of its own (a zoom between whole numbers, or above 3,
// as on a large screen) draws each mark from its vector art for the device
// pixels of its box: the picture there is the vector art drawn for that box
// over white, not art made for another size and scaled. Above 3 the finest
// art enlarged would blur every edge over more pixels.
TEST_F(DevicePixelPicturesTest, MarksWithoutArtOfTheirSizeAreDrawnForTheirBoxFromTheVectorArt) {
  for (qreal ratio : {1.033, 1.25, 1.5, 1.75, 2.5, 3.57, 4.25})
    for (const TCard& c : whole_deck()) {
      const QImage face = render_picture(face_picture(kUprightCard, c), ratio);
      const Mark marks[] = {
          {device_rect({kValueMarkAt, kGlyphSize}, ratio), &value_glyphs(), value_glyph_index(c)},
          {device_rect({kSuitMarkAt, kGlyphSize}, ratio), &suit_glyphs(), suit_glyph_index(c)},
      };
      for (const auto& [box, list, index] : marks) {
        QImage want(box.size(), QImage::Format_RGB32);
        want.fill(Qt::white);
        QPainter(&want).drawImage(0, 0, list->vector_art(index, box.size()));
        ASSERT_EQ(face.copy(box), want) << name_of(c, ratio);
        QImage scaled(box.size(), QImage::Format_RGB32);
        scaled.fill(Qt::white);
        QPainter(&scaled).drawImage(0, 0,
                                    list->art(index, 3).scaled(box.size(), Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation));
        if (ratio > 3) {
          EXPECT_LT(blended_in(face, box), blended_in(scaled, scaled.rect())) << name_of(c, ratio);
        }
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
