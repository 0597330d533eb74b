// The Hall of Fame's box: a table with a row for each choice of opponents,
// its games played and won, the share won, the streaks and the quickest win,
// with Reset, which asks first, and Close. Over a BoxHost it is drawn at the
// table's zoom and centred on the table, as the message boxes are.
#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace quillmoor {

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
  bool fitted_ = false;
};

}  // namespace quillmoor
