// A list of equally sized glyph pictures with transparent surroundings, drawn
// by index: the value marks and the suit marks of the cards. Each glyph has
// its art for one, two and three device pixels to a designed pixel, and
// vector art for every other size.
#pragma once

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QSvgRenderer;

namespace quillmoor {

inline constexpr int kGlyphWidth = 16;
inline constexpr int kGlyphHeight = 12;
inline constexpr QSize kGlyphSize{kGlyphWidth, kGlyphHeight};
// The art of "name.png" at 2x is "name@2x.png", at 3x "name@3x.png"; its
// vector art is "name.svg", in designed pixels of the glyph's box.
inline constexpr int kArtScales = 3;

class GlyphList {
 public:
  // Loads the pictures of the given 1x paths, their 2x and 3x art and their
  // vector art, in that order; a missing or wrongly sized picture is a broken
  // build, reported by throwing std::runtime_error.
  explicit GlyphList(const QStringList& paths);
  ~GlyphList();
  GlyphList(const GlyphList&) = delete;
  GlyphList& operator=(const GlyphList&) = delete;

  int count() const { return static_cast<int>(glyphs_.size()); }
  // The glyph's art for 1, 2 or 3 device pixels to a designed pixel.
  const QImage& art(int index, int scale) const {
    return glyphs_.at(static_cast<std::size_t>(index)).art.at(static_cast<std::size_t>(scale - 1));
  }
  // The glyph as drawn at one device pixel to a designed pixel.
  const QImage& glyph(int index) const { return art(index, 1); }
  // The glyph's vector art drawn for a box of that many device pixels, each
  // pixel showing how much of it the mark covers, as text is drawn.
  QImage vector_art(int index, QSize box) const;
  // The glyph for a box of that many device pixels: its art for that size
  // where there is one, else its vector art drawn for exactly that box; art
  // made for a smaller or larger box and scaled would be soft. The last box
  // drawn for is kept, so a table of cards draws each glyph once for a size.
  const QImage& glyph_for(int index, QSize box) const;
  // Only the glyph's own pixels are painted; what lies around it shows
  // through. The box is in the painter's pixels.
  void draw(QPainter& painter, const QRect& box, int index) const;

 private:
  struct Glyph {
    std::array<QImage, kArtScales> art;
    std::unique_ptr<QSvgRenderer> vector;
    mutable QImage drawn;  // the vector art at the last box asked for
  };
  std::vector<Glyph> glyphs_;
};

// imglstValues: 0..12 the values three to two in black, 13..25 the same in red.
const GlyphList& value_glyphs();
// imgLstSuits: diamond, club, heart, spade.
const GlyphList& suit_glyphs();

}  // namespace quillmoor
