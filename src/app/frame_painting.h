// A frame painted as whole pixels: the card outlines and the focus mark.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace quillmoor {

// Fills a band `width` pixels wide along the inside of each edge of `area`,
// in the painter's pixels; the inside is left as it is.
void fill_frame(QPainter& painter, const QRect& area, int width, const QColor& colour);

}  // namespace quillmoor
