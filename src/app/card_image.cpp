#include "app/card_image.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "app/card_image_accessible.h"

namespace quillmoor {

CardImage::CardImage(int tag, QWidget* parent) : QWidget(parent), tag_(tag) {
  static const bool accessible = [] {
    QAccessible::installFactory(&CardImageAccessible::factory);
    return true;
  }();
  Q_UNUSED(accessible);
}

void CardImage::set_picked(bool picked) {
  if (picked == picked_) return;
  picked_ = picked;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
  // Qt's AT-SPI bridge passes a change of the selected state on to the reader
  // only as a selection event.
  QAccessibleEvent selection(this,
                             picked ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
  QAccessible::updateAccessibility(&selection);
}

void CardImage::set_picture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void CardImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

// A click is a press and a release of the left button over the control.
void CardImage::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void CardImage::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked(tag_);
}

}  // namespace quillmoor
