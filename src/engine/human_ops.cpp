/*
 * Carries out the human seat's two commands, a play and a pass. Each checks the request and its
 * position, loads that position into the context's game, makes the move there, and writes the
 * reply from the resulting state and the messages the display was given. Everything that can
 * refuse the request runs before the reply is begun. A move the game turns down is no error: it is
 * answered with false and the position as it then stands.
 */
#include <string>

#include "card_text.h"
#include "json_fields.h"
#include "loaded_game.h"
#include "ops.h"
#include "position_json.h"
#include "request_error.h"

namespace quillmoor::engine {

namespace {

void write_text_or_null(JsonWriter& out, const std::string& text) {
  if (text.empty())
    out.null();
  else
    out.string(text);
}

// A kind or a seat, of which 0 stands for none.
void write_nonzero_or_null(JsonWriter& out, int number) {
  if (number == 0)
    out.null();
  else
    out.integer(number);
}

// The position of a human command: the human seat must have the turn.
GameState read_human_position(const JsonValue& request) {
  GameState position = read_position(require_member(request, "position", "position"));
  require_move_to_make(position);
  if (position.cur_player != kHumanSeat)
    throw RequestError("position.cur_player: seat " + std::to_string(position.cur_player) +
                       " is a computer seat; human commands are for seat 4");
  return position;
}

// Marks the listed cards selected in the human's hand, as clicks would.
void select_cards(const JsonValue& value, TPlayer& human) {
  // No length is asked for, so an empty array passes, selects nothing and leaves the verdict to
  // the game.
  read_array(value, "cards");
  const JsonValue* entry = value.first();
  for (std::uint32_t i = 0; i < value.size; ++i, entry = entry->next()) {
    const TCard card = card_of_code(
        read_card(*entry, FieldName("cards").with(" entry ", static_cast<int>(i + 1))));
    // Slots count from 1, and a card that is not found leaves slot at kSlots + 1. Gone cards are
    // matched too, so they get an error of their own.
    int slot = 1;
    while (slot <= kSlots && !same_card(human.cards[slot], card)) ++slot;
    if (slot > kSlots)
      throw RequestError("cards: " + card_text(card) + " is not in the human's hand");
    if (human.gone[slot]) throw RequestError("cards: " + card_text(card) + " is already gone");
    // The selected flag doubles as the mark of a card already listed: with "3/1" given twice, the
    // first entry sets it and the second is refused here.
    if (human.cards[slot].selected) throw RequestError("cards: " + card_text(card) + " twice");
    human.cards[slot].selected = true;
  }
}

}  // namespace

void human_play_op(const JsonValue& request, OpContext& context) {
  require_known_fields(request, "request", {"op", "position", "cards"});
  GameState position = read_human_position(request);
  // The cards are selected in the local position before it is loaded, so the game starts with them
  // chosen, and a bad list throws while the loaded game is still untouched.
  select_cards(require_member(request, "cards", "cards"), position.players[kHumanSeat]);

  LoadedGame& loaded = context.loaded;
  loaded.load(position);
  const bool accepted = loaded.game.human_play();
  const GameState& after = loaded.game.state();
  JsonWriter& out = context.reply;
  out.begin_object();
  out.key("accepted");
  out.boolean(accepted);
  out.key("message");
  write_text_or_null(out, shown_messages(loaded.display));
  out.key("kind");
  // After a refused play table_kind does not describe the cards the human tried, so 0 is passed
  // and null written.
  write_nonzero_or_null(out, accepted ? after.table_kind : 0);
  out.key("winner");
  write_nonzero_or_null(out, winning_seat(after));
  out.key("position");
  write_position(out, after);
  out.end_object();
}

void human_pass_op(const JsonValue& request, OpContext& context) {
  require_known_fields(request, "request", {"op", "position"});
  LoadedGame& loaded = context.loaded;
  // The position is read and checked before load is entered, so a bad one leaves the loaded game
  // as it was.
  loaded.load(read_human_position(request));
  const bool allowed = loaded.game.human_pass();
  JsonWriter& out = context.reply;
  out.begin_object();
  out.key("allowed");
  out.boolean(allowed);
  out.key("message");
  write_text_or_null(out, shown_messages(loaded.display));
  out.key("position");
  write_position(out, loaded.game.state());
  out.end_object();
}

}  // namespace quillmoor::engine
