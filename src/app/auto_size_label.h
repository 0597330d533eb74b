// A label that keeps itself one line of text high, like the labels the table
// layout was designed with: its designed height follows its designed font.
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
  // pixel of leading, which gives the 96-dpi system sizes the layout expects
  // (13 pixels at 8 points, 16 at 10).
  static int line_height(const QFont& font);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fit_height();

  TableZoom& zoom_;
};

}  // namespace quillmoor
