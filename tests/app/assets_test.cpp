// The glyph pictures: count, size, colours and masks, at 1x and in the
// art for 2x and 3x.
#include <gtest/gtest.h>

#include "app/glyph_list.h"
#include "window_fixture.h"

namespace quillmoor::testing {
namespace {

struct GlyphCase {
  const char* list;
  int index;
  QColor colour;
};

class GlyphTest : public WindowTest {
 protected:
  // The window registers the resources the glyph lists load.
  void SetUp() override {
    WindowTest::SetUp();
    open_window();
  }
};

TEST_F(GlyphTest, ListsHoldTwentySixValuesAndFourSuitsOfSixteenByTwelve) {
  ASSERT_EQ(value_glyphs().count(), 26);
  ASSERT_EQ(suit_glyphs().count(), 4);
  for (int i = 0; i < 26; ++i) EXPECT_EQ(value_glyphs().glyph(i).size(), QSize(16, 12)) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(suit_glyphs().glyph(i).size(), QSize(16, 12)) << i;
}

// Every glyph, in each of its art sizes, is a solid mark of one colour on a
// transparent ground.
TEST_F(GlyphTest, EachGlyphIsOneOpaqueColourInsideATransparentMask) {
  std::vector<GlyphCase> cases;
  for (int i = 0; i < 13; ++i) cases.push_back({"values", i, Qt::black});
  for (int i = 13; i < 26; ++i) cases.push_back({"values", i, QColor(255, 0, 0)});
  cases.push_back({"suits", 0, QColor(255, 0, 0)});
  cases.push_back({"suits", 1, Qt::black});
  cases.push_back({"suits", 2, QColor(255, 0, 0)});
  cases.push_back({"suits", 3, Qt::black});
  for (const GlyphCase& c : cases)
    for (int scale = 1; scale <= 3; ++scale) {
      const GlyphList& list = std::string_view(c.list) == "values" ? value_glyphs() : suit_glyphs();
      const QImage& glyph = list.art(c.index, scale);
      ASSERT_EQ(glyph.size(), QSize(16, 12) * scale) << c.list << c.index << " at " << scale;
      int opaque = 0;
      for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
          const QColor pixel = glyph.pixelColor(x, y);
          if (pixel.alpha() == 0) continue;
          EXPECT_EQ(pixel.alpha(), 255)
              << c.list << c.index << "@" << scale << " " << x << "," << y;
          EXPECT_EQ(pixel.rgb(), c.colour.rgb())
              << c.list << c.index << "@" << scale << " " << x << "," << y;
          ++opaque;
        }
      EXPECT_GT(opaque, 20 * scale * scale) << c.list << c.index << " at " << scale;
      EXPECT_EQ(glyph.pixelColor(0, 0).alpha(), 0) << c.list << c.index << " at " << scale;
      EXPECT_EQ(glyph.pixelColor(glyph.width() - 1, glyph.height() - 1).alpha(), 0)
          << c.list << c.index << " at " << scale;
    }
}

// How much two marks of one size overlap: shared ink over all ink.
double overlap(const QImage& a, const QImage& b) {
  int both = 0;
  int either = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const bool in_a = a.pixelColor(x, y).alpha() > 0;
      const bool in_b = b.pixelColor(x, y).alpha() > 0;
      both += in_a && in_b;
      either += in_a || in_b;
    }
  return either == 0 ? 0 : static_cast<double>(both) / either;
}

// The art at 2x and 3x is drawn anew, not the 1x pixels enlarged, yet shows
// the same mark in the same place of the box: it overlaps its own 1x glyph,
// enlarged, more than those next to it in the list, so the order is kept.
TEST_F(GlyphTest, ArtAtTwoAndThreeRedrawsTheSameMarkInTheSamePlace) {
  for (const GlyphList* list : {&value_glyphs(), &suit_glyphs()})
    for (int scale = 2; scale <= 3; ++scale) {
      std::vector<QImage> enlarged;
      for (int i = 0; i < list->count(); ++i)
        enlarged.push_back(list->glyph(i).scaled(QSize(16, 12) * scale, Qt::IgnoreAspectRatio,
                                                 Qt::FastTransformation));
      for (int i = 0; i < list->count(); ++i) {
        const QImage& art = list->art(i, scale);
        EXPECT_NE(art, enlarged[static_cast<std::size_t>(i)]) << i << " at " << scale;
        const double own = overlap(art, enlarged[static_cast<std::size_t>(i)]);
        EXPECT_GT(own, 0.5) << i << " at " << scale;
        for (int j : {i - 1, i + 1}) {
          if (j < 0 || j >= list->count()) continue;
          EXPECT_LT(overlap(art, enlarged[static_cast<std::size_t>(j)]), own)
              << i << " at " << scale << " looks more like " << j;
        }
      }
    }
}

// The glyph's one colour: that of its art's first opaque pixel.
QRgb colour_of(const QImage& art) {
  for (int y = 0; y < art.height(); ++y)
    for (int x = 0; x < art.width(); ++x)
      if (qAlpha(art.pixel(x, y)) == 255) return art.pixel(x, y);
  return 0;
}

// The vector art is the drawing the 2x and 3x art is made from: drawn for
// their boxes, it is the glyph's one colour throughout, and the pixels it
// covers at least half of overlap the glyph's own art far more than any other
// mark's of its colour (they differ at the edges, where the art counts four
// by four samples of a pixel).
TEST_F(GlyphTest, VectorArtDrawsTheMarksOfTheArtAtTwoAndThree) {
  for (const GlyphList* list : {&value_glyphs(), &suit_glyphs()})
    for (int scale = 2; scale <= 3; ++scale)
      for (int i = 0; i < list->count(); ++i) {
        const QImage& art = list->art(i, scale);
        const QRgb colour = colour_of(art);
        const QImage vector = list->vector_art(i, art.size());
        QImage half_covered(art.size(), QImage::Format_ARGB32);
        half_covered.fill(Qt::transparent);
        for (int y = 0; y < art.height(); ++y)
          for (int x = 0; x < art.width(); ++x) {
            const QColor p = vector.pixelColor(x, y);
            if (p.alpha() == 0) continue;
            ASSERT_EQ(p.rgb(), QColor(colour).rgb())
                << i << " at " << scale << " " << x << "," << y;
            if (p.alpha() >= 128) half_covered.setPixel(x, y, colour);
          }
        const double own = overlap(half_covered, art);
        EXPECT_GT(own, 0.8) << i << " at " << scale;
        for (int j = 0; j < list->count(); ++j) {
          if (j == i || colour_of(list->art(j, scale)) != colour) continue;
          EXPECT_LT(overlap(half_covered, list->art(j, scale)), own - 0.1) << i << " like " << j;
        }
      }
}

// No two value marks of one colour, nor two suit marks, look alike.
TEST_F(GlyphTest, GlyphsAreDistinct) {
  for (int a = 0; a < 26; ++a)
    for (int b = a + 1; b < 26; ++b)
      EXPECT_NE(value_glyphs().glyph(a), value_glyphs().glyph(b)) << a << " " << b;
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      EXPECT_NE(suit_glyphs().glyph(a), suit_glyphs().glyph(b)) << a << " " << b;
}

TEST_F(GlyphTest, WindowCarriesTheApplicationIcon) {
  EXPECT_FALSE(window->windowIcon().isNull());
}

}  // namespace
}  // namespace quillmoor::testing
