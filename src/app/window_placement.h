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

}  // namespace quillmoor
