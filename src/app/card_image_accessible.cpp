#include "app/card_image_accessible.h"

#include "app/card_image.h"
#include "app/card_pictures.h"
#include "app/table_accessibility_model.h"

namespace quillmoor {

CardImageAccessible::CardImageAccessible(CardImage* image) : QAccessibleWidget(image) {}

CardImage* CardImageAccessible::image() const {
  return static_cast<CardImage*>(widget());
}

// Only the cards of the human's hand take the focus.
bool CardImageAccessible::is_hand_card() const {
  return image()->focusPolicy() != Qt::NoFocus;
}

QAccessible::Role CardImageAccessible::role() const {
  return is_hand_card() ? QAccessible::ListItem : QAccessible::Graphic;
}

QAccessible::State CardImageAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (is_hand_card()) {
    state.selectable = true;
    state.selected = image()->picked();
  }
  return state;
}

// A card of the hand can be picked while it shows, on the human's turn; a
// played card is hidden and offers nothing.
bool CardImageAccessible::is_pickable() const {
  const TableAccessibilityModel* model = TableAccessibilityModel::of(image());
  return is_hand_card() && image()->isVisible() && model != nullptr && model->can_pick();
}

// Picking a card is the reader's toggle action; it is the same as a click.
QStringList CardImageAccessible::actionNames() const {
  if (!image()->isVisible()) return {};
  QStringList names = QAccessibleWidget::actionNames();
  if (is_pickable()) names << toggleAction();
  return names;
}

void CardImageAccessible::doAction(const QString& action_name) {
  if (!actionNames().contains(action_name)) return;
  if (action_name == toggleAction())
    emit image()->clicked(image()->tag());
  else
    QAccessibleWidget::doAction(action_name);
}

QString CardImageAccessible::text(QAccessible::Text t) const {
  const TableAccessibilityModel* model = TableAccessibilityModel::of(image());
  if (t == QAccessible::Name && model != nullptr && model->is_face_down(image()))
    return face_down_name();
  if (t == QAccessible::Description) {
    if (!is_hand_card() || model == nullptr) return {};
    return model->description_of_card(image(), image()->picked());
  }
  return QAccessibleWidget::text(t);
}

QAccessibleInterface* CardImageAccessible::parent() const {
  if (const TableAccessibilityModel* model = TableAccessibilityModel::of(image()))
    if (TableGroup* group = model->group_of(image()))
      return QAccessible::queryAccessibleInterface(group);
  return QAccessibleWidget::parent();
}

QAccessibleInterface* CardImageAccessible::factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(CardImage::staticMetaObject.className()) &&
      object->isWidgetType())
    return new CardImageAccessible(static_cast<CardImage*>(object));
  return nullptr;
}

}  // namespace quillmoor
