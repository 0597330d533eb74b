// A label that keeps itself one line of text high, like the labels the table
// layout was designed with: its height follows its font and its caption.
#pragma once

#include <QLabel>

namespace quillmoor {

class AutoSizeLabel : public QLabel {
  Q_OBJECT
 public:
  explicit AutoSizeLabel(QWidget* parent);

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
};

}  // namespace quillmoor
