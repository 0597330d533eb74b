/*
 * Settles which contact address the help names and builds the help text around it. The environment
 * is consulted on each call to contact_address(), with the built-in address as the fallback, while
 * bug_report_message() inserts whatever address its caller passes without checking it.
 */
#include "app/bug_report.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>

namespace quillmoor {

namespace {

constexpr char kContactVariable[] = "QUILLMOOR_CONTACT_EMAIL";

// Exists to give the free functions here a tr(); translations are looked up under the context name
// BugReport, so changing that name loses them.
class BugReport {
  Q_DECLARE_TR_FUNCTIONS(BugReport)
};

// One @ with at least one character on either side and no whitespace; a domain without a dot
// passes too.
bool looks_like_address(const QString& text) {
  static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s]+$"));
  return address.match(text).hasMatch();
}

}  // namespace

QString default_contact_address() {
  return QStringLiteral(QUILLMOOR_DEFAULT_CONTACT_EMAIL);
}

QString contact_address() {
  // A variable set to nothing still counts as set, so it fails the pattern and draws the warning.
  if (!qEnvironmentVariableIsSet(kContactVariable)) return default_contact_address();
  QString chosen = qEnvironmentVariable(kContactVariable);
  if (looks_like_address(chosen)) return chosen;
  qWarning("%s is not an e-mail address (\"%s\"); using %s", kContactVariable, qPrintable(chosen),
           qPrintable(default_contact_address()));
  return default_contact_address();
}

// Each paragraph is a text of its own for translators; the box puts two
// carriage returns between them.
QString bug_report_message(const QString& address) {
  const QStringList paragraphs = {
      BugReport::tr("To make your job of submitting bug info easier, and to make my job of fixing "
                    "those bugs easier here are a few simple ideas that will help:"),
      BugReport::tr("- Once you find a bug, switch the cheat mode on (menu: Options / Cheat). "
                    "Don't worry you can switch it off afterwards"),
      BugReport::tr("- Capture the window by pressing 'Alt' and 'Prt Sc' together."),
      BugReport::tr("- Save this capture as a GIF or JPEG (not too much compression please) file "
                    "using a graphics program like 'PaintShop Pro'."),
      BugReport::tr(
          "- Send this GIF or JPEG file in a piece of email, with a small explanation, to me."),
      //: %1 is the e-mail address that Yes copies.
      BugReport::tr("Do you want to copy my email address is (%1) to the clipboard??").arg(address),
  };
  return paragraphs.join(QStringLiteral("\r\r"));
}

}  // namespace quillmoor
