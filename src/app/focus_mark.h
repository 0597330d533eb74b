// The keyboard focus mark of the human's hand: a frame drawn over the table,
// around the part of the focused card that shows, so the card pictures stay
// exactly as painted. Mouse input passes through it to the cards below.
#pragma once

#include <QWidget>

namespace quillmoor {

class FocusMark : public QWidget {
  Q_OBJECT
 public:
  explicit FocusMark(QWidget* parent);

  // The mark's place, in designed pixels, for the given part of a card: just
  // outside it.
  static QRect around(const QRect& shown_part);
  // The table's zoom: the frame is kLineWidth designed pixels wide.
  void set_zoom(qreal zoom);

  static constexpr int kLineWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal zoom_ = 1;
};

}  // namespace quillmoor
