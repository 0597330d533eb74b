#include <QApplication>

#include "app/dialogs.h"
#include "app/tfrm_main.h"
#include "game/random_source.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillmoor"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quillmoor for Win95"));
  QApplication::setDesktopFileName(QStringLiteral("org.quillmoor.Quillmoor"));
  quillmoor::ClockRandom random;
  quillmoor::QtDialogs dialogs;
  quillmoor::TfrmMain frmMain(random, dialogs);
  frmMain.show();
  return QApplication::exec();
}
