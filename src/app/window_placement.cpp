/*
 * Works out places, areas and zooms from the values passed in alone, keeping no state.
 */
#include "app/window_placement.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

namespace {

int fitted(int designed, int length, int first, int available_length) {
  const int last_start = first + available_length - length;
  // A length of 602 in an area of 640 from 0 can start at 38 at the latest, so a designed 138
  // becomes 38. The outer max wins when the length exceeds the area and last_start falls before
  // first.
  return std::max(first, std::min(designed, last_start));
}

}  // namespace

QPoint opening_position(QPoint designed, QSize outer, const QRect& available) {
  return {fitted(designed.x(), outer.width(), available.left(), available.width()),
          fitted(designed.y(), outer.height(), available.top(), available.height())};
}

qreal fitting_zoom(QSize table, QSize chrome, QSize available) {
  const QSize room = available - chrome;
  return std::clamp(
      std::min(qreal(room.width()) / table.width(), qreal(room.height()) / table.height()),
      kLeastZoom, qreal(1));
}

QRect usable_area(const QRect& available, qreal device_pixel_ratio) {
  if (device_pixel_ratio == std::floor(device_pixel_ratio)) return available;
  return available.adjusted(1, 1, -1, -1);
}

bool lies_on_screens(QPoint frame_place, const QList<QRect>& available_areas) {
  // The whole grip must lie in one area; a grip split between two screens does not count.
  const QRect grip(frame_place, kCaptionGrip);
  return std::any_of(available_areas.begin(), available_areas.end(),
                     [&](const QRect& area) { return area.contains(grip); });
}

}  // namespace quillmoor
