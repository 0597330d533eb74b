/*
 * Puts the game's notices and refusals into English, one switch for each. A refusal's reason
 * decides which of its other fields are read, so those fields matter only for the reasons that
 * name them. Names of cards, kinds and sets come from the table words.
 */
#include "notice_words.h"

#include "table_words.h"
#include "texts.h"

namespace quillmoor {

namespace {

std::string player(Seat seat) {
  return std::string(texts::kPlayer) + seat_digit(seat);
}

}  // namespace

std::string notice_words(const Notice& notice) {
  switch (notice.what) {
    case Notice::What::play_refused:
      return std::string(texts::kErrorEncountered);
    case Notice::What::highest_card_not_played:
      return std::string(texts::kErrorEncountered) + std::string(texts::kNotHighestCard);
    case Notice::What::pass_refused:
      return std::string(texts::kCannotPass);
    case Notice::What::win:
      return player(notice.seat) + std::string(texts::kWins);
  }
  // Reached when notice.what matches no case above; the result is then an empty text.
  return {};
}

std::string refusal_words(const Refusal& r) {
  switch (r.reason) {
    case RefusalReason::none:
      return {};
    case RefusalReason::too_many_cards:
      return "More than five cards are picked";
    case RefusalReason::no_card:
      return "No card is picked";
    case RefusalReason::not_a_set:
      return "These cards do not make a set";
    case RefusalReason::lowest_card_missing:
      return "The first set must hold the " + card_name(r.card);
    case RefusalReason::does_not_beat:
      return "It does not beat the " + set_words(r.table_kind, r.table_set);
    // Names the whole set on the table, card by card, while the two reasons after it name only the
    // kinds.
    case RefusalReason::five_cards_do_not_beat:
      return "A " + kind_words(r.kind) + " does not beat a " + kind_words(r.table_kind);
    case RefusalReason::wrong_kind:
      return "A " + kind_words(r.kind) + " cannot be laid on a " + kind_words(r.table_kind);
    case RefusalReason::single_not_highest:
      // Two players are involved here: seat is the one down to a single card, while card belongs
      // to the player being refused.
      return player(r.seat) + " has one card left, so a single must be your highest card, the " +
             card_name(r.card);
    case RefusalReason::control_must_lay:
      return "You have control, so you must lay a set";
    case RefusalReason::highest_single_beats:
      // The same split between seat and card holds here, but it is a pass that is refused, not a
      // play.
      return player(r.seat) + " has one card left and your " + card_name(r.card) +
             " beats it and the table, so you may not pass";
  }
  return {};
}

}  // namespace quillmoor
