// The engine's requests. Each takes the whole request object, checks every
// field it uses before the game library sees anything, and returns the reply
// object; a request it cannot answer throws RequestError.
#pragma once

#include "engine_json.h"
#include "request_limits.h"

namespace quillmoor::engine {

json computer_turn_op(const json& request);
json human_play_op(const json& request);
json human_pass_op(const json& request);
json status_line_op(const json& request);
json deal_op(const json& request);
json deal_unshuffled_op(const json& request);
json selfplay_op(const json& request, const RequestLimits& limits);

}  // namespace quillmoor::engine
