// The window's dialogs and the clipboard behind one seam, so that tests can
// answer the dialogs and read their texts without a person.
#pragma once

#include <QString>

class QWidget;

namespace quillmoor {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box with one OK button; returns once it is closed.
  virtual void show_message(QWidget* parent, const QString& text) = 0;
  // A modal information dialog with Yes and No; true when Yes was chosen.
  virtual bool ask_yes_no(QWidget* parent, const QString& text) = 0;
  virtual void put_on_clipboard(const QString& text) = 0;
};

// The real thing: QMessageBox and the system clipboard.
class QtDialogs : public Dialogs {
 public:
  void show_message(QWidget* parent, const QString& text) override;
  bool ask_yes_no(QWidget* parent, const QString& text) override;
  void put_on_clipboard(const QString& text) override;
};

}  // namespace quillmoor
