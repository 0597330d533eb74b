// A request the engine cannot answer. It is thrown while a request is read,
// before the game library sees anything, and becomes the {"error": ...} reply.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine_json.h"

namespace quillmoor::engine {

class RequestError : public std::runtime_error {
 public:
  // The text names the field at fault, for example "position.cur_player: ...".
  explicit RequestError(const std::string& what) : std::runtime_error(what) {}

  // A text that quotes a value of the request: `before`, the value as the
  // request's line writes it, then `after`. what() holds `before` only; the
  // reply is made by message(), once the line is at hand to quote from.
  RequestError(const std::string& before, const json& value, std::string after)
      : std::runtime_error(before), quoted_(&value), after_(std::move(after)) {}

  // The value to quote, or null when the text quotes nothing.
  const json* quoted() const { return quoted_; }

  std::string message(std::string_view quoted_text) const {
    return quoted_ ? what() + std::string(quoted_text) + after_ : what();
  }

 private:
  const json* quoted_ = nullptr;
  std::string after_;
};

}  // namespace quillmoor::engine
