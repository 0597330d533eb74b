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

  // Frames the given rectangle of the parent, just outside it.
  void frame(const QRect& shown_part);

  static constexpr int kLineWidth = 2;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quillmoor
