// What a screen reader learns of a card image: a card of the human's hand is
// a focusable list item that can be picked, with the selected state while it
// is picked; any other card image is a picture. The name is the card's name.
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

  // Registered with QAccessible once, by the first card image.
  static QAccessibleInterface* factory(const QString& class_name, QObject* object);

 private:
  CardImage* image() const;
  bool is_hand_card() const;
  bool is_pickable() const;
};

}  // namespace quillmoor
