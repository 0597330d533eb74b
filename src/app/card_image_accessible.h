// What a screen reader learns of a card image: a card of the human's hand is
// a focusable list item of the hand, at any turn, that can be picked on the
// human's turn, with the selected
// state and the description "picked" while it is picked, so that it says so
// whenever it takes the focus; any other card image is a picture in its
// seat's group or the centre. The name is the card's name, or that it is
// face down.
#pragma once

#include <QAccessibleWidget>

namespace quillmoor {

class CardImage;

class CardImageAccessible : public QAccessibleWidget {
 public:
  explicit CardImageAccessible(CardImage* image);

  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action_name) override;
  QString text(QAccessible::Text t) const override;
  // The card's seat or the centre, as the reader groups the table.
  QAccessibleInterface* parent() const override;

  // Registered with QAccessible once, by the first card image.
  static QAccessibleInterface* factory(const QString& class_name, QObject* object);

 private:
  CardImage* image() const;
  bool is_hand_card() const;
  bool is_pickable() const;
};

}  // namespace quillmoor
