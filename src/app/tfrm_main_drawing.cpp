// Drawing the table: the card images of a hand, the centre set and the
// status lines. Drawing runs after every click, so it does only what changed:
// geometry is set only when it differs, a hand's pictures are painted only
// while the game marks them stale, and the centre is blanked only when the
// first card of its set changes.
#include "app/card_pictures.h"
#include "app/game_words.h"
#include "app/tfrm_main.h"

namespace quillmoor {

namespace {

// An image is named after its card whether it shows its face or its back; a
// reader hears a face-down card named so (CardImageAccessible). A name that
// stays is not set again: every setting tells a reader, and a reader that is
// told too much at once drops what it was told besides, as when cheat mode
// turns a table of cards over.
void set_card_name(CardImage* image, const TCard& card) {
  const QString name = words::card_name(card);
  if (image->accessibleName() != name) image->setAccessibleName(name);
}

}  // namespace

// The seat to move is set in bold type and described so to a screen reader.
void TfrmMain::mark_to_move(QLabel* name_label, bool to_move) {
  QFont font = zoom_.font(name_label);
  if (font.bold() != to_move) {
    font.setBold(to_move);
    zoom_.set_font(name_label, font);
  }
  //: Said of the name of the seat whose turn it is.
  const QString description = to_move ? tr("to move") : QString();
  if (name_label->accessibleDescription() != description)
    name_label->setAccessibleDescription(description);
}

void TfrmMain::update_play_screen(Seat seat, Slot slot) {
  game_.calc_card_areas(seat);
  place_centre_images();
  draw_cards(seat, slot);
  display_info();
  accessibility_->update();
}

void TfrmMain::draw_cards(Seat seat, Slot slot) {
  const GameState& s = game_.state();
  const TPlayer& player = s.players[seat];
  const int first = slot == 0 ? 1 : slot;
  const int last = slot == 0 ? kSlots : slot;
  for (int j = first; j <= last; ++j) {
    const TCard& card = player.cards[j];
    CardImage* image = card_images_[kSlots * (seat - 1) + j];
    const QRect place = rect_of(card.area);
    if (zoom_.geometry(image) != place) zoom_.set_geometry(image, place);
    image->setVisible(!player.gone[j]);
    image->set_picked(card.selected);
    if (player.painted) continue;
    image->set_picture(player.is_human || s.cheat_mode ? face_picture(place.size(), card)
                                                       : back_picture(place.size()));
    set_card_name(image, card);
  }
  game_.set_painted(seat);
  if (seat == kHumanSeat) focus_->update_mark();
  draw_centre();
}

void TfrmMain::draw_centre() {
  const GameState& s = game_.state();
  const int shown = centre_card_count(s);
  if (!same_card(s.sel[1], s.shown_card))
    for (CardImage* image : table_images_) image->set_picture(blank_picture());
  for (int i = 1; i <= kMaxSetSize; ++i) {
    CardImage* image = table_images_[i];
    if (i > shown) {
      image->hide();
      continue;
    }
    image->show();
    // A centre that was never blanked (a position loaded straight into a
    // game) still needs a card to draw the marks on.
    if (image->content().size.isEmpty()) image->set_picture(blank_picture());
    image->add_marks(s.sel[i]);
    set_card_name(image, s.sel[i]);
  }
  game_.note_centre_shown();
}

void TfrmMain::display_info() {
  const GameState& s = game_.state();
  if (s.cur_player <= 0) return;
  const words::StatusTexts lines =
      words::status_texts(status_report(s, !table_images_[2]->isHidden()));
  info_labels_[1]->set_caption(lines.line1);
  mark_to_move(name_labels_[s.cur_player], true);
  mark_to_move(name_labels_[game_.state().prev_player()], false);
  info_labels_[2]->set_caption(lines.line2);
}

}  // namespace quillmoor
