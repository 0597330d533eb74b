// A label that keeps itself one line of text high: its designed height follows
// its designed font, and the layout places what lies below it by that height.
#pragma once

#include <QLabel>

#include "app/table_zoom.h"

namespace quillmoor {

class AutoSizeLabel : public QLabel {
  Q_OBJECT
 public:
  // The zoom places the label; it must outlive it.
  AutoSizeLabel(TableZoom& zoom, QWidget* parent);

  // Captions go through here rather than setText, so the label refits.
  void set_caption(const QString& caption);
  // The height of one line of the given font: its metrics' height plus one
  // pixel of leading, which at 96 dots per inch makes a line of 8 points 13
  // designed pixels high and one of 10 points 16, the heights the table is
  // laid out with.
  static int line_height(const QFont& font);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fit_height();

  TableZoom& zoom_;
};

}  // namespace quillmoor
