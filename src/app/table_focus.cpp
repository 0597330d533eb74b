#include "app/table_focus.h"

#include "game/table_geometry.h"

namespace quillmoor {

bool is_usable(const QPushButton* button, const QWidget* window) {
  return button->isEnabled() && button->isVisibleTo(window);
}

TableFocus::TableFocus(QWidget& window, QWidget* table, const Game& game, TableZoom& zoom,
                       const Controls& controls)
    : window_(window),
      game_(game),
      zoom_(zoom),
      controls_(controls),
      mark_(new FocusMark(zoom, table)) {
  mark_->setObjectName(QStringLiteral("focus_mark"));
  zoom_.set_geometry(mark_, mark_->geometry());
}

int TableFocus::hand_slot_of(const QObject* object) const {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (controls_.hand[slot] == object) return slot;
  return 0;
}

// The first slot from `slot` on, in steps of `step`, whose card the human
// still holds; 0 when there is none.
int TableFocus::held_slot_from(int slot, int step) const {
  const TPlayer& human = game_.player(kHumanSeat);
  for (int j = slot; j >= 1 && j <= kSlots; j += step)
    if (!human.gone[j]) return j;
  return 0;
}

int TableFocus::hand_slot_to_focus() const {
  const int right = held_slot_from(hand_slot_, 1);
  return right != 0 ? right : held_slot_from(hand_slot_, -1);
}

QWidget* TableFocus::focus_home() const {
  const GameState& s = game_.state();
  if (!s.in_play()) return start_play();
  if (!s.players[s.cur_player].is_human) return continue_button();
  const int slot = hand_slot_to_focus();
  return slot != 0 ? controls_.hand[slot] : nullptr;
}

// The places Tab moves between, in order: on the table the hand (as one
// place) and the enabled play buttons, on the title screen its enabled
// buttons in their tab order.
std::vector<QWidget*> TableFocus::focus_stops() const {
  std::vector<QWidget*> stops;
  const bool playing = game_.state().in_play();
  if (playing) {
    const int focused = hand_slot_of(window_.focusWidget());
    const int slot = focused != 0 && controls_.hand[focused]->isVisibleTo(&window_)
                         ? focused
                         : hand_slot_to_focus();
    if (slot != 0) stops.push_back(controls_.hand[slot]);
  }
  for (QPushButton* button : playing ? controls_.play_buttons : controls_.title_buttons)
    if (is_usable(button, &window_)) stops.push_back(button);
  return stops;
}

void TableFocus::place_focus(bool turn_changed) {
  show_focus_frame();
  const QWidget* focused = window_.focusWidget();
  // A box that has just closed gives the focus back to the control it was on.
  if (!turn_changed && focused == &window_) return;
  if (!turn_changed && focused != nullptr && focused->isVisible() && focused->isEnabled() &&
      focused->focusPolicy() != Qt::NoFocus)
    return;
  if (QWidget* home = focus_home()) home->setFocus(Qt::OtherFocusReason);
  update_mark();
}

bool TableFocus::tab(bool next) {
  const std::vector<QWidget*> stops = focus_stops();
  if (stops.empty()) return false;
  const auto count = static_cast<int>(stops.size());
  QWidget* focused = window_.focusWidget();
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (stops[static_cast<std::size_t>(i)] == focused) at = i;
  int to = 0;
  if (at < 0)
    to = next ? 0 : count - 1;
  else
    to = (at + (next ? 1 : count - 1)) % count;
  stops[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  update_mark();
  return true;
}

bool TableFocus::move_in_hand(int slot, int key) {
  int to = 0;
  switch (key) {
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
  if (to != 0) controls_.hand[to]->setFocus(Qt::OtherFocusReason);
  update_mark();
  return true;
}

void TableFocus::show_focus_frame() {
  if (!window_.testAttribute(Qt::WA_KeyboardFocusChange))
    window_.setAttribute(Qt::WA_KeyboardFocusChange);
}

// The mark frames the part of the focused card that shows: its first step
// where the next card covers the rest, the whole card at the end of the hand.
void TableFocus::update_mark() {
  const int slot = hand_slot_of(window_.focusWidget());
  if (slot == 0 || !controls_.hand[slot]->isVisible()) {
    mark_->hide();
    return;
  }
  hand_slot_ = slot;
  QRect shown = zoom_.geometry(controls_.hand[slot]);
  if (held_slot_from(slot + 1, 1) != 0) shown.setWidth(kCardStep);
  const QRect around = FocusMark::around(shown);
  if (zoom_.geometry(mark_) != around) zoom_.set_geometry(mark_, around);
  mark_->show();
}

}  // namespace quillmoor
