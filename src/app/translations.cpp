/*
 * Keeps the translators now in use, with the locale they were chosen from, in one static record.
 * Both ways to install empty that record first, load the program's texts or English in their
 * place, and pass them to install_own, which adds Qt's texts for the language the loaded
 * translator names. The locale is written after that, since emptying the record sets it back to
 * the C locale.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace quillmoor {

namespace {

// The translations are resources of the program: English among them, for
// its plural forms ("1 card", "2 cards").
constexpr char kDirectory[] = ":/i18n";
constexpr char kEnglish[] = "en";

struct Installed {
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
  QLocale locale = QLocale::c();
};

Installed& installed() {
  static Installed translators;
  return translators;
}

void remove_installed() {
  Installed& now = installed();
  // The application holds bare pointers, so both translators leave it before the assignment below
  // destroys them.
  for (auto* translator : {now.own.get(), now.qt.get()})
    if (translator != nullptr) QCoreApplication::removeTranslator(translator);
  now = {};
}

// Qt's own texts of the standard buttons (Yes, No, OK), where Qt has them.
void install_qt_translation(const QString& language) {
  // Qt's source texts are English already; the prefix test skips "en_XA" as well as "en".
  if (language.startsWith(QLatin1String(kEnglish))) return;
  auto qt = std::make_unique<QTranslator>();
  if (!qt->load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(qt.get());
  installed().qt = std::move(qt);
}

QString install_own(std::unique_ptr<QTranslator> own) {
  // Read before the move below, after which own is null.
  const QString language = own->language();
  QCoreApplication::installTranslator(own.get());
  installed().own = std::move(own);
  install_qt_translation(language);
  // A translation may carry a layout direction; the table's is fixed.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  return language;
}

std::unique_ptr<QTranslator> english() {
  auto own = std::make_unique<QTranslator>();
  if (!own->load(QStringLiteral("quillmoor_") + QLatin1String(kEnglish), QLatin1String(kDirectory)))
    qWarning("quillmoor: the English translation is missing from the program");
  return own;
}

}  // namespace

QString install_translations(const QLocale& locale) {
  remove_installed();
  auto own = std::make_unique<QTranslator>();
  // For Austrian German, quillmoor_de_AT is tried before quillmoor_de.
  if (!own->load(locale, QStringLiteral("quillmoor"), QStringLiteral("_"),
                 QLatin1String(kDirectory)))
    own = english();
  const QString language = install_own(std::move(own));
  installed().locale = locale;
  return language;
}

bool install_language(const QString& language) {
  remove_installed();
  auto own = std::make_unique<QTranslator>();
  const bool found = own->load(QStringLiteral("quillmoor_") + language, QLatin1String(kDirectory));
  // English is loaded only when the named file was not found.
  install_own(found ? std::move(own) : english());
  installed().locale = QLocale(language);
  return found;
}

QLocale translations_locale() {
  return installed().locale;
}

}  // namespace quillmoor
