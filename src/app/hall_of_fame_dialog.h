// The Hall of Fame's box: a table with a row for each choice of opponents,
// its games played and won, the share won, the streaks and the quickest win,
// with Reset, which asks first, and Close. Over a BoxHost it is drawn at the
// table's zoom and centred on the table, as the message boxes are, and
// follows the window while open; the window's own keys (F11) work in it.
#pragma once

#include <QDialog>
#include <QFont>
#include <QMargins>

class QPushButton;
class QTableWidget;

namespace quillmoor {

class BoxHost;
class Dialogs;
class SettingsStore;

class HallOfFameDialog : public QDialog {
  Q_OBJECT
 public:
  // The store and the dialogs must outlive the box.
  HallOfFameDialog(SettingsStore& settings, Dialogs& dialogs, QWidget* parent);

  QTableWidget* table() const { return table_; }
  QPushButton* reset_button() const { return reset_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fill();
  void reset();
  void fit_to_zoom();

  SettingsStore& settings_;
  Dialogs& dialogs_;
  QTableWidget* table_;
  QPushButton* reset_;
  QPushButton* close_;
  const BoxHost* host_ = nullptr;
  // What Qt gave the box before any zoom.
  QFont normal_font_;
  QMargins normal_margins_;
  int normal_spacing_ = 0;
};

}  // namespace quillmoor
