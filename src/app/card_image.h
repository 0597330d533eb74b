// An image control of the table: it shows its picture device pixel for device
// pixel at its top-left corner and reports a click with its tag.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "app/card_pictures.h"
#include "app/svg_deck.h"
#include "app/table_zoom.h"

namespace quillmoor {

class CardImage : public QWidget {
  Q_OBJECT
 public:
  // The picture is drawn at the table's zoom; the zoom must outlive the
  // control.
  CardImage(int tag, const TableZoom& zoom, QWidget* parent);

  int tag() const { return tag_; }
  // A picked card of the human's hand; a screen reader hears of every change.
  bool picked() const { return picked_; }
  void set_picked(bool picked);
  // What the picture shows, in the table's designed pixels.
  const CardPicture& content() const { return content_; }
  // The picture in the device pixels of the screen the control is on, as
  // many as it covers in its window, its ratio that of its drawing (zoom x
  // device pixel ratio). It is rendered when its content is set and again
  // only when that ratio has changed since (the window moved to another
  // screen, the table was zoomed) or when a move or a zoom changed how its
  // edges round to device pixels: a picture costs one rendering per content
  // and size, and a card keeps only the picture of its current size.
  // Drawn from a deck, a size the deck has no picture of yet shows the
  // card's picture of another size scaled, at once, and the picture
  // rendered for the size once the size has stayed kCrispAfterMs: a drag
  // of the window's edge renders no card at every step.
  const QImage& picture() const;
  // The picture rendered for its size now, when a scaled one is shown.
  void finish_picture();
  bool picture_is_scaled() const { return scaled_; }
  static constexpr int kCrispAfterMs = 150;
  // Changing the picture through here repaints the control.
  void set_picture(CardPicture content);
  void add_marks(const TCard& card);
  // The deck the picture is drawn from, or none for the pictures as
  // designed. A deck's cards have rounded corners, through which the table
  // and the cards beneath show.
  void set_deck(std::shared_ptr<const SvgDeck> deck);

 signals:
  void clicked(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QSize device_size() const;
  QImage rendered() const;
  // Device pixels to a designed pixel.
  qreal drawing_ratio() const { return zoom_.zoom() * devicePixelRatio(); }

  int tag_;
  const TableZoom& zoom_;
  CardPicture content_;
  std::shared_ptr<const SvgDeck> deck_;
  mutable QImage picture_;
  mutable bool scaled_ = false;
  mutable QTimer crisp_later_;
  bool pressed_ = false;
  bool picked_ = false;
};

}  // namespace quillmoor
