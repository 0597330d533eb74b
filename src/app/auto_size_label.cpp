#include "app/auto_size_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace quillmoor {

AutoSizeLabel::AutoSizeLabel(TableZoom& zoom, QWidget* parent) : QLabel(parent), zoom_(zoom) {}

void AutoSizeLabel::set_caption(const QString& caption) {
  setText(caption);
  fit_height();
}

int AutoSizeLabel::line_height(const QFont& font) {
  return QFontMetrics(font).height() + 1;
}

// A font scaled by the zoom is no new designed font: the designed height stays.
void AutoSizeLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange && !zoom_.rescaling()) fit_height();
}

void AutoSizeLabel::fit_height() {
  const QRect designed = zoom_.geometry(this);
  const int height = line_height(zoom_.font(this));
  if (height != designed.height()) zoom_.resize(this, {designed.width(), height});
}

}  // namespace quillmoor
