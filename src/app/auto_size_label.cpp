#include "app/auto_size_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace quillmoor {

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {}

void AutoSizeLabel::set_caption(const QString& caption) {
  setText(caption);
  fit_height();
}

int AutoSizeLabel::line_height(const QFont& font) {
  return QFontMetrics(font).height() + 1;
}

void AutoSizeLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fit_height();
}

void AutoSizeLabel::fit_height() {
  const int height = line_height(font());
  if (height != this->height()) resize(width(), height);
}

}  // namespace quillmoor
