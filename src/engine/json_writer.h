// Writing the engine's replies: one JSON text into a buffer that is kept from
// reply to reply, so that a reply costs no allocation once the buffer has
// grown to the longest reply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillmoor::engine {

class JsonWriter {
 public:
  // Starts a new text; the buffer keeps its room.
  void clear();
  std::string_view text() const { return buffer_; }

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }

  // A member's key in the object being written; keys are the engine's own
  // plain words and are written as they are.
  void key(std::string_view name) {
    separate();
    buffer_ += '"';
    buffer_ += name;
    buffer_.append("\":", 2);
    after_key_ = true;
  }

  // A string, written as nlohmann-json writes it with invalid UTF-8
  // replaced: the escapes \" \\ \b \f \n \r \t, \u00xx for the other control
  // characters, and U+FFFD for each longest ill-formed part of a sequence.
  void string(std::string_view text);
  void integer(std::int64_t number);
  void unsigned_integer(std::uint64_t number);
  void boolean(bool value) {
    separate();
    buffer_.append(value ? "true" : "false", value ? 4 : 5);
  }
  void null();
  // Ends the text with a newline, which separates replies on a stream;
  // nothing is written after it until the next clear().
  void end_line() { buffer_ += '\n'; }
  // A value already written as JSON, such as a card's text in quotes.
  void raw(std::string_view json_text) {
    separate();
    buffer_ += json_text;
  }

 private:
  static constexpr int kDeepest = 8;

  void open(char bracket) {
    separate();
    buffer_ += bracket;
    has_value_[++depth_] = false;
  }
  void close(char bracket) {
    buffer_ += bracket;
    --depth_;
  }
  void separate() {
    if (after_key_) {
      after_key_ = false;
      return;
    }
    if (has_value_[depth_]) buffer_ += ',';
    has_value_[depth_] = true;
  }
  void escape(std::string_view text);

  std::string buffer_;
  int depth_ = 0;
  // Whether the container at each depth already has a value, which the next
  // one follows after a comma. A key sets its object's flag; its value does
  // not then add a comma.
  bool has_value_[kDeepest + 1] = {};
  bool after_key_ = false;
};

}  // namespace quillmoor::engine
