// An image control of the table: it shows its picture unscaled at its top-left
// corner and reports a click with its tag.
#pragma once

#include <QImage>
#include <QWidget>

namespace quillmoor {

class CardImage : public QWidget {
  Q_OBJECT
 public:
  CardImage(int tag, QWidget* parent);

  int tag() const { return tag_; }
  // A picked card of the human's hand; a screen reader hears of every change.
  bool picked() const { return picked_; }
  void set_picked(bool picked);
  const QImage& picture() const { return picture_; }
  // Changing the picture through here repaints the control.
  void set_picture(QImage picture);
  template <class Painting>
  void paint_on_picture(Painting paint) {
    paint(picture_);
    update();
  }

 signals:
  void clicked(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int tag_;
  QImage picture_;
  bool pressed_ = false;
  bool picked_ = false;
};

}  // namespace quillmoor
