// Asking the engine in tests: the reply to a request that must be answered.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/engine_json.h"
#include "engine/json_writer.h"
#include "engine/position_json.h"
#include "engine/request_reader.h"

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

// The position read as the engine reads a request's; throws RequestError as
// the engine does when it refuses it.
inline GameState read_position_json(const json& position) {
  const std::string line = position.dump();
  RequestReader reader;
  EXPECT_EQ(reader.read(line), RequestReader::Reading::read) << line;
  return read_position(reader.root());
}

// The position as the engine's replies write it.
inline json position_json(const GameState& state) {
  JsonWriter out;
  write_position(out, state);
  return json::parse(out.text());
}

}  // namespace quillmoor::engine::testing
