// The table's accessibility model: what a screen reader finds on the table,
// and what it is told as the game goes on. The table area shows a reader only
// what shows on screen, in reading order: each computer seat as a named group
// with its count (its cards inside in cheat mode), the status lines before the
// centre, the centre as a group naming the set to beat, the play buttons in a
// section, and the human's hand as a list of its cards. Nothing hidden or
// unnamed is offered. After a command, Continue's description says what
// happened, so that the focus landing on it tells the computer seat's move;
// once the window has lost the focus, to a menu or elsewhere, Continue no
// longer tells it, so that the focus coming back does not tell it again.
#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <array>

#include "game/game_state.h"

class QFrame;
class QPushButton;
class QWidget;

namespace quillmoor {

class TfrmMain;

// A part of the table that a reader sees as one object: a seat's group (the
// human's seat: the hand's list) or the centre. It has no widget of its
// own; TableGroupAccessible reads it through the TableAccessibilityModel.
class TableGroup : public QObject {
  Q_OBJECT
 public:
  // seat 1..4, or 0 for the centre.
  TableGroup(int seat, QObject* parent) : QObject(parent), seat_(seat) {}
  int seat() const { return seat_; }

 private:
  int seat_;
};

// What a reader is told when the focus does not move: the next computer
// move after Continue, which keeps the focus, and the answers of keys that
// change nothing on screen, such as the table's summary. A notification
// that shows afresh with each text; screen readers speak a notification as
// it shows.
class TableNotice : public QObject {
  Q_OBJECT
 public:
  explicit TableNotice(QObject* parent) : QObject(parent) {}
  const QString& text() const { return text_; }
  void announce(const QString& text);
  void clear() { text_.clear(); }

 private:
  QString text_;
};

class TableAccessibilityModel : public QObject {
  Q_OBJECT
 public:
  // The panels are the title's, the main menu's and the play buttons', in
  // that order; Continue is the button whose description tells each move.
  TableAccessibilityModel(TfrmMain& window, QPushButton* continue_button,
                          const std::array<QFrame*, 3>& panels);

  // The model of the window a widget is on; null when it has none.
  static TableAccessibilityModel* of(const QWidget* widget);

  QWidget* table_area() const;
  // What a reader finds inside the table area or a group, in reading order.
  QList<QObject*> children_of(const QObject* container) const;
  // The group a card image belongs to; null for anything else.
  TableGroup* group_of(const QObject* image) const;
  // A card image of a computer seat while cheat mode is off.
  bool is_face_down(const QObject* image) const;
  QString name_of(const TableGroup* group) const;
  QString description_of(const TableGroup* group) const;
  // The table area's own name: "Title screen" or "Card table".
  QString table_name() const;
  bool shown(const TableGroup* group) const;
  // Where the group's cards are, in global coordinates.
  QRect area_of(const TableGroup* group) const;
  bool is_hand(const TableGroup* group) const;
  // The human may pick cards now: a game is on and it is the human's turn.
  bool can_pick() const;
  // One of the panels of buttons or the title, which a reader sees as a
  // grouping or a section of what they hold.
  bool is_panel(const QObject* object) const;
  bool is_play_panel(const QObject* object) const;
  // A card of the hand: "picked" while picked; the card the focus lands on
  // when the human's turn begins first says the turn and the set to beat.
  QString description_of_card(const QObject* image, bool picked) const;
  const TableNotice* notice() const { return notice_; }
  // What the message box being shown tells a reader besides its text: the
  // reason of a refusal, or the set that won the game.
  QString message_description() const;
  // Tells a reader, whatever has the focus in the window; while the window
  // lacks the focus (a menu's popup has it), once the focus is back. A
  // reader handles the focus coming back first, and drops what it was told
  // before it when the command told it much else besides.
  void announce(const QString& text);
  // The table area's description during a game: the key that tells it.
  QString table_description() const;

  // Called around every command of the table: after a command that moved
  // the game on, Continue describes the move of the computer seat to move,
  // preceded by the human's own Play or Pass when that command made it.
  void before_command();
  void after_command();
  // After every change of the table: tells a reader which objects came and
  // went and which names changed.
  void update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Told {
    QList<QObject*> children;
    QString name;
    QString description;
  };
  QList<QWidget*> images_of(const TableGroup* group) const;
  void tell(QObject* container, Told now);
  // The turn and the set to beat, and every computer seat near out.
  QString turn_announcement() const;
  void announce_waiting();
  void forget_told_move();
  // The moves of the command that ran, as Continue tells them once the
  // focus lands on it: the human's own Play or Pass when the command made
  // it, then the move of the computer seat to move; empty once the human is
  // to move or the game is over.
  QString moves_told() const;
  // What the status lines say of the computer seat to move: the set it
  // laid, and its count when that left it two cards or one, or that it
  // passed.
  QString computer_move() const;

  TfrmMain& window_;
  std::array<TableGroup*, 5> groups_{};  // by seat; [0] is the centre
  QPushButton* butCont_;
  std::array<QFrame*, 3> panels_;  // title, main menu, play buttons
  TableNotice* notice_;
  QString waiting_;  // to announce once the window has the focus again
  // The card that says the turn, until the focus leaves it; pending from the
  // start of the human's turn until the focus lands in the hand.
  QObject* turn_card_ = nullptr;
  bool turn_pending_ = false;
  // What the table was before the command that is running.
  GameMode mode_before_ = GameMode::title;
  Seat seat_before_ = 0;
  bool humans_turn_before_ = false;
  OneBased<int, kSeats> held_before_{};  // each seat's count of cards
  int pile_before_ = 0;
  std::array<Told, 6> told_;  // by group, [5] the table area
};

}  // namespace quillmoor
