/*
 * Maps designed coordinates onto the client area with one zoom and one origin. The designed
 * rectangles and fonts stay in two hashes and every placement is computed from them, so repeated
 * resizing gathers no rounding error. Changing the client size or the drawn extent re-places the
 * recorded controls, while setting one control's geometry or font records it and applies the
 * current zoom at once.
 */
#include "app/table_zoom.h"

#include <QWidget>
#include <algorithm>

namespace quillmoor {

QRect device_rect(QRect rect, qreal ratio) {
  const QPoint top_left(qRound(rect.left() * ratio), qRound(rect.top() * ratio));
  // The edge just past the rectangle is rounded, since QRect's right() lies one pixel inside it.
  // At ratio 1.5 a rect from 0, 5 wide, ends at pixel 7 (7.5 rounds to 8, less 1), and its
  // neighbour from 5 starts at 8.
  const QPoint end(qRound((rect.left() + rect.width()) * ratio),
                   qRound((rect.top() + rect.height()) * ratio));
  return QRect(top_left, end - QPoint(1, 1));
}

bool TableZoom::fit(QSize client) {
  client_ = client;
  qreal zoom = 1;
  // Zoom stays 1 while either size is empty, which also avoids a division by zero.
  if (!designed_.isEmpty() && !client.isEmpty())
    zoom = std::min(qreal(client.width()) / designed_.width(),
                    qreal(client.height()) / designed_.height());
  const QPoint origin = origin_for(client, zoom);
  if (zoom == zoom_ && origin == origin_) return false;
  const bool rescaled = zoom != zoom_;
  zoom_ = zoom;
  origin_ = origin;
  if (rescaled) {
    // setFont() sends its change events before it returns, so their handlers can see this flag.
    rescaling_ = true;
    for (auto it = fonts_.cbegin(); it != fonts_.cend(); ++it)
      it.key()->setFont(scaled_font(it.value(), zoom_));
    rescaling_ = false;
  }
  place_all(rescaled);
  return true;
}

void TableZoom::set_drawn_extent(const QRect& designed) {
  if (designed == extent_) return;
  extent_ = designed;
  const QPoint origin = origin_for(client_, zoom_);
  if (origin == origin_) return;
  origin_ = origin;
  place_all(false);
}

// Whatever the extent, a client area of the designed size shows the table
// exactly as designed.
QPoint TableZoom::origin_for(QSize client, qreal zoom) const {
  if (client == designed_) return {};
  const QRect centred = device_rect(extent_.isEmpty() ? QRect(QPoint(), designed_) : extent_, zoom);
  // Subtracting the left edge cancels the extent's own offset: 560 wide from 20 at zoom 1 in a
  // client 800 wide gives 120 - 20 = 100, leaving 120 on both sides.
  return QPoint((client.width() - centred.width()) / 2 - centred.left(),
                (client.height() - centred.height()) / 2 - centred.top());
}

// A control that draws at the zoom (a card's picture, the focus mark)
// repaints even where its edges round as they did.
void TableZoom::place_all(bool rescaled) {
  for (auto it = geometry_.cbegin(); it != geometry_.cend(); ++it) {
    place(it.key());
    if (rescaled) it.key()->update();
  }
}

void TableZoom::set_geometry(QWidget* control, const QRect& designed) {
  geometry_.insert(control, designed);
  place(control);
}

void TableZoom::move(QWidget* control, QPoint designed) {
  set_geometry(control, {designed, geometry(control).size()});
}

void TableZoom::resize(QWidget* control, QSize designed) {
  set_geometry(control, {geometry(control).topLeft(), designed});
}

QRect TableZoom::geometry(const QWidget* control) const {
  return geometry_.value(const_cast<QWidget*>(control));
}

void TableZoom::set_font(QWidget* control, const QFont& designed) {
  fonts_.insert(control, designed);
  control->setFont(scaled_font(designed, zoom_));
}

QFont TableZoom::font(const QWidget* control) const {
  for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
    const auto found = fonts_.constFind(const_cast<QWidget*>(w));
    if (found != fonts_.cend()) return found.value();
  }
  return control->font();
}

QRect TableZoom::to_client(const QRect& designed) const {
  return device_rect(designed, zoom_).translated(origin_);
}

// Every edge is scaled from the designed client area, so controls that meet
// in designed pixels meet at every zoom, also across a panel's edge.
QRect TableZoom::designed_in_client(const QWidget* control) const {
  QRect in_client = geometry(control);
  for (const QWidget* parent = control->parentWidget(); parent != nullptr;
       parent = parent->parentWidget()) {
    const auto found = geometry_.constFind(const_cast<QWidget*>(parent));
    // The first parent without a recorded place counts as the client area's origin.
    if (found == geometry_.cend()) break;
    in_client.translate(found.value().topLeft());
  }
  return in_client;
}

void TableZoom::place(QWidget* control) const {
  QRect shown = to_client(designed_in_client(control));
  const QWidget* parent = control->parentWidget();
  // Subtracting the parent's rounded corner keeps the child's edges on the client-wide rounding.
  // At zoom 1.5, a child at 1 in a parent at 1 lands at 3 - 2 = 1; scaling its own 1 would give 2.
  if (parent != nullptr && geometry_.contains(const_cast<QWidget*>(parent)))
    shown.translate(-to_client(designed_in_client(parent)).topLeft());
  if (control->geometry() != shown) control->setGeometry(shown);
}

QFont scaled_font(const QFont& font, qreal zoom) {
  if (zoom == 1) return font;
  QFont scaled = font;
  // pixelSize() is -1 for a font set in points.
  if (font.pixelSize() > 0)
    scaled.setPixelSize(std::max(1, qRound(font.pixelSize() * zoom)));
  else
    scaled.setPointSizeF(font.pointSizeF() * zoom);
  return scaled;
}

}  // namespace quillmoor
