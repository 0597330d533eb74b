// The keyboard focus mark of the human's hand: a frame drawn over the table,
// around the part of the focused card that shows, so the card pictures stay
// exactly as painted. Mouse input passes through it to the cards below.
#pragma once

#include <QWidget>

#include "app/table_zoom.h"

namespace quillmoor {

class FocusMark : public QWidget {
  Q_OBJECT
 public:
  // The frame is drawn at the table's zoom; the zoom must outlive the mark.
  FocusMark(const TableZoom& zoom, QWidget* parent);

  // The mark's place, in designed pixels, for the given part of a card: just
  // outside it.
  static QRect around(const QRect& shown_part);

  // In designed pixels.
  static constexpr int kLineWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const TableZoom& zoom_;
};

}  // namespace quillmoor
