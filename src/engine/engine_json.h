// nlohmann-json's type as the engine uses it: to tell what is wrong with a
// line that the request reader refuses, and in the tests, whose requests and
// replies keep their fields in the order written, as the documented format.
#pragma once

#include <nlohmann/json.hpp>

namespace quillmoor::engine {

using json = nlohmann::ordered_json;

}  // namespace quillmoor::engine
