/*
 * Loads the card marks from the program's resources and paints them by index. Each glyph is read
 * once, as bitmaps at three scales and as a vector renderer; a request for a box takes the bitmap
 * of exactly that size or else rasterises the vector. That raster stays in the glyph, written from
 * const methods, so two threads must not draw from one list at once.
 */
#include "app/glyph_list.h"

#include <QDir>
#include <QSvgRenderer>
#include <stdexcept>

namespace quillmoor {

namespace {

QImage load_art(const QString& path, int scale) {
  const QString file = scale == 1 ? path : path.chopped(4) + QStringLiteral("@%1x.png").arg(scale);
  QImage art(file);
  // A file that cannot be read gives a null image, whose size also differs, so one test catches
  // both cases. Scale 3 must be 48 x 36.
  if (art.size() != kGlyphSize * scale)
    throw std::runtime_error("glyph picture missing or not " + std::to_string(kGlyphWidth * scale) +
                             " x " + std::to_string(kGlyphHeight * scale) + ": " +
                             file.toStdString());
  // Qt reads a ratio of 2 or 3 from an "@2x" or "@3x" name; the art is drawn
  // in device pixels, so it has none of its own.
  art.setDevicePixelRatio(1);
  return art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::unique_ptr<QSvgRenderer> load_vector_art(const QString& path) {
  const QString file = path.chopped(4) + QStringLiteral(".svg");
  auto vector = std::make_unique<QSvgRenderer>(file);
  if (!vector->isValid() || vector->defaultSize() != kGlyphSize)
    throw std::runtime_error("glyph vector art missing or not " + std::to_string(kGlyphWidth) +
                             " x " + std::to_string(kGlyphHeight) + ": " + file.toStdString());
  return vector;
}

}  // namespace

GlyphList::GlyphList(const QStringList& paths) {
  for (const QString& path : paths) {
    Glyph glyph;
    for (int scale = 1; scale <= kArtScales; ++scale)
      glyph.art[static_cast<std::size_t>(scale - 1)] = load_art(path, scale);
    glyph.vector = load_vector_art(path);
    glyphs_.push_back(std::move(glyph));
  }
}

// Defined here, where QSvgRenderer is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
GlyphList::~GlyphList() = default;

QImage GlyphList::vector_art(int index, QSize box) const {
  QImage drawn(box, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, which would show around the mark.
  drawn.fill(Qt::transparent);
  {
    // The inner block ends the painter before the image is returned.
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    glyphs_.at(static_cast<std::size_t>(index)).vector->render(&painter, QRectF(drawn.rect()));
  }
  return drawn;
}

const QImage& GlyphList::glyph_for(int index, QSize box) const {
  const Glyph& glyph = glyphs_.at(static_cast<std::size_t>(index));
  // A 32 x 24 box gets the 2x art, while 24 x 18 matches none and goes to the vector. A reference
  // to the drawn image shows other pixels once the same glyph is asked for at another such size.
  for (const QImage& art : glyph.art)
    if (art.size() == box) return art;
  if (glyph.drawn.size() != box) glyph.drawn = vector_art(index, box);
  return glyph.drawn;
}

void GlyphList::draw(QPainter& painter, const QRect& box, int index) const {
  painter.drawImage(box.topLeft(), glyph_for(index, box.size()));
}

namespace {

// The file names sort in list order: their names begin with the index. The
// 2x and 3x art is found from each 1x name.
QStringList glyph_files(const QString& prefix) {
  QStringList paths;
  const QDir dir(QStringLiteral(":/glyphs"));
  // The sort compares text, so the indexes need equally many digits: "value-10" comes before
  // "value-2".
  for (const QString& name :
       dir.entryList({prefix + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
    if (!name.contains(QLatin1Char('@'))) paths.append(dir.filePath(name));
  return paths;
}

}  // namespace

const GlyphList& value_glyphs() {
  static const GlyphList list(glyph_files(QStringLiteral("value")));
  return list;
}

const GlyphList& suit_glyphs() {
  static const GlyphList list(glyph_files(QStringLiteral("suit")));
  return list;
}

}  // namespace quillmoor
