// The window's language: the program's own translation and Qt's for the
// standard buttons, installed in the application before any window is made.
#pragma once

#include <QLocale>
#include <QString>

namespace quillmoor {

// Installs the program's translation for the first of the locale's languages
// that it has, English when none fits, and Qt's own translation of the same
// language. Replaces what an earlier call installed; the layout stays left to
// right whatever the language. Returns the language installed: "de", "pt_BR",
// "en".
QString install_translations(const QLocale& locale);
// The same for one language by its file name ("de", "en_XA"); false, with
// English installed, when the program has no translation of that name.
bool install_language(const QString& language);
// The locale the window's language was last chosen from: the one given to
// install_translations, or the language given to install_language; the C
// locale before either. What the window shows from other files in the
// player's language (a card deck's name) is chosen from it too.
QLocale translations_locale();

}  // namespace quillmoor
