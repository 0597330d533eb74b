/*
 * Compares rendered card pictures with the expected colours, one device pixel at a time. A face is
 * checked in three parts: the black outline, the plain ground outside the two mark boxes, and the
 * marks against their art. A back needs only the outline and one solid fill. A failed assertion
 * ends just the helper it stands in, so a face with a bad outline still has its ground and marks
 * checked.
 */
#include "picture_checks.h"

#include "app/glyph_list.h"
#include "app/table_zoom.h"

namespace quillmoor::testing {

void expect_mark(const QImage& picture, QPoint at, const QImage& art, const std::string& what) {
  for (int y = 0; y < art.height(); ++y)
    for (int x = 0; x < art.width(); ++x) {
      const QColor g = art.pixelColor(x, y);
      // Only fully opaque art counts as ink; a pixel with any transparency is expected to be
      // white.
      const QRgb want = g.alpha() == 255 ? g.rgb() : kWhite;
      ASSERT_EQ(picture.pixel(at.x() + x, at.y() + y), want)
          << what << " at " << at.x() + x << "," << at.y() + y;
    }
}

void expect_outline(const QImage& picture, int width, QRgb inside, const std::string& what) {
  const int w = picture.width();
  const int h = picture.height();
  // Runs one step past the band: at width 2, depths 0 and 1 have to be black along the full edges,
  // and depth 2 has to be the inside colour. That last ring starts and stops 2 pixels in, since
  // its ends would otherwise run into the black band.
  for (int d = 0; d <= width; ++d) {
    const QRgb want = d < width ? kBlack : inside;
    const int from = d < width ? 0 : width;
    for (int x = from; x < w - from; ++x) {
      ASSERT_EQ(picture.pixel(x, d), want) << what << " top edge " << x << " depth " << d;
      ASSERT_EQ(picture.pixel(x, h - 1 - d), want)
          << what << " bottom edge " << x << " depth " << d;
    }
    for (int y = from; y < h - from; ++y) {
      ASSERT_EQ(picture.pixel(d, y), want) << what << " left edge " << y << " depth " << d;
      ASSERT_EQ(picture.pixel(w - 1 - d, y), want) << what << " right edge " << y << " depth " << d;
    }
  }
}

void expect_plain_elsewhere(const QImage& picture, qreal ratio, int outline, QRgb fill,
                            const std::string& what) {
  const QRect value = device_rect({kValueMarkAt, QSize(16, 12)}, ratio);
  const QRect suit = device_rect({kSuitMarkAt, QSize(16, 12)}, ratio);
  for (int y = outline; y < picture.height() - outline; ++y)
    for (int x = outline; x < picture.width() - outline; ++x) {
      if (value.contains(x, y) || suit.contains(x, y)) continue;
      ASSERT_EQ(picture.pixel(x, y), fill) << what << " at " << x << "," << y;
    }
}

void expect_face_at(const QImage& picture, qreal ratio, QSize size, const TCard& card,
                    const std::string& what) {
  // Sizes and mark positions are given for ratio 1 and multiplied by this whole number, which is
  // also the outline's width: 1 pixel at ratio 1, 3 at ratio 3.
  const int scale = qRound(ratio);
  ASSERT_EQ(picture.size(), size * scale) << what;
  ASSERT_EQ(picture.devicePixelRatio(), ratio) << what;
  expect_outline(picture, scale, kWhite, what);
  expect_plain_elsewhere(picture, ratio, scale, kWhite, what);
  expect_mark(picture, kValueMarkAt * scale, value_glyphs().art(value_glyph_index(card), scale),
              what + " value");
  expect_mark(picture, kSuitMarkAt * scale, suit_glyphs().art(suit_glyph_index(card), scale),
              what + " suit");
}

void expect_back_at(const QImage& picture, qreal ratio, QSize size, const std::string& what) {
  const int scale = qRound(ratio);
  ASSERT_EQ(picture.size(), size * scale) << what;
  ASSERT_EQ(picture.devicePixelRatio(), ratio) << what;
  expect_outline(picture, scale, kBlue, what);
  for (int y = scale; y < picture.height() - scale; ++y)
    for (int x = scale; x < picture.width() - scale; ++x)
      ASSERT_EQ(picture.pixel(x, y), kBlue) << what << " at " << x << "," << y;
}

}  // namespace quillmoor::testing
