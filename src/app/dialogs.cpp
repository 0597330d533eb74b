#include "app/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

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

void QtDialogs::show_message(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), displayed(text),
                  QMessageBox::Ok, parent);
  box.exec();
}

bool QtDialogs::ask_yes_no(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), displayed(text),
                  QMessageBox::Yes | QMessageBox::No, parent);
  return box.exec() == QMessageBox::Yes;
}

void QtDialogs::put_on_clipboard(const QString& text) {
  QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

}  // namespace quillmoor
