#include "app/focus_mark.h"

#include <QPainter>

namespace quillmoor {

FocusMark::FocusMark(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusMark::frame(const QRect& shown_part) {
  const QRect around = shown_part.adjusted(-kLineWidth, -kLineWidth, kLineWidth, kLineWidth);
  if (geometry() != around) setGeometry(around);
  show();
}

// Only the frame is painted; the inside stays transparent.
void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor colour = palette().color(QPalette::Highlight);
  const QRect all = rect();
  painter.fillRect(QRect(0, 0, all.width(), kLineWidth), colour);
  painter.fillRect(QRect(0, all.height() - kLineWidth, all.width(), kLineWidth), colour);
  painter.fillRect(QRect(0, 0, kLineWidth, all.height()), colour);
  painter.fillRect(QRect(all.width() - kLineWidth, 0, kLineWidth, all.height()), colour);
}

}  // namespace quillmoor
