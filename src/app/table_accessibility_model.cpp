#include "app/table_accessibility_model.h"

#include <QAccessible>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/game_words.h"
#include "app/key_help.h"
#include "app/table_accessible.h"
#include "app/table_speech.h"
#include "app/tfrm_main.h"
#include "game/rules.h"

namespace quillmoor {

namespace {

bool shows(const QWidget* widget, const QWidget* within) {
  return widget->isVisibleTo(within);
}

}  // namespace

void TableNotice::announce(const QString& text) {
  text_ = text;
  QAccessibleEvent hidden(this, QAccessible::ObjectHide);
  QAccessible::updateAccessibility(&hidden);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

TableAccessibilityModel::TableAccessibilityModel(TfrmMain& window, QPushButton* continue_button,
                                                 const std::array<QFrame*, 3>& panels)
    : QObject(&window),
      window_(window),
      butCont_(continue_button),
      panels_(panels),
      notice_(new TableNotice(this)) {
  notice_->setObjectName(QStringLiteral("table_notice"));
  setObjectName(QStringLiteral("table_accessibility_model"));
  static const bool installed = [] {
    QAccessible::installFactory(&table_accessible_factory);
    return true;
  }();
  Q_UNUSED(installed);
  for (int seat = 0; seat <= kSeats; ++seat) {
    groups_[static_cast<std::size_t>(seat)] = new TableGroup(seat, this);
    groups_[static_cast<std::size_t>(seat)]->setObjectName(
        seat == 0 ? QStringLiteral("table_group_centre")
                  : QStringLiteral("table_group_%1").arg(seat));
  }
  //: The panels of the window, as a screen reader names them.
  const std::array<QString, 3> panel_names = {tr("Title"), tr("Main menu"), tr("Play buttons")};
  for (std::size_t i = 0; i < panels_.size(); ++i) panels_[i]->setAccessibleName(panel_names[i]);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* focused) {
    if (focused == nullptr || focused != window_.windowHandle()) {
      forget_told_move();
      return;
    }
    // After the focus has come back, when the reader has handled that.
    if (!waiting_.isEmpty())
      QMetaObject::invokeMethod(this, &TableAccessibilityModel::announce_waiting,
                                Qt::QueuedConnection);
  });
  //: The menu bar, as a screen reader names it.
  window.menuBar()->setAccessibleName(tr("Menu"));
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
    menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
}

TableAccessibilityModel* TableAccessibilityModel::of(const QWidget* widget) {
  const QWidget* top = widget->window();
  return top->findChild<TableAccessibilityModel*>(QStringLiteral("table_accessibility_model"),
                                                  Qt::FindDirectChildrenOnly);
}

QWidget* TableAccessibilityModel::table_area() const {
  return window_.centralWidget();
}

// The window's hand is seat 4's from the start, before any game has marked
// the seat human: a reader keeps the role it first reads.
bool TableAccessibilityModel::is_hand(const TableGroup* group) const {
  return group->seat() == kHumanSeat;
}

bool TableAccessibilityModel::is_panel(const QObject* object) const {
  return std::find(panels_.begin(), panels_.end(), object) != panels_.end();
}

bool TableAccessibilityModel::is_play_panel(const QObject* object) const {
  return object == panels_[2];
}

bool TableAccessibilityModel::can_pick() const {
  return window_.game().human_to_move();
}

bool TableAccessibilityModel::shown(const TableGroup*) const {
  return window_.game().state().in_play();
}

QList<QObject*> TableAccessibilityModel::children_of(const QObject* container) const {
  QList<QObject*> children;
  const QWidget* area = table_area();
  auto add = [&](QWidget* widget) {
    if (shows(widget, area)) children << widget;
  };
  const GameState& s = window_.game().state();
  if (container == area) {
    if (!s.in_play()) {
      add(panels_[0]);
      add(panels_[1]);
      if (!notice_->text().isEmpty()) children << notice_;
      return children;
    }
    // Around the table from the left, the status lines just before the
    // centre they end on, and the human's seat last.
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (seat == kHumanSeat) continue;
      add(window_.name_label(seat));
      children << groups_[static_cast<std::size_t>(seat)];
    }
    for (int line : {2, 1})
      if (!window_.info_label(line)->text().isEmpty()) add(window_.info_label(line));
    children << groups_[0];
    add(panels_[2]);
    add(window_.name_label(kHumanSeat));
    children << groups_[kHumanSeat];
    if (!notice_->text().isEmpty()) children << notice_;
    return children;
  }
  const auto* group = qobject_cast<const TableGroup*>(container);
  if (group == nullptr || !shown(group)) return children;
  // A computer seat's cards are face down, and say nothing, unless cheat
  // mode shows them.
  if (group->seat() != 0 && !is_hand(group) && !s.cheat_mode) return children;
  for (QWidget* image : images_of(group)) add(image);
  return children;
}

// The centre's card images, or the seat's by slot, shown or not.
QList<QWidget*> TableAccessibilityModel::images_of(const TableGroup* group) const {
  QList<QWidget*> images;
  if (group->seat() == 0) {
    for (int i = 1; i <= kMaxSetSize; ++i) images << window_.table_image(i);
  } else {
    for (int slot = 1; slot <= kSlots; ++slot)
      images << window_.card_image(kSlots * (group->seat() - 1) + slot);
  }
  return images;
}

TableGroup* TableAccessibilityModel::group_of(const QObject* image) const {
  for (TableGroup* group : groups_)
    if (images_of(group).contains(image)) return group;
  return nullptr;
}

bool TableAccessibilityModel::is_face_down(const QObject* image) const {
  const TableGroup* group = group_of(image);
  return group != nullptr && group->seat() != 0 && !is_hand(group) &&
         !window_.game().state().cheat_mode;
}

QString TableAccessibilityModel::name_of(const TableGroup* group) const {
  const GameState& s = window_.game().state();
  if (group->seat() == 0) return words::table_words(s);
  // A reader counts a list's items itself.
  if (is_hand(group)) return tr("Your hand");
  return words::seat_words(s, group->seat());
}

QString TableAccessibilityModel::description_of(const TableGroup* group) const {
  return is_hand(group) ? turn_announcement() : QString();
}

QString TableAccessibilityModel::turn_announcement() const {
  const GameState& s = window_.game().state();
  const QString turn = words::turn_words(s);
  const QString near_out = speech::low_counts(s);
  return turn.isEmpty() || near_out.isEmpty() ? turn : turn + QLatin1Char(' ') + near_out;
}

QString TableAccessibilityModel::table_name() const {
  return window_.game().state().in_play() ? tr("Card table") : tr("Title screen");
}

QRect TableAccessibilityModel::area_of(const TableGroup* group) const {
  QRect area;
  const QWidget* table = table_area();
  for (const QWidget* image : images_of(group))
    if (shows(image, table))
      area |= QRect(table->mapToGlobal(image->geometry().topLeft()), image->size());
  return area;
}

QString TableAccessibilityModel::description_of_card(const QObject* image, bool picked) const {
  QString said = image == turn_card_ ? turn_announcement() : QString();
  //: Said of a picked card of the hand; the second after the turn that is told with it.
  if (picked) said = said.isEmpty() ? tr("picked") : tr("%1 Picked.").arg(said);
  return said;
}

void TableAccessibilityModel::announce(const QString& text) {
  if (QGuiApplication::focusWindow() != window_.windowHandle()) {
    waiting_ = text;
    return;
  }
  notice_->announce(text);
  update();
}

// A reader reads the focused control again when the focus comes back to the
// window, from a menu's popup or another window: Continue's move has been
// told by then.
void TableAccessibilityModel::forget_told_move() {
  if (!butCont_->accessibleDescription().isEmpty()) butCont_->setAccessibleDescription(QString());
}

void TableAccessibilityModel::announce_waiting() {
  const QString text = std::exchange(waiting_, QString());
  if (!text.isEmpty()) announce(text);
}

QString TableAccessibilityModel::table_description() const {
  return window_.game().state().in_play() ? key_help::text(key_help::kTableSummary) : QString();
}

QString TableAccessibilityModel::message_description() const {
  const Game& game = window_.game();
  if (game.refusal().reason != RefusalReason::none) return words::refusal_text(game.refusal());
  const GameState& s = game.state();
  if (s.in_play() && s.players[s.cur_player].num_played == kSlots) return speech::win_words(s);
  return {};
}

bool TableAccessibilityModel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && turn_pending_) {
    turn_pending_ = false;
    turn_card_ = watched;
  } else if (event->type() == QEvent::FocusOut && watched == turn_card_) {
    turn_card_ = nullptr;
    QAccessibleEvent described(watched, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
  return QObject::eventFilter(watched, event);
}

// Each command starts afresh: the notice holds what the last one said.
void TableAccessibilityModel::before_command() {
  const GameState& s = window_.game().state();
  mode_before_ = s.game_mode;
  seat_before_ = s.cur_player;
  humans_turn_before_ = window_.game().human_to_move();
  for (int seat = 1; seat <= kSeats; ++seat)
    held_before_[seat] = kSlots - s.players[seat].num_played;
  pile_before_ = s.pile_count;
  notice_->clear();
  waiting_.clear();
}

QString TableAccessibilityModel::computer_move() const {
  const GameState& s = window_.game().state();
  const int seat = s.cur_player;
  if (!s.pass_log.empty() && s.pass_log.back() == seat_digit(seat))
    return words::passed_words(seat);
  const QString told =
      tr("%1 %2", "a computer seat's status line, then the set it laid")
          .arg(window_.info_label(1)->text(), words::set_words(s.table_kind, s.table_set));
  const QString near_out = speech::low_count_words(s, seat);
  //: A computer seat's move, then that it has one or two cards left.
  return near_out.isEmpty() ? told : tr("%1. %2").arg(told, near_out);
}

QString TableAccessibilityModel::moves_told() const {
  const GameState& s = window_.game().state();
  if (!s.in_play() || s.players[s.cur_player].is_human) return {};
  if (humans_turn_before_) {
    const int laid = held_before_[kHumanSeat] - (kSlots - s.players[kHumanSeat].num_played);
    CardSet set{};
    for (int i = 1; i <= laid && i <= kMaxSetSize; ++i) set[i] = s.pile[pile_before_ + i];
    return tr("%1 %2", "what the person did, then the computer seat's move")
        .arg(laid > 0 ? words::own_play_words(recognise_kind(set, laid), set)
                      : words::own_pass_words(),
             computer_move());
  }
  return computer_move();
}

// Only a command that moved the game on tells a move: Escape or a menu
// command on a computer seat's turn tells none, and leaves Continue as the
// last move left it, or as the focus leaving for the menu left it.
void TableAccessibilityModel::after_command() {
  const GameState& s = window_.game().state();
  if (s.game_mode != mode_before_ || s.cur_player != seat_before_) {
    const QString told = moves_told();
    if (butCont_->accessibleDescription() != told) butCont_->setAccessibleDescription(told);
    // Continue pressed again: the focus stays on it, so the move is announced.
    if (mode_before_ == GameMode::playing && !humans_turn_before_ && !told.isEmpty())
      notice_->announce(told);
  }
  const bool humans_turn = window_.game().human_to_move();
  if (humans_turn && !humans_turn_before_)
    turn_pending_ = true;
  else if (!humans_turn)
    turn_pending_ = false;
  update();
}

void TableAccessibilityModel::tell(QObject* container, Told now) {
  const std::size_t at =
      container == table_area()
          ? 5
          : static_cast<std::size_t>(static_cast<const TableGroup*>(container)->seat());
  Told& before = told_[at];
  for (QObject* gone : before.children)
    if (!now.children.contains(gone)) {
      QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&event);
    }
  for (QObject* came : now.children)
    if (!before.children.contains(came)) {
      QAccessibleEvent event(came, QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&event);
    }
  if (container != table_area()) {
    if (now.name != before.name) {
      QAccessibleEvent event(container, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&event);
    }
    if (now.description != before.description) {
      QAccessibleEvent event(container, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  }
  before = std::move(now);
}

// Only a reader that listens needs telling; without one the table is read
// afresh whenever it is asked.
void TableAccessibilityModel::update() {
  if (!QAccessible::isActive()) return;
  tell(table_area(), {children_of(table_area()), table_name(), {}});
  for (TableGroup* group : groups_)
    tell(group, {children_of(group), name_of(group), description_of(group)});
}

}  // namespace quillmoor
