// The card faces: every card image of the window is drawn from the chosen
// deck, or as designed.
#include "app/card_faces_menu.h"
#include "app/tfrm_main.h"

namespace quillmoor {

void TfrmMain::set_card_faces(const QString& deck_id) {
  faces_.choose(deck_id);
  const std::shared_ptr<const SvgDeck>& deck = faces_.deck();
  for (CardImage* image : client_->findChildren<CardImage*>(Qt::FindDirectChildrenOnly))
    image->set_deck(deck);
  faces_menu_->show_choice();
}

QString TfrmMain::card_faces() const {
  return faces_.current();
}

void TfrmMain::pick_card_faces(const QString& deck_id) {
  const QString before = card_faces();
  set_card_faces(deck_id);
  if (card_faces() != before) emit card_faces_chosen(card_faces());
}

}  // namespace quillmoor
