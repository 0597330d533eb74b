// A request the engine cannot answer. It is thrown while a request is read,
// before the game library sees anything, and becomes the {"error": ...} reply.
#pragma once

#include <stdexcept>
#include <string>

namespace quillmoor::engine {

class RequestError : public std::runtime_error {
 public:
  // The text names the field at fault, for example "position.cur_player: ...".
  explicit RequestError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace quillmoor::engine
