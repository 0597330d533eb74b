#include <string>

#include "card_text.h"
#include "json_fields.h"
#include "loaded_game.h"
#include "ops.h"
#include "position_json.h"
#include "request_error.h"

namespace quillmoor::engine {

namespace {

json null_or(const std::string& text) {
  return text.empty() ? json(nullptr) : json(text);
}

// The position of a human command: the human seat must have the turn.
GameState read_human_position(const json& request) {
  GameState position = read_position(require_member(request, "position", "position"));
  require_move_to_make(position);
  if (position.cur_player != kHumanSeat)
    throw RequestError("position.cur_player: seat " + std::to_string(position.cur_player) +
                       " is a computer seat; human commands are for seat 4");
  return position;
}

// Marks the listed cards selected in the human's hand, as clicks would.
void select_cards(const json& value, TPlayer& human) {
  read_array(value, "cards");
  for (std::size_t i = 0; i < value.size(); ++i) {
    const TCard card = read_card(value[i], "cards entry " + std::to_string(i + 1));
    int slot = 1;
    while (slot <= kSlots && !same_card(human.cards[slot], card)) ++slot;
    if (slot > kSlots)
      throw RequestError("cards: " + card_text(card) + " is not in the human's hand");
    if (human.gone[slot]) throw RequestError("cards: " + card_text(card) + " is already gone");
    if (human.cards[slot].selected) throw RequestError("cards: " + card_text(card) + " twice");
    human.cards[slot].selected = true;
  }
}

}  // namespace

json human_play_op(const json& request) {
  require_known_fields(request, "request", {"op", "position", "cards"});
  GameState position = read_human_position(request);
  select_cards(require_member(request, "cards", "cards"), position.players[kHumanSeat]);

  LoadedGame loaded(position);
  const bool accepted = loaded.game.human_play();
  const GameState& after = loaded.game.state();
  const int winner = winning_seat(after);
  return json{{"accepted", accepted},
              {"message", null_or(shown_messages(loaded.display))},
              {"kind", accepted ? json(after.table_kind) : json(nullptr)},
              {"winner", winner != 0 ? json(winner) : json(nullptr)},
              {"position", position_json(after)}};
}

json human_pass_op(const json& request) {
  require_known_fields(request, "request", {"op", "position"});
  LoadedGame loaded(read_human_position(request));
  const bool allowed = loaded.game.human_pass();
  return json{{"allowed", allowed},
              {"message", null_or(shown_messages(loaded.display))},
              {"position", position_json(loaded.game.state())}};
}

}  // namespace quillmoor::engine
