// An image control of the table: it shows its picture unscaled at its top-left
// corner and reports a click with its tag.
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
  // What the picture shows, in window pixels.
  const CardPicture& content() const { return content_; }
  // The picture in the device pixels of the screen the control is on, as
  // many as it covers in its window. It is rendered when its content is set
  // and again only when the control's device pixel ratio has changed since
  // (the window moved to another screen) or, between whole ratios, when a
  // move changed how its edges round to device pixels: a picture costs one
  // rendering per content and ratio.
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

  int tag_;
  CardPicture content_;
  mutable QImage picture_;
  bool pressed_ = false;
  bool picked_ = false;
};

}  // namespace quillmoor
