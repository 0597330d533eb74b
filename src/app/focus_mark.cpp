#include "app/focus_mark.h"

#include <QPainter>

#include "app/frame_painting.h"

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
  fill_frame(painter, rect(), kLineWidth, palette().color(QPalette::Highlight));
}

}  // namespace quillmoor
