// Options > Card faces: the cards as designed, or drawn from one of the SVG
// decks installed. A choice is drawn at once, in a game or out of one.
#pragma once

#include <QMenu>

#include "app/card_faces.h"

class QActionGroup;

namespace quillmoor {

class CardFacesMenu : public QMenu {
  Q_OBJECT
 public:
  // An item for Designed and one for each deck of `faces`; the current
  // choice is checked.
  CardFacesMenu(const CardFaces& faces, QWidget* parent);

  // Checks the item of the faces now drawn and disables those of broken
  // decks.
  void show_choice();

 signals:
  // The player picked the item of that id.
  void picked(const QString& id);

 private:
  QAction* add_item(const QString& id, const QString& caption, const QString& object_name);

  const CardFaces& faces_;
  QActionGroup* group_;
};

}  // namespace quillmoor
