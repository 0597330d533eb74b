// A request the engine cannot answer. It is thrown while a request is read,
// before the game library sees anything, and becomes the {"error": ...} reply.
#pragma once

#include <string>
#include <string_view>

#include "request_reader.h"

namespace quillmoor::engine {

// Not a std::exception: its text is a std::string all the way to the reply,
// so that a NUL inside it cannot cut it short as a C string would.
class RequestError {
 public:
  // The text names the field at fault, for example "position.cur_player: ...".
  explicit RequestError(std::string text) : before_(std::move(text)) {}

  // A text that quotes a value of the request: `before`, the value as the
  // request's line writes it, then `after`. The reply is made by message(),
  // once the line is at hand to quote from.
  RequestError(std::string before, const JsonValue& value, std::string after)
      : before_(std::move(before)), quoted_(&value), after_(std::move(after)) {}

  // The value to quote, or null when the text quotes nothing.
  const JsonValue* quoted() const { return quoted_; }

  std::string message(std::string_view quoted_text) const {
    return quoted_ ? before_ + std::string(quoted_text) + after_ : before_;
  }

 private:
  std::string before_;
  const JsonValue* quoted_ = nullptr;
  std::string after_;
};

}  // namespace quillmoor::engine
