// Where the main window opens on its screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

namespace quillmoor {

// The window as designed: its frame's place on the screen and its outer size.
inline constexpr QPoint kWindowPosition{138, 118};
inline constexpr QSize kOuterSize{602, 481};

// The designed position when a window of the given outer size fits there
// within the screen's available area; otherwise the position nearest to it
// from which the window lies wholly in that area. A window larger than the
// area keeps its top-left corner (caption, menu) in view, at the area's
// top-left.
QPoint opening_position(QPoint designed, QSize outer, const QRect& available);

// The largest zoom, at most 1, at which a table of the designed size fits
// the available size with the frame and menu bar (`chrome`) around it: 1
// wherever the designed window fits, less only on a screen too small for it,
// and never below kLeastZoom, where the cards would be too small to tell
// apart; a screen smaller still shows the window's top-left.
inline constexpr qreal kLeastZoom = 0.25;
qreal fitting_zoom(QSize table, QSize chrome, QSize available);

// The part of a screen's available area, in Qt's screen coordinates (device
// pixels over the device pixel ratio), that a window can be sure to cover on
// it: at a fractional scale factor the area and a window's place and size are
// each rounded to whole pixels, which can put a window's edge one device pixel
// past the screen's, so a pixel is given up on each side.
QRect usable_area(const QRect& available, qreal device_pixel_ratio);

// Where the window was left: its frame's place, its own size (without the
// frame) in its normal state, and whether it was maximised or full screen.
struct SavedPlacement {
  QPoint frame_place;
  QSize size;
  Qt::WindowState state = Qt::WindowNoState;
  friend bool operator==(const SavedPlacement&, const SavedPlacement&) = default;
};

// A frame at that place is on a screen when one screen's available area
// holds its top-left corner with room to take hold of the caption; a saved
// place that is on no screen now opens as on a first run.
inline constexpr QSize kCaptionGrip{100, 20};
bool lies_on_screens(QPoint frame_place, const QList<QRect>& available_areas);

}  // namespace quillmoor
