// Help > Hint and its key: on the human's turn the hand's picks become the
// cards the Expert would lay, which the player may then change, and the hint
// is said. Nothing else changes; on any other turn the hint does nothing.
#include <QCoreApplication>
#include <QStatusTipEvent>

#include "app/game_words.h"
#include "app/tfrm_main.h"
#include "game/expert.h"

namespace quillmoor {

// Off the human's turn the hint is no command at all: a command on a
// computer seat's turn would tell its move again.
void TfrmMain::mnuHelpHintClick() {
  if (!game_.human_to_move()) return;
  run_command([&] {
    const ExpertMove move = expert_move(game_);
    game_.pick_exactly(move.kind, move.cards);
    CardSet cards{};
    for (int i = 1; i <= set_size(move.kind); ++i) cards[i] = card_of_code(move.cards[i]);
    const QString said = words::hint_words(move.kind, cards);
    accessibility_->announce(said);
    // The hint is also the window's status tip, since a pass picks nothing.
    // The designed window has no status bar; Qt shows the tip in one where a
    // window has it.
    QStatusTipEvent tip(said);
    QCoreApplication::sendEvent(this, &tip);
  });
}

}  // namespace quillmoor
