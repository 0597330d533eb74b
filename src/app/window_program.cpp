/*
 * Starts the program and runs its event loop, returning the exit status. The command line is
 * looked at twice, once for errors before the application is made and again when it has its name
 * and version; either look can end the run with its own status before a window is made.
 */
#include "app/window_program.h"

#include <QApplication>
#include <optional>

#include "app/command_line.h"
#include "app/dialogs.h"
#include "app/settings_store.h"
#include "app/tfrm_main.h"
#include "app/translations.h"
#include "app/window_system.h"

namespace quillmoor {

int run_window_program(int argc, char* argv[], RandomSource& random, SettingsFile settings_file) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const auto status = reject_bad_command_line(arguments)) return *status;
  // Comes before make_application because Qt picks its platform while the application is
  // constructed.
  use_offscreen_for_help_and_version(argc, argv);
  const auto app = make_application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillmoor"));
  QApplication::setApplicationVersion(QStringLiteral(QUILLMOOR_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("org.quillmoor.Quillmoor"));
  if (const auto status = handle_command_line(QApplication::arguments())) return *status;
  // The window's language; the terminal's --help and --version stay in
  // English, as the manual pages are.
  install_translations(QLocale::system());
  QApplication::setApplicationDisplayName(TfrmMain::window_caption());
  QtDialogs dialogs;
  std::optional<SettingsStore> settings;
  if (settings_file == SettingsFile::used) settings.emplace(SettingsStore::default_path());
  // Declared last, so it is destroyed before the dialogs and settings it was given; the settings
  // pointer is null when no settings file is used.
  TfrmMain frmMain(random, dialogs, {.settings = settings ? &*settings : nullptr});
  frmMain.show();
  return QApplication::exec();
}

}  // namespace quillmoor
