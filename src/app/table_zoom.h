// The table's zoom: the one place where designed pixels meet the screen.
// Designed pixels are the coordinates of the window as designed, 602 x 481
// outside, in which the game library and the layout work; device pixels are
// the screen's. Qt places a control between the two: at its designed
// rectangle scaled by the zoom, which the screen's device pixel ratio scales
// on to device pixels. When the client area is larger (or, on a screen too
// small for it, smaller) than designed, the table is shown at zoom z =
// min(client width / designed width, client height / designed height),
// every control's edges scaled by z and each rounded to a whole pixel on its
// own, as device pixels round at a device pixel ratio, and the fonts scaled
// by z. In a client area of the designed size the table lies at its designed
// place; in any other it is centred by what it draws, whose margins in the
// designed window are uneven.
#pragma once

#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quillmoor {

// A rectangle scaled by `ratio`, each edge scaled and rounded to a whole pixel
// on its own, as Qt clips painting: rectangles that meet before scaling meet
// after it too. The zoom places the table's controls by it, and a picture
// finds by it the device pixels it covers.
QRect device_rect(QRect rect, qreal ratio);
// A font scaled by the zoom: its pixel size rounded to a whole pixel, or its
// point size as it comes. At zoom 1 it is exactly the font.
QFont scaled_font(const QFont& font, qreal zoom);

class TableZoom {
 public:
  // The client area the table was designed for; the zoom is 1 in an area of
  // this size.
  void set_designed_size(QSize designed) { designed_ = designed; }
  QSize designed_size() const { return designed_; }

  // A control's pixels to a designed pixel, 1 at the designed size; the
  // controls that draw at the zoom read it here.
  qreal zoom() const { return zoom_; }
  // The zoom and the centring for a client area of that size; returns true
  // when either changed, and then every control has been placed anew, and
  // repainted when the zoom changed.
  bool fit(QSize client);
  // What the table draws now, in designed pixels of the client area: the
  // table is centred by it. Until one is given, by the designed client area.
  void set_drawn_extent(const QRect& designed);
  // Where what the table draws lies in the client area.
  QRect drawn_in_client() const { return to_client(centred_part()); }
  // True while fit() gives the controls their scaled fonts.
  bool rescaling() const { return rescaling_; }

  // A control's place in designed pixels, within its parent. The control's
  // geometry follows it at the zoom; a control of the table is only ever
  // placed through here.
  void set_geometry(QWidget* control, const QRect& designed);
  void move(QWidget* control, QPoint designed);
  void resize(QWidget* control, QSize designed);
  QRect geometry(const QWidget* control) const;
  // A control's place in designed pixels of the client area.
  QRect designed_in_client(const QWidget* control) const;

  // A font in designed size for a control and all that inherit from it;
  // the control gets it scaled by the zoom.
  void set_font(QWidget* control, const QFont& designed);
  // The designed font of a control: its own, else that of the nearest
  // parent with one.
  QFont font(const QWidget* control) const;

 private:
  // A rectangle of the designed client area in the client's coordinates.
  QRect to_client(const QRect& designed) const;
  // The part of the designed client area that is centred: what the table
  // draws, or all of it while that is not known.
  QRect centred_part() const { return extent_.isEmpty() ? QRect(QPoint(), designed_) : extent_; }
  QPoint origin_for(QSize client, qreal zoom) const;
  // Places every control anew; repaints them too when the zoom changed.
  void place_all(bool rescaled);
  void place(QWidget* control) const;

  QSize designed_;
  QRect extent_;
  QSize client_;
  qreal zoom_ = 1;
  // Where the designed client area's top-left corner lies in the client.
  QPoint origin_;
  bool rescaling_ = false;
  QHash<QWidget*, QRect> geometry_;
  QHash<QWidget*, QFont> fonts_;
};

}  // namespace quillmoor
