// A list of equally sized glyph pictures with transparent surroundings, drawn
// by index: the value marks and the suit marks of the cards.
#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QStringList>

namespace quillmoor {

inline constexpr int kGlyphWidth = 16;
inline constexpr int kGlyphHeight = 12;

class GlyphList {
 public:
  // Loads the pictures in the given order; a missing or wrongly sized picture
  // is a broken build, reported by throwing std::runtime_error.
  explicit GlyphList(const QStringList& paths);

  int count() const { return static_cast<int>(glyphs_.size()); }
  const QImage& glyph(int index) const { return glyphs_.at(index); }
  // Only the glyph's own pixels are painted; what lies around it shows through.
  void draw(QPainter& painter, QPoint top_left, int index) const;

 private:
  QList<QImage> glyphs_;
};

// imglstValues: 0..12 the values three to two in black, 13..25 the same in red.
const GlyphList& value_glyphs();
// imgLstSuits: diamond, club, heart, spade.
const GlyphList& suit_glyphs();

}  // namespace quillmoor
