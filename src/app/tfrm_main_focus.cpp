// The keyboard on the table: where the focus may be, the keys of the hand and
// of the play buttons, and the focus mark. Keys lead to the same handlers as
// clicks.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>

#include "app/tfrm_main.h"
#include "game/table_geometry.h"

namespace quillmoor {

namespace {

constexpr int kTipGap = 2;

bool has_command_modifier(const QKeyEvent* key) {
  return (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

bool is_enter(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A button that a key may press and Tab may stop at.
bool is_usable(const QPushButton* button, const QWidget* window) {
  return button->isEnabled() && button->isVisibleTo(window);
}

}  // namespace

int TfrmMain::hand_slot_of(const QObject* object) const {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (hand_card(slot) == object) return slot;
  return 0;
}

// The first slot from `slot` on, in steps of `step`, whose card the human
// still holds; 0 when there is none.
int TfrmMain::held_slot_from(int slot, int step) const {
  const TPlayer& human = game_.player(kHumanSeat);
  for (int j = slot; j >= 1 && j <= kSlots; j += step)
    if (!human.gone[j]) return j;
  return 0;
}

int TfrmMain::hand_slot_to_focus() const {
  const int right = held_slot_from(hand_slot_, 1);
  return right != 0 ? right : held_slot_from(hand_slot_, -1);
}

// The focus belongs to the hand on the human's turn, to Continue on a
// computer seat's turn and to Start Play on the title screen.
QWidget* TfrmMain::focus_home() const {
  const GameState& s = game_.state();
  if (!s.in_play()) return butStartPlay_;
  if (!s.players[s.cur_player].is_human) return butCont_;
  const int slot = hand_slot_to_focus();
  return slot != 0 ? hand_card(slot) : nullptr;
}

// The places Tab moves between, in order: on the table the hand (as one
// place) and the enabled play buttons, on the title screen its enabled
// buttons in their tab order.
std::vector<QWidget*> TfrmMain::focus_stops() const {
  std::vector<QWidget*> stops;
  std::vector<QPushButton*> buttons;
  if (game_.state().in_play()) {
    const int focused = hand_slot_of(focusWidget());
    const int slot =
        focused != 0 && hand_card(focused)->isVisibleTo(this) ? focused : hand_slot_to_focus();
    if (slot != 0) stops.push_back(hand_card(slot));
    buttons = {butPlay_, butPass_, butCont_};
  } else {
    buttons = {butHelp_, butHOF_, butStartPlay_};
  }
  for (QPushButton* button : buttons)
    if (is_usable(button, this)) stops.push_back(button);
  return stops;
}

// After a command the focus goes home when the turn has changed hands, so
// that it lands where the next input belongs and a reader says what
// happened; otherwise it stays where it is while that control is usable.
void TfrmMain::place_focus(bool turn_changed) {
  show_focus_frame();
  const QWidget* focused = focusWidget();
  if (!turn_changed && focused != nullptr && focused->isVisible() && focused->isEnabled() &&
      focused->focusPolicy() != Qt::NoFocus)
    return;
  if (QWidget* home = focus_home()) home->setFocus(Qt::OtherFocusReason);
  update_focus_mark();
}

// Qt's styles frame the focused control only once the focus has moved by
// keyboard; the table shows it from the first moment, after clicks too.
void TfrmMain::show_focus_frame() {
  if (!testAttribute(Qt::WA_KeyboardFocusChange)) setAttribute(Qt::WA_KeyboardFocusChange);
}

bool TfrmMain::focusNextPrevChild(bool next) {
  // While a command runs, controls hide and disable under the focus; its end
  // places the focus once, where it belongs.
  if (command_running_) return true;
  const std::vector<QWidget*> stops = focus_stops();
  if (stops.empty()) return false;
  const auto count = static_cast<int>(stops.size());
  QWidget* focused = focusWidget();
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (stops[static_cast<std::size_t>(i)] == focused) at = i;
  int to = 0;
  if (at < 0)
    to = next ? 0 : count - 1;
  else
    to = (at + (next ? 1 : count - 1)) % count;
  stops[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  update_focus_mark();
  return true;
}

void TfrmMain::press_if_enabled(QPushButton* button) {
  if (is_usable(button, this)) button->click();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      show_focus_frame();
      [[fallthrough]];
    case QEvent::FocusOut:
      if (hand_slot_of(watched) != 0) update_focus_mark();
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
// it never presses a button, so no stray Space can move the game on.
bool TfrmMain::table_key(QObject* watched, const QKeyEvent* key) {
  if (command_running_) return true;
  if (has_command_modifier(key)) return false;
  const int code = key->key();
  auto* button = qobject_cast<QPushButton*>(watched);
  if (!game_.state().in_play()) {
    if (button != nullptr && is_enter(code)) {
      press_if_enabled(button);
      return true;
    }
    return false;
  }
  if (code == Qt::Key_P) {
    press_if_enabled(butPass_);
    return true;
  }
  if (code == Qt::Key_C) {
    press_if_enabled(butCont_);
    return true;
  }
  if (code == Qt::Key_Escape) {
    run_command([&] { game_.unpick_all(); });
    return true;
  }
  const int slot = hand_slot_of(watched);
  if (slot == 0) {
    if (button == nullptr) return false;
    if (is_enter(code)) press_if_enabled(button);
    return is_enter(code) || code == Qt::Key_Space;
  }
  int to = 0;
  switch (code) {
    case Qt::Key_Space:
      on_card_click(hand_card(slot)->tag());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      press_if_enabled(butPlay_);
      return true;
    case Qt::Key_Left:
      to = held_slot_from(slot - 1, -1);
      break;
    case Qt::Key_Right:
      to = held_slot_from(slot + 1, 1);
      break;
    case Qt::Key_Home:
      to = held_slot_from(1, 1);
      break;
    case Qt::Key_End:
      to = held_slot_from(kSlots, -1);
      break;
    default:
      return false;
  }
  if (to != 0) hand_card(to)->setFocus(Qt::OtherFocusReason);
  update_focus_mark();
  return true;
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

// The mark frames the part of the focused card that shows: its first step
// where the next card covers the rest, the whole card at the end of the hand.
void TfrmMain::update_focus_mark() {
  const int slot = hand_slot_of(focusWidget());
  if (slot == 0 || !hand_card(slot)->isVisible()) {
    focus_mark_->hide();
    return;
  }
  hand_slot_ = slot;
  QRect shown = zoom_.geometry(hand_card(slot));
  if (held_slot_from(slot + 1, 1) != 0) shown.setWidth(kCardStep);
  const QRect around = FocusMark::around(shown);
  if (zoom_.geometry(focus_mark_) != around) zoom_.set_geometry(focus_mark_, around);
  focus_mark_->show();
}

}  // namespace quillmoor
