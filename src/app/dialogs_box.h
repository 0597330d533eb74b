// The window's message box: as the table is drawn at its zoom, so is the
// box, and it is centred on what the table draws.
#pragma once

#include <QFont>
#include <QMargins>
#include <QMessageBox>
#include <QSize>
#include <vector>

class QAbstractButton;
class QLabel;
class QLayout;

namespace quillmoor {

// A window whose boxes belong to its table.
class BoxHost {
 public:
  // The table's zoom: 1 at the designed size.
  virtual qreal box_zoom() const = 0;
  // What the table draws, in global coordinates.
  virtual QRect table_on_screen() const = 0;

 protected:
  ~BoxHost() = default;
};

// Places a window over the table: its frame centred on what the table
// draws (in global coordinates), and kept on the window's screen.
void place_over_table(QWidget& window, const QRect& table_on_screen);

// A QMessageBox that, when its parent is a BoxHost, is drawn at the table's
// zoom: its fonts, margins, spacing and buttons scaled, and its size the size
// Qt gives it at its normal font, scaled too, so that a box wraps its text
// where it does at zoom 1 and its title has as much room. Its icons are asked
// for at the scaled size, and drawn as large as the style has art for: a
// picture enlarged would be soft beside the text. It opens centred on the
// table and follows the window while open: moved, resized, maximised or full
// screen, the box is zoomed and centred anew. The window's own keys (those
// of the actions it holds itself, as F11 for full screen) work in the box
// too. At zoom 1 it is the box Qt makes. As it closes, the window behind it
// holds the focus itself until the focus is placed anew, or given back to the
// control it was on.
class TableMessageBox : public QMessageBox {
  Q_OBJECT
 public:
  TableMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                  QWidget* parent);
  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // What Qt made of the box at its normal font, before any scaling.
  struct LayoutLook {
    QLayout* layout;
    QMargins margins;
    int spacing;       // a grid's across
    int spacing_down;  // a grid's up and down
  };
  struct NormalLook {
    QSize size;
    QFont font;
    std::vector<LayoutLook> layouts;
    struct Button {
      QAbstractButton* button;
      QSize minimum;
      QSize hint;
      QSize icon;
    };
    std::vector<Button> buttons;
    QSize icon;
    bool wraps = false;
  };
  void note_normal_look();
  void scale_to(qreal zoom);
  void fit_size();
  // The frame is centred over what the table draws, and kept on the screen.
  void centre_on_table();
  void follow_window();

  const BoxHost* host_;
  QLabel* text_label_;
  QLabel* icon_label_;
  NormalLook normal_;
  qreal zoom_ = 1;
  bool shown_ = false;
};

}  // namespace quillmoor
