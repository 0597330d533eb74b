// The engine's requests. Each takes the whole request object, checks every
// field it uses before the game library sees anything, and writes the reply
// object; a request it cannot answer throws RequestError, and what it wrote
// of its reply is dropped.
#pragma once

#include "json_writer.h"
#include "loaded_game.h"
#include "request_limits.h"
#include "request_reader.h"
#include "table_status.h"

namespace quillmoor::engine {

// What a request is answered with besides its own fields, kept from request
// to request so that answering one allocates nothing.
struct OpContext {
  JsonWriter& reply;
  LoadedGame& loaded;   // the game a move is made in
  TableStatus& status;  // room for what the table shows
  Dealer& dealer;
  const RequestLimits& limits;
};

void computer_turn_op(const JsonValue& request, OpContext& context);
void human_play_op(const JsonValue& request, OpContext& context);
void human_pass_op(const JsonValue& request, OpContext& context);
void status_line_op(const JsonValue& request, OpContext& context);
void deal_op(const JsonValue& request, OpContext& context);
void deal_unshuffled_op(const JsonValue& request, OpContext& context);
void selfplay_op(const JsonValue& request, OpContext& context);

}  // namespace quillmoor::engine
