#include "app/window_placement.h"

#include <algorithm>

namespace quillmoor {

namespace {

int fitted(int designed, int length, int first, int available_length) {
  const int last_start = first + available_length - length;
  return std::max(first, std::min(designed, last_start));
}

}  // namespace

QPoint opening_position(QPoint designed, QSize outer, const QRect& available) {
  return {fitted(designed.x(), outer.width(), available.left(), available.width()),
          fitted(designed.y(), outer.height(), available.top(), available.height())};
}

}  // namespace quillmoor
