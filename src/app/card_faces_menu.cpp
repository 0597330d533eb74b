#include "app/card_faces_menu.h"

#include <QAction>
#include <QActionGroup>

namespace quillmoor {

namespace {

// An ampersand in a deck's name is shown, not taken for a mnemonic.
QString menu_caption(const QString& name) {
  QString caption = name;
  return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

CardFacesMenu::CardFacesMenu(const CardFaces& faces, QWidget* parent)
    : QMenu(tr("Card &faces"), parent), faces_(faces), group_(new QActionGroup(this)) {
  setObjectName(QStringLiteral("mnuOptionsCardFaces"));
  group_->setExclusive(true);
  //: The cards as the game draws them itself, not from an installed deck.
  add_item(QString::fromLatin1(kDesignedFaces), tr("&Designed"),
           QStringLiteral("mnuCardFacesDesigned"));
  for (const DeckEntry& deck : faces_.decks())
    add_item(deck.id, menu_caption(deck.name), QStringLiteral("mnuCardFaces_") + deck.id);
  show_choice();
}

QAction* CardFacesMenu::add_item(const QString& id, const QString& caption,
                                 const QString& object_name) {
  QAction* action = addAction(caption);
  action->setObjectName(object_name);
  action->setCheckable(true);
  action->setData(id);
  group_->addAction(action);
  connect(action, &QAction::triggered, this, [this, id] { emit picked(id); });
  return action;
}

void CardFacesMenu::show_choice() {
  const QString current = faces_.current();
  for (QAction* action : group_->actions()) {
    const QString id = action->data().toString();
    action->setChecked(id == current);
    action->setEnabled(!faces_.is_broken(id));
  }
}

}  // namespace quillmoor
