/*
 * Chooses the contact address and builds the help text around whichever address it is given. The
 * choice is made afresh on each call, and the message builder does not make it, so a caller passes
 * the chosen address in.
 */
#include "app/bug_report.h"

#include <QRegularExpression>
#include <QtGlobal>

namespace quillmoor {

namespace {

constexpr char kContactVariable[] = "QUILLMOOR_CONTACT_EMAIL";

// Tests the shape only: one @ with at least one other non-space character on each side. So a@b
// passes, while a@, a@b@c and an empty text fail.
bool looks_like_address(const QString& text) {
  static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s]+$"));
  return address.match(text).hasMatch();
}

}  // namespace

QString default_contact_address() {
  return QStringLiteral(QUILLMOOR_DEFAULT_CONTACT_EMAIL);
}

QString contact_address() {
  // A variable set to nothing still counts as set: it goes on to the check, fails it and is
  // reported.
  if (!qEnvironmentVariableIsSet(kContactVariable)) return default_contact_address();
  QString chosen = qEnvironmentVariable(kContactVariable);
  if (looks_like_address(chosen)) return chosen;
  qWarning("%s is not an e-mail address (\"%s\"); using %s", kContactVariable, qPrintable(chosen),
           qPrintable(default_contact_address()));
  return default_contact_address();
}

QString bug_report_message(const QString& address) {
  // The dialogs turn each carriage return into a line feed, so a pair leaves an empty line between
  // paragraphs.
  const QString cr_cr = QStringLiteral("\r\r");
  return QStringLiteral(
             "To make your job of submitting bug info easier, and to make my job of fixing those "
             "bugs easier here are a few simple ideas that will help:") +
         cr_cr +
         QStringLiteral(
             "- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). Don't worry "
             "you can switch it off afterwards") +
         cr_cr + QStringLiteral("- Capture the window by pressing 'Alt' and 'Prt Sc' together.") +
         cr_cr +
         QStringLiteral(
             "- Save this capture as a GIF or JPEG (not too much compression please) file using a "
             "graphics program like 'PaintShop Pro'.") +
         cr_cr +
         QStringLiteral(
             "- Send this GIF or JPEG file in a piece of email, with a small explanation, to me.") +
         cr_cr + QStringLiteral("Do you want to copy my email address is (") + address +
         QStringLiteral(") to the clipboard??");
}

}  // namespace quillmoor
