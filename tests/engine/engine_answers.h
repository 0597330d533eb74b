// Asking the engine in tests: the reply to a request that must be answered.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/engine_json.h"

namespace quillmoor::engine::testing {

// The reply; a test fails here when the engine answered with an error.
inline json ask(const json& request) {
  json reply = json::parse(answer_line(request.dump()));
  EXPECT_FALSE(reply.contains("error")) << reply.dump() << "\n  for " << request.dump();
  return reply;
}

// The error of the reply; empty when the request was answered.
inline std::string error_of(const json& request) {
  return json::parse(answer_line(request.dump())).value("error", "");
}

// The error of a request that carries the position; empty when there is none.
inline std::string position_error(const json& position) {
  return error_of(json{{"op", "status_line"}, {"position", position}, {"centre_cards", 0}});
}

}  // namespace quillmoor::engine::testing
