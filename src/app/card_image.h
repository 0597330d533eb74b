// An image control of the table: it shows its picture device pixel for device
// pixel at its top-left corner and reports a click with its tag.
#pragma once

#include <QImage>
#include <QWidget>

#include "app/card_pictures.h"

namespace quillmoor {

class CardImage : public QWidget {
  Q_OBJECT
 public:
  CardImage(int tag, QWidget* parent);

  int tag() const { return tag_; }
  // A picked card of the human's hand; a screen reader hears of every change.
  bool picked() const { return picked_; }
  void set_picked(bool picked);
  // What the picture shows, in the table's designed pixels.
  const CardPicture& content() const { return content_; }
  // The table's zoom: the picture is drawn for zoom x device pixel ratio
  // device pixels to a designed pixel.
  void set_zoom(qreal zoom);
  // The picture in the device pixels of the screen the control is on, as
  // many as it covers in its window, its ratio that of its drawing (zoom x
  // device pixel ratio). It is rendered when its content is set and again
  // only when that ratio has changed since (the window moved to another
  // screen, the table was zoomed) or when a move or a zoom changed how its
  // edges round to device pixels: a picture costs one rendering per content
  // and size, and a card keeps only the picture of its current size.
  const QImage& picture() const;
  // Changing the picture through here repaints the control.
  void set_picture(CardPicture content);
  void add_marks(const TCard& card);

 signals:
  void clicked(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QSize device_size() const;
  qreal drawing_ratio() const { return zoom_ * devicePixelRatio(); }

  int tag_;
  CardPicture content_;
  mutable QImage picture_;
  qreal zoom_ = 1;
  bool pressed_ = false;
  bool picked_ = false;
};

}  // namespace quillmoor
