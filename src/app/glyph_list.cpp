#include "app/glyph_list.h"

#include <QDir>
#include <stdexcept>

namespace quillmoor {

GlyphList::GlyphList(const QStringList& paths) {
  for (const QString& path : paths) {
    QImage glyph(path);
    if (glyph.size() != QSize(kGlyphWidth, kGlyphHeight))
      throw std::runtime_error("glyph picture missing or not 16 x 12: " + path.toStdString());
    glyphs_.append(glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
}

void GlyphList::draw(QPainter& painter, QPoint top_left, int index) const {
  painter.drawImage(top_left, glyphs_.at(index));
}

namespace {

// The file names sort in list order: their names begin with the index.
QStringList glyph_files(const QString& prefix) {
  QStringList paths;
  const QDir dir(QStringLiteral(":/glyphs"));
  for (const QString& name :
       dir.entryList({prefix + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
    paths.append(dir.filePath(name));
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
