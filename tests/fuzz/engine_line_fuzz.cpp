// The fuzz entry point: one input is one line for quillmoor-engine. Whatever
// the line holds, the reply must be one line holding one JSON object.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/engine_json.h"

namespace {

// Self-play stays this short, so that every input is answered at once.
constexpr int kMostGames = 20;

bool is_one_object_line(const std::string& reply) {
  return reply.find('\n') == std::string::npos && quillmoor::engine::json::accept(reply) &&
         quillmoor::engine::json::parse(reply).is_object();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const std::string reply =
      quillmoor::engine::answer_line(line, quillmoor::engine::RequestLimits{kMostGames});
  if (!is_one_object_line(reply)) std::abort();
  return 0;
}
