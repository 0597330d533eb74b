// The glyph pictures: count, size, colours and masks.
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

// Every glyph is a solid mark of one colour on a transparent ground.
TEST_F(GlyphTest, EachGlyphIsOneOpaqueColourInsideATransparentMask) {
  std::vector<GlyphCase> cases;
  for (int i = 0; i < 13; ++i) cases.push_back({"values", i, Qt::black});
  for (int i = 13; i < 26; ++i) cases.push_back({"values", i, QColor(255, 0, 0)});
  cases.push_back({"suits", 0, QColor(255, 0, 0)});
  cases.push_back({"suits", 1, Qt::black});
  cases.push_back({"suits", 2, QColor(255, 0, 0)});
  cases.push_back({"suits", 3, Qt::black});
  for (const GlyphCase& c : cases) {
    const GlyphList& list = std::string_view(c.list) == "values" ? value_glyphs() : suit_glyphs();
    const QImage& glyph = list.glyph(c.index);
    int opaque = 0;
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x) {
        const QColor pixel = glyph.pixelColor(x, y);
        if (pixel.alpha() == 0) continue;
        EXPECT_EQ(pixel.alpha(), 255) << c.list << c.index << " at " << x << "," << y;
        EXPECT_EQ(pixel.rgb(), c.colour.rgb()) << c.list << c.index << " at " << x << "," << y;
        ++opaque;
      }
    EXPECT_GT(opaque, 20) << c.list << c.index;
    EXPECT_EQ(glyph.pixelColor(0, 0).alpha(), 0) << c.list << c.index;
    EXPECT_EQ(glyph.pixelColor(15, 11).alpha(), 0) << c.list << c.index;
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
