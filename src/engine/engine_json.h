// The engine's JSON type. Replies keep their fields in the order written, so
// that they read like the documented format.
#pragma once

#include <nlohmann/json.hpp>

namespace quillmoor::engine {

using json = nlohmann::ordered_json;

}  // namespace quillmoor::engine
