/*
 * Paints a frame as four filled strips that lie wholly inside the area; they overlap in the
 * corners, which shows only if the colour is translucent.
 */
#include "app/frame_painting.h"

namespace quillmoor {

void fill_frame(QPainter& painter, const QRect& area, int width, const QColor& colour) {
  const int left = area.left();
  const int top = area.top();
  painter.fillRect(QRect(left, top, area.width(), width), colour);
  painter.fillRect(QRect(left, top + area.height() - width, area.width(), width), colour);
  painter.fillRect(QRect(left, top, width, area.height()), colour);
  painter.fillRect(QRect(left + area.width() - width, top, width, area.height()), colour);
}

}  // namespace quillmoor
