#include "app/card_image.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "app/card_image_accessible.h"

namespace quillmoor {

// A designed picture paints every pixel the control covers, so Qt paints
// nothing beneath it: neither the table's background nor the parts of the
// cards it lies over.
CardImage::CardImage(int tag, const TableZoom& zoom, QWidget* parent)
    : QWidget(parent), tag_(tag), zoom_(zoom) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  crisp_later_.setSingleShot(true);
  crisp_later_.setInterval(kCrispAfterMs);
  connect(&crisp_later_, &QTimer::timeout, this, &CardImage::finish_picture);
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
  QAccessibleEvent described(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

// A picture as large as the device pixels the control covers in its window
// shows its whole outline. A control parked with no size keeps a picture of
// its content's size for when it is shown.
QSize CardImage::device_size() const {
  const QSize covered = size().isEmpty() ? content_.size * zoom_.zoom() : size();
  return device_rect({mapTo(window(), QPoint(0, 0)), covered}, devicePixelRatio()).size();
}

QImage CardImage::rendered() const {
  scaled_ = false;
  return deck_ ? deck_->render(content_, drawing_ratio(), device_size())
               : render_picture(content_, drawing_ratio(), device_size());
}

const QImage& CardImage::picture() const {
  if (picture_.isNull() ||
      (picture_.devicePixelRatio() == drawing_ratio() && picture_.size() == device_size()))
    return picture_;
  if (!deck_) {
    picture_ = rendered();
    return picture_;
  }
  bool kept = false;
  QImage quick = deck_->quick(content_, drawing_ratio(), device_size(), kept);
  if (quick.isNull()) {
    picture_ = rendered();
    return picture_;
  }
  picture_ = std::move(quick);
  scaled_ = !kept;
  if (scaled_) crisp_later_.start();
  return picture_;
}

void CardImage::finish_picture() {
  if (!scaled_) return;
  picture_ = rendered();
  update();
}

void CardImage::set_picture(CardPicture content) {
  content_ = std::move(content);
  picture_ = rendered();
  update();
}

// Marks drawn again where they already are on top change nothing. A deck
// shows the face of the top card alone, drawn whole.
void CardImage::add_marks(const TCard& card) {
  if (!content_.marks.isEmpty() && same_card(content_.marks.back(), card)) return;
  quillmoor::add_marks(content_, card);
  if (!picture_.isNull()) {
    if (deck_)
      picture_ = rendered();
    else
      draw_marks(picture_, card);
  }
  update();
}

void CardImage::set_deck(std::shared_ptr<const SvgDeck> deck) {
  if (deck == deck_) return;
  deck_ = std::move(deck);
  setAttribute(Qt::WA_OpaquePaintEvent, !deck_);
  if (!picture_.isNull()) picture_ = rendered();
  update();
}

// The picture is drawn over as many device pixels as it has, so it is copied
// pixel for pixel at every zoom. A control with no picture shows the table's
// background.
void CardImage::paintEvent(QPaintEvent*) {
  const QImage& shown = picture();
  QPainter painter(this);
  if (shown.isNull())
    painter.fillRect(rect(), palette().window());
  else
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shown.size()) / devicePixelRatio()), shown);
}

// A click is a press and a release of the left button over the control. The
// release comes to the pressed control wherever it is; the cards of a hand
// overlap, so it counts only where this card is the one on top.
void CardImage::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
}

void CardImage::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(at) &&
                     parentWidget()->childAt(mapToParent(at)) == this;
  pressed_ = false;
  if (click) emit clicked(tag_);
}

}  // namespace quillmoor
