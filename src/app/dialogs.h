// The window's dialogs and the clipboard behind one seam, so that tests can
// answer the dialogs and read their texts without a person.
#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

class QMessageBox;
class QWidget;

namespace quillmoor {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box with one OK button; returns once it is closed. The
  // description, when there is one, is the box's accessible description: it
  // tells a screen reader in plain words what the box's fixed text does not,
  // the reason of a refusal or the set that won.
  virtual void show_message(QWidget* parent, const QString& text, const QString& description) = 0;
  // A modal information dialog with Yes and No; true when Yes was chosen.
  virtual bool ask_yes_no(QWidget* parent, const QString& text) = 0;
  virtual void put_on_clipboard(const QString& text) = 0;
};

// The real thing: QMessageBox and the system clipboard. A parent that is a
// BoxHost (dialogs_box.h) has its boxes drawn at its table's zoom.
class QtDialogs : public Dialogs {
 public:
  void show_message(QWidget* parent, const QString& text, const QString& description) override;
  bool ask_yes_no(QWidget* parent, const QString& text) override;
  void put_on_clipboard(const QString& text) override;

 private:
  // Where the platform puts icons on dialog buttons (X11 does), the style
  // makes a new icon for every button of every box, and the pixmap cache
  // keeps the picture of each icon it draws under that icon's own key, up to
  // its 10 MiB limit: every box played added about 2 KB. The boxes share the
  // icons of the first box instead, one per kind of button.
  void share_button_icons(QMessageBox& box);
  QHash<int, QIcon> button_icons_;
};

}  // namespace quillmoor
