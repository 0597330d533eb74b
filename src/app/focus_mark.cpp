/*
 * Paints a frame just outside the rectangle it marks, its thickness following the table's zoom.
 */
#include "app/focus_mark.h"

#include <QPainter>
#include <algorithm>

#include "app/frame_painting.h"

namespace quillmoor {

FocusMark::FocusMark(const TableZoom& zoom, QWidget* parent) : QWidget(parent), zoom_(zoom) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

QRect FocusMark::around(const QRect& shown_part) {
  // A part of 70 by 90 at (10, 10) gives 74 by 94 at (8, 8).
  return shown_part.adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth);
}

// Only the frame is painted, in whole device pixels; the inside stays
// transparent.
void FocusMark::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatio();
  // Zoom 1.5 at ratio 2 gives 6 device pixels; a tiny zoom still gives 1.
  const int width = std::max(1, qRound(kLineWidth * zoom_.zoom() * ratio));
  QPainter painter(this);
  painter.scale(1 / ratio, 1 / ratio);
  fill_frame(painter, QRect(QPoint(0, 0), size() * ratio), width,
             palette().color(QPalette::Highlight));
}

}  // namespace quillmoor
