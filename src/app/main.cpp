/*
 * Starts the program: the command line is dealt with first, and may end the run with a status of
 * its own; then come the translations, the window with the objects it works with, and the event
 * loop, whose result is the exit status.
 */
#include <QApplication>

#include "app/command_line.h"
#include "app/dialogs.h"
#include "app/settings_store.h"
#include "app/tfrm_main.h"
#include "app/translations.h"
#include "app/window_system.h"
#include "game/random_source.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // QApplication::arguments() needs an application object, and none exists yet, so this check gets
  // the list made by hand above.
  if (const auto status = quillmoor::reject_bad_command_line(arguments)) return *status;
  quillmoor::use_offscreen_for_help_and_version(argc, argv);
  const auto app = quillmoor::make_application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillmoor"));
  QApplication::setApplicationVersion(QStringLiteral(QUILLMOOR_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("org.quillmoor.Quillmoor"));
  if (const auto status = quillmoor::handle_command_line(QApplication::arguments())) return *status;
  // The window's language; the terminal's --help and --version stay in
  // English, as the manual pages are.
  quillmoor::install_translations(QLocale::system());
  QApplication::setApplicationDisplayName(quillmoor::TfrmMain::window_caption());
  // Declared before the window that is given them: locals are destroyed in reverse order, so all
  // three outlive it.
  quillmoor::ClockRandom random;
  quillmoor::QtDialogs dialogs;
  quillmoor::SettingsStore settings(quillmoor::SettingsStore::default_path());
  quillmoor::TfrmMain frmMain(random, dialogs, {.settings = &settings});
  frmMain.show();
  return QApplication::exec();
}
