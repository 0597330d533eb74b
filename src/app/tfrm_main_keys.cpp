// The keyboard on the table: the keys of the hand and of the play buttons,
// Tab, and the tooltips of the buttons. Keys lead to the same handlers as
// clicks; where the focus goes is the table focus's.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "app/game_words.h"
#include "app/table_speech.h"
#include "app/tfrm_main.h"

namespace quillmoor {

namespace {

constexpr int kTipGap = 2;

bool has_command_modifier(const QKeyEvent* key) {
  return (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

bool is_enter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool has_picks(const TPlayer& player) {
  return std::any_of(player.cards.begin(), player.cards.end(),
                     [](const TCard& card) { return card.selected; });
}

}  // namespace

bool TfrmMain::focusNextPrevChild(bool next) {
  // While a command runs, controls hide and disable under the focus; its end
  // places the focus once, where it belongs.
  if (command_running_) return true;
  return focus_->tab(next);
}

void TfrmMain::press_if_enabled(QPushButton* button) {
  if (is_usable(button, this)) button->click();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      focus_->show_focus_frame();
      [[fallthrough]];
    case QEvent::FocusOut:
      if (focus_->hand_slot_of(watched) != 0) focus_->update_mark();
      break;
    case QEvent::KeyPress:
      return table_key(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ToolTip:
      if (auto* button = qobject_cast<QPushButton*>(watched)) {
        show_tip_above(button);
        return true;
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Returns true when the key was taken. On the table Space only picks cards:
// it never presses a button, so no stray Space can move the game on. Qt's
// buttons take Space with any modifier, so it is taken before them.
bool TfrmMain::table_key(QObject* watched, const QKeyEvent* key) {
  if (command_running_) return true;
  const int code = key->key();
  auto* button = qobject_cast<QPushButton*>(watched);
  if (button != nullptr && code == Qt::Key_Space && game_.state().in_play()) return true;
  if (has_command_modifier(key)) return false;
  if (!game_.state().in_play()) {
    if (button != nullptr && is_enter(code)) {
      press_if_enabled(button);
      return true;
    }
    return false;
  }
  // In control the human must lead: Pass is disabled, and P says why.
  if (code == Qt::Key_P) {
    if (is_usable(butPass_, this))
      butPass_->click();
    else if (game_.human_to_move())
      accessibility_->announce(words::refusal_text(game_.why_no_pass()));
    return true;
  }
  if (code == Qt::Key_C) {
    press_if_enabled(butCont_);
    return true;
  }
  if (code == Qt::Key_H) {
    mnuHelpHintClick();
    return true;
  }
  if (code == Qt::Key_T) {
    accessibility_->announce(speech::table_summary(game_.state()));
    return true;
  }
  if (code == Qt::Key_Escape) {
    run_command([&] {
      const bool picked = has_picks(game_.player(kHumanSeat));
      game_.unpick_all();
      if (picked && !has_picks(game_.player(kHumanSeat)))
        accessibility_->announce(speech::text(speech::kPicksCleared));
    });
    return true;
  }
  const int slot = focus_->hand_slot_of(watched);
  if (slot == 0) {
    if (button == nullptr) return false;
    if (is_enter(code)) press_if_enabled(button);
    return is_enter(code) || code == Qt::Key_Space;
  }
  switch (code) {
    case Qt::Key_Space:
      on_card_click(hand_card(slot)->tag());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      press_if_enabled(butPlay_);
      return true;
    default:
      return focus_->move_in_hand(slot, code);
  }
}

// A tooltip shows above its button, where it covers neither the button nor
// the hand below the play buttons. Qt places a tip below the mouse pointer,
// so it is moved once shown.
void TfrmMain::show_tip_above(QPushButton* button) {
  if (button->toolTip().isEmpty()) return;
  const QPoint top = button->mapToGlobal(QPoint(0, 0));
  QToolTip::showText(top, button->toolTip(), button);
  for (QWidget* tip : QApplication::topLevelWidgets())
    if (tip->objectName() == QLatin1String("qtooltip_label") && tip->isVisible())
      tip->move(top.x(), top.y() - tip->height() - kTipGap);
}

}  // namespace quillmoor
