// Where the main window opens on its screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillmoor {

// The designed position when a window of the given outer size fits there
// within the screen's available area; otherwise the position nearest to it
// from which the window lies wholly in that area. A window larger than the
// area keeps its top-left corner (caption, menu) in view, at the area's
// top-left.
QPoint opening_position(QPoint designed, QSize outer, const QRect& available);

// The part of a screen's available area, in window pixels, that a window can
// be sure to cover on it: at a fractional scale factor the area and a
// window's place and size are each rounded to whole pixels, which can put a
// window's edge one device pixel past the screen's, so a pixel is given up on
// each side.
QRect usable_area(const QRect& available, qreal device_pixel_ratio);

}  // namespace quillmoor
