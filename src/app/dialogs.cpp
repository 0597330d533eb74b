/*
 * Shows texts in modal boxes and copies text to the clipboard. Each box lives on the stack for one
 * exec(), so only the button icons outlast it. They are swapped in after the constructor has made
 * the buttons and before the box is shown.
 */
#include "app/dialogs.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include "app/dialogs_box.h"

namespace quillmoor {

namespace {

// Our messages break lines with single carriage returns; Qt's text layout
// breaks on line feeds.
QString displayed(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace

void QtDialogs::show_message(QWidget* parent, const QString& text, const QString& description) {
  TableMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                      displayed(text), QMessageBox::Ok, parent);
  share_button_icons(box);
  box.setAccessibleDescription(description);
  box.exec();
}

bool QtDialogs::ask_yes_no(QWidget* parent, const QString& text) {
  //: The title of the bug-report box.
  TableMessageBox box(QMessageBox::Information,
                      QCoreApplication::translate("Dialogs", "Information"), displayed(text),
                      QMessageBox::Yes | QMessageBox::No, parent);
  share_button_icons(box);
  // Escape answers No here, so it gives false just as a click on No does.
  return box.exec() == QMessageBox::Yes;
}

void QtDialogs::share_button_icons(QMessageBox& box) {
  for (QAbstractButton* button : box.buttons()) {
    const int kind = box.standardButton(button);
    const auto shared = button_icons_.constFind(kind);
    // A null icon is stored too: the first box decides for its kind of button.
    if (shared == button_icons_.constEnd())
      button_icons_.insert(kind, button->icon());
    else
      button->setIcon(*shared);
  }
}

void QtDialogs::put_on_clipboard(const QString& text) {
  // The mouse selection of X11 is left as it was.
  QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

}  // namespace quillmoor
