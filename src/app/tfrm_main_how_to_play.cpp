// Help > How to Play and its key: the rules, the keys and the menus in a
// window over the table. Not while a command runs: its message box is open,
// and the table is not to be left behind it.
#include "app/how_to_play.h"
#include "app/tfrm_main.h"

namespace quillmoor {

void TfrmMain::mnuHelpHowToPlayClick() {
  if (command_running_) return;
  // One that was closed may wait to be deleted.
  for (HowToPlayDialog* open : findChildren<HowToPlayDialog*>())
    if (open->isVisible()) {
      open->activateWindow();
      return;
    }
  (new HowToPlayDialog(*this, this))->open();
}

}  // namespace quillmoor
