/*
 * Holds JsonWriter to the exact output of nlohmann::json. A fixed list of awkward strings and a
 * run of random bytes go through both and must come out the same, ill-formed UTF-8 included. The
 * strings are then parsed back, and a nested document built call by call is compared with the
 * library's own dump.
 */
#include "engine/json_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/utf8.h"

namespace quillmoor::engine::testing {
namespace {

using nlohmann::json;

// Copies the text out while the local writer still exists.
std::string written(std::string_view text) {
  JsonWriter writer;
  writer.string(text);
  return std::string(writer.text());
}

// As the engine wrote replies before it had a writer of its own.
std::string as_nlohmann_writes(const std::string& text) {
  // Compact output with non-ASCII bytes left as they are; ill-formed sequences become U+FFFD,
  // where the default handler would throw.
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::vector<std::string> awkward_strings() {
  using namespace std::string_literals;
  // The s suffix keeps the full length of a literal; taken as a C string, the one with a nul
  // inside would end there.
  return {
      ""s,
      "plain"s,
      "quote \" and backslash \\"s,
      "\b\f\n\r\t"s,
      "nul \0 inside"s,
      "\x01\x1f\x7f"s,
      "caf\xc3\xa9, \xe2\x82\xac, \xf0\x9f\x82\xa1"s,  // two, three and four bytes
      "\xff"s,
      "\x80 lone continuation"s,
      "\xc0\xaf overlong"s,
      "\xe0\x80\xaf overlong of three"s,
      "\xed\xa0\x80 surrogate"s,
      "\xf4\x90\x80\x80 past U+10FFFF"s,
      "\xe2\x82 cut short"s,
      "cut at the end \xe2\x82"s,
      "\xf0\x9f\x82"s,
      "\xc3"s,
      "\xe2\x28\xa1"s,
      "\xc3\xc3\xa9"s,
  };
}

TEST(JsonWriterTest, StringsAreWrittenAsNlohmannJsonWritesThem) {
  // The failure message escapes non-ASCII characters, so the log stays readable for ill-formed
  // text too.
  for (const std::string& text : awkward_strings())
    EXPECT_EQ(written(text), as_nlohmann_writes(text))
        << json(text).dump(-1, ' ', true, json::error_handler_t::replace);
}

// Random bytes, most of them from the ranges that UTF-8 sequences are made
// of, so that every way of breaking a sequence off comes up.
TEST(JsonWriterTest, RandomBytesAreWrittenAsNlohmannJsonWritesThem) {
  // The fixed seed makes a failing string come up again on the next run.
  std::mt19937_64 random(15);
  const unsigned char pieces[] = {0x00, 0x09, 0x1f, '"',  '\\', 'a',  0x7f, 0x80, 0x8f, 0x9f, 0xa0,
                                  0xbf, 0xc1, 0xc2, 0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
  for (int n = 0; n < 20000; ++n) {
    // Lengths run from 0 to 11. The pieces are single bytes, so sizeof is also their number, 22.
    std::string text(random() % 12, '\0');
    for (char& c : text) c = static_cast<char>(pieces[random() % sizeof pieces]);
    ASSERT_EQ(written(text), as_nlohmann_writes(text))
        << json(text).dump(-1, ' ', true, json::error_handler_t::replace);
  }
}

// Lets the library judge the input, so the test needs no UTF-8 check of its own.
bool is_well_formed_utf8(const std::string& text) {
  try {
    (void)json(text).dump();  // strict: throws on ill-formed UTF-8
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

std::string utf8(char32_t point) {
  std::string bytes;
  append_utf8(bytes, point);
  return bytes;
}

// Code points of every length, the controls and the last one included.
std::string random_well_formed(std::mt19937_64& random) {
  // Both sides of each change of length, such as 0x7f and 0x80, and the neighbours of the
  // surrogates, 0xd7ff and 0xe000, which themselves have no UTF-8 form.
  const char32_t points[] = {0x0,   0x1f,   0x22,   0x5c,   0x41,   0x7f,    0x80,    0x7ff,
                             0x800, 0xd7ff, 0xe000, 0xfffd, 0xffff, 0x10000, 0x10ffff};
  std::string text;
  for (std::size_t n = random() % 8; n > 0; --n) text += utf8(points[random() % std::size(points)]);
  return text;
}

// Ill-formed strings only have to give valid JSON, since replacement changes their bytes.
TEST(JsonWriterTest, EveryStringReadsBackAndWellFormedOnesUnchanged) {
  std::vector<std::string> texts = awkward_strings();
  std::mt19937_64 random(16);
  for (int n = 0; n < 2000; ++n) texts.push_back(random_well_formed(random));
  for (const std::string& text : texts) {
    const std::string out = written(text);
    // Stops here on bad output, because the parse below would throw on it.
    ASSERT_TRUE(json::accept(out)) << out;
    if (is_well_formed_utf8(text)) {
      EXPECT_EQ(json::parse(out).get<std::string>(), text) << out;
    }
  }
}

TEST(JsonWriterTest, NestedValuesAreSeparatedAsNlohmannJsonSeparatesThem) {
  JsonWriter writer;
  for (int round = 0; round < 2; ++round) {  // a cleared writer starts anew
    writer.clear();
    writer.begin_object();
    writer.key("hands");
    writer.begin_array();
    writer.begin_array();
    // The quotes are part of the argument: this value is passed as finished JSON.
    writer.raw("\"3/1\"");
    writer.raw("\"4/2\"");
    writer.end_array();
    writer.begin_array();
    writer.end_array();
    writer.end_array();
    writer.key("empty");
    writer.begin_object();
    writer.end_object();
    writer.key("kind");
    writer.integer(-7);
    writer.key("flags");
    writer.begin_array();
    writer.boolean(true);
    writer.boolean(false);
    writer.null();
    writer.end_array();
    writer.key("text");
    writer.string("x");
    writer.end_object();
    // The ordered type keeps the keys as listed, where plain json would sort them. The empty array
    // beside the pair also matters: a list made up only of two-element arrays that start with a
    // string would be taken for an object.
    const nlohmann::ordered_json expected = {{"hands", {{"3/1", "4/2"}, json::array()}},
                                             {"empty", json::object()},
                                             {"kind", -7},
                                             {"flags", {true, false, nullptr}},
                                             {"text", "x"}};
    EXPECT_EQ(writer.text(), expected.dump());
  }
}

}  // namespace
}  // namespace quillmoor::engine::testing
