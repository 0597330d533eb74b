#include "json_writer.h"

#include <charconv>

#include "utf8.h"

namespace quillmoor::engine {

namespace {

// Bytes that a string cannot hold as they are: controls, '"', '\\' and every
// byte of a multi-byte sequence, which is checked before it is copied.
constexpr bool needs_care(unsigned char byte) {
  return byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80;
}

template <typename Number>
void append_digits(std::string& out, Number number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

void JsonWriter::clear() {
  buffer_.clear();
  depth_ = 0;
  has_value_[0] = false;
  after_key_ = false;
}

void JsonWriter::string(std::string_view text) {
  separate();
  buffer_ += '"';
  escape(text);
  buffer_ += '"';
}

void JsonWriter::escape(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::size_t plain_from = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!needs_care(byte)) {
      ++i;
      continue;
    }
    buffer_.append(text.data() + plain_from, i - plain_from);
    if (byte >= 0x80) {
      const int sequence = utf8_sequence(text, i);
      if (sequence > 0) {
        buffer_.append(text.data() + i, static_cast<std::size_t>(sequence));
        i += static_cast<std::size_t>(sequence);
      } else {
        // One replacement for the bytes that began a sequence and the byte
        // that broke it off, or for a byte that begins none; the byte that
        // broke a sequence off is read again.
        buffer_ += kReplacement;
        i += sequence == 0 ? 1 : static_cast<std::size_t>(-sequence);
      }
    } else {
      buffer_ += '\\';
      switch (byte) {
        case '"':
          buffer_ += '"';
          break;
        case '\\':
          buffer_ += '\\';
          break;
        case '\b':
          buffer_ += 'b';
          break;
        case '\f':
          buffer_ += 'f';
          break;
        case '\n':
          buffer_ += 'n';
          break;
        case '\r':
          buffer_ += 'r';
          break;
        case '\t':
          buffer_ += 't';
          break;
        default: {
          constexpr char kHex[] = "0123456789abcdef";
          buffer_ += "u00";
          buffer_ += kHex[byte >> 4];
          buffer_ += kHex[byte & 0xF];
        }
      }
      ++i;
    }
    plain_from = i;
  }
  buffer_.append(text.data() + plain_from, text.size() - plain_from);
}

void JsonWriter::integer(std::int64_t number) {
  separate();
  append_digits(buffer_, number);
}

void JsonWriter::unsigned_integer(std::uint64_t number) {
  separate();
  append_digits(buffer_, number);
}

void JsonWriter::null() {
  separate();
  buffer_ += "null";
}

}  // namespace quillmoor::engine
