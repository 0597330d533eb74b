// Asking the engine in tests: the reply to a request that must be answered.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/engine_json.h"

namespace quillmoor::engine::testing {

// The reply; a test fails here when the engine answered with an error.
inline json ask(const json& request) {
  json reply = json::parse(answer_line(request.dump()));
  EXPECT_FALSE(reply.contains("error")) << reply.dump() << "\n  for " << request.dump();
  return reply;
}

}  // namespace quillmoor::engine::testing
