// Fits the main window's size and place to its screen and its frame.
//
// A window manager frames the window only after it is mapped, and the client
// area then moves inside the frame. While the manager reparents the window
// the frame margins can be reported in steps, first the frame's size with
// the client still at its corner, then the client's place in it: a place
// worked out from the first would put the caption off the screen. So the
// outer size and place are fitted when the window first shows and again
// whenever the margins change while the window keeps the size last fitted,
// in its normal state: a size the user gives the window, or a maximised or
// full-screen frame, is left alone, and a place the user gives it stays as
// long as the frame does. A busy manager can also apply an earlier request
// after a later one; a size fitted before is asked for again while the frame
// is watched. The frame is placed by its own corner, once the window has its
// fitted size: the client area's place would be the frame's place plus the
// margins rounded to Qt's whole logical pixels, one device pixel off at a scale factor
// the margins do not divide.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <optional>
#include <vector>

#include "app/window_placement.h"

class QMainWindow;

namespace quillmoor {

class TableZoom;

class WindowFitting {
 public:
  // The window shows the table at `zoom` in its central widget; both must
  // outlive the fitting.
  WindowFitting(QMainWindow& window, TableZoom& zoom);
  WindowFitting(const WindowFitting&) = delete;
  WindowFitting& operator=(const WindowFitting&) = delete;

  // The window has shown: it is fitted, and the first time its frame is
  // watched for a while.
  void shown();
  // The window has moved or its activation has changed, either of which can
  // come with a new frame.
  void frame_may_have_changed();
  // The window has a new size.
  void resized();
  // The window has been maximised, made full screen or restored.
  void state_changed();

  // Before the window first shows: it opens where it was left instead of
  // the designed place and size, at least its least size and at most its
  // screen's; at the designed place when the saved one is on no screen now;
  // then maximised or full screen if it was left so.
  void open_as(const SavedPlacement& saved) { saved_ = saved; }
  // The window's normal place, its size and its state now, when the player
  // has changed any of them since the window opened; nothing otherwise.
  std::optional<SavedPlacement> placement_if_changed() const;

 private:
  bool fit();
  void place_frame();
  void note_normal_placement();
  void restore_to_saved_place();

  QMainWindow& window_;
  TableZoom& zoom_;
  // The frame margins and the size the window was last fitted to; none yet.
  QMargins fitted_margins_{-1, -1, -1, -1};
  QSize fitted_size_;
  // Where the frame is to go once the window has its fitted size, and where
  // it was last fitted to go.
  std::optional<QPoint> frame_place_;
  QPoint fitted_place_;
  std::optional<SavedPlacement> saved_;
  // A window opened maximised or full screen was placed before its frame was
  // known; the first time it is restored it goes to its saved place.
  bool restore_to_saved_ = false;
  // The frame's place and the window's size when last seen in the normal
  // state.
  QPoint normal_place_;
  QSize normal_size_;
  // Every size fitted before the last: while the manager frames the window it
  // can hand one of them back after a later request.
  std::vector<QSize> earlier_fits_;
  // Looks at the frame for a while after the window first shows.
  QTimer frame_watch_;
  int frame_watch_ticks_left_;
};

}  // namespace quillmoor
