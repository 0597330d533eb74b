// The request reader reads a line exactly when nlohmann-json's parser reads
// it, into the same values, and places every value where the line writes it.
#include "engine/request_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/request_parser.h"
#include "engine_answers.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

using Kind = JsonValue::Kind;

// Whether the reader's values are the parser's: kinds, numbers, strings,
// keys and order, and each value's text in the line reads as the value.
::testing::AssertionResult same_values(std::string_view line, const JsonValue& value,
                                       const json& parsed) {
  // The line may hold bytes that are not UTF-8, on which dump would throw by default; the replace
  // handler keeps the failure message printable.
  const auto differ = [&](const char* what) {
    return ::testing::AssertionFailure()
           << what << " at byte " << value.begin << " of "
           << nlohmann::json(std::string(line))
                  .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  };
  // The range from begin up to, but not including, end must by itself be JSON for this value.
  // accept goes first because parse throws on text that is not JSON.
  const std::string_view text = line.substr(value.begin, value.end - value.begin);
  if (!json::accept(text) || json::parse(text) != parsed) return differ("a value's text");
  switch (value.kind) {
    case Kind::null:
      if (!parsed.is_null()) return differ("null");
      break;
    case Kind::boolean:
      if (!parsed.is_boolean() || parsed.get<bool>() != value.flag) return differ("boolean");
      break;
    case Kind::integer:
      // is_number_integer also holds for unsigned numbers, so those are ruled out to keep the two
      // kinds apart: 0 is unsigned, while -0 is a signed integer with the value 0.
      if (!parsed.is_number_integer() || parsed.is_number_unsigned() ||
          parsed.get<std::int64_t>() != value.integer)
        return differ("integer");
      break;
    case Kind::unsigned_integer:
      if (!parsed.is_number_unsigned() || parsed.get<std::uint64_t>() != value.unsigned_integer)
        return differ("unsigned integer");
      break;
    case Kind::floating:
      // Only the kind is compared here; the number itself was compared above, through its text.
      if (!parsed.is_number_float()) return differ("floating");
      break;
    case Kind::string:
      if (!parsed.is_string() || parsed.get_ref<const std::string&>() != value.text)
        return differ("string");
      break;
    case Kind::array:
    case Kind::object: {
      const bool object = value.kind == Kind::object;
      // The structured check catches an array read where the parser has a plain value, as
      // is_object is false for both. Equal sizes must be settled before the walk below, which
      // follows the reader's values by the parser's count.
      if (object != parsed.is_object() || !parsed.is_structured() || parsed.size() != value.size)
        return differ("container");
      // Both sides are walked in step. next() has to step over a value with everything inside it:
      // in [[1],2] it leads from [1] to 2, not to the inner 1.
      const JsonValue* inner = value.first();
      std::size_t index = 0;
      for (auto item = parsed.begin(); item != parsed.end();
           ++item, ++index, inner = inner->next()) {
        if (object && inner->key != item.key()) return differ("key");
        if (auto same = same_values(line, *inner, item.value()); !same) return same;
      }
      // After the last inner value the walk must stand where the container's own next() leads. For
      // {} the loop does not run, so first() itself must equal next().
      if (inner != value.next()) return differ("count of the values inside");
      break;
    }
  }
  return ::testing::AssertionSuccess();
}

// The reader and the parser agree on the line: it is refused by both, or
// read by both into the same values.
::testing::AssertionResult agree(RequestReader& reader, const std::string& line) {
  const RequestReader::Reading reading = reader.read(line);
  const std::string problem = parse_problem(line);
  const bool refused = reading == RequestReader::Reading::refused;
  // A trailing reading counts as not refused, so parse_problem must be empty for it too: for "{}
  // x" both sides accept the request and leave the x aside.
  if (refused != !problem.empty())
    return ::testing::AssertionFailure()
           << (refused ? "only the reader refuses " : "only the parser refuses (" + problem + ") ")
           << nlohmann::json(line).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  // With trailing bytes the values are not compared, because json::parse on the whole line would
  // throw.
  if (reading != RequestReader::Reading::read) return ::testing::AssertionSuccess();
  return same_values(line, reader.root(), json::parse(line));
}

TEST(RequestReader, ReadsExactlyWhatTheParserReads) {
  using namespace std::string_literals;
  const std::string lines[] = {
      "{}"s,
      "[]"s,
      " { \"a\" : [ 1 , -2 , 3.5 , true , false , null , \"x\" ] } "s,
      "\xEF\xBB\xBF{\"op\":1}"s,
      "\xEF\xBB{}"s,
      "\xEF\xBB\xBF\xEF\xBB\xBF{}"s,
      ""s,
      " "s,
      "-0"s,
      "0"s,
      "01"s,
      "1."s,
      ".5"s,
      "1e5"s,
      "1E+5"s,
      "1e-999"s,
      "1e999"s,
      "-"s,
      "2e"s,
      "18446744073709551615"s,
      "18446744073709551616"s,
      "-9223372036854775808"s,
      "-9223372036854775809"s,
      "[1,]"s,
      "[,1]"s,
      "{\"a\"}"s,
      "{\"a\":}"s,
      "{,}"s,
      "{\"a\":1,}"s,
      "tru"s,
      "nul"s,
      "truex"s,
      "[true false]"s,
      "\"\\u0000\""s,
      "\"\\ud83d\\ude00\""s,
      "\"\\ud83d\""s,
      "\"\\ude00\""s,
      "\"\\ud83dx\""s,
      "\"\\u12\""s,
      "\"\\uZZZZ\""s,
      "\"\\/\""s,
      "\"\\x\""s,
      "\"\t\""s,
      "\"\x7f\""s,
      "\"\xc3\xa9\""s,
      "\"\xed\xa0\x80\""s,
      "\"\xc3\""s,
      "\"\xf4\x90\x80\x80\""s,
      "\"abc"s,
      "\"\0\""s,
      "[1,\0]"s,
      "{}\0"s,
      "{} x"s,
      "[[[[[[1]]]]]]"s,
      "[[[[[[[1]]]]]]]"s,
      "[[[[[[{}]]]]]]"s,
      "{\"a\":1,\"a\":2}"s,
      "{\"\\u0061\":1,\"a\":2}"s,
      "{\"a\":{\"a\":1},\"b\":{\"a\":1}}"s,
      "{\"1\":1,\"2\":2,\"3\":3,\"4\":4,\"5\":5,\"6\":6,\"7\":7,\"8\":8,\"9\":9,\"10\":10,"
      "\"11\":11,\"12\":12,\"13\":13,\"14\":14,\"15\":15,\"16\":16}"s,
      "{\"1\":1,\"2\":2,\"3\":3,\"4\":4,\"5\":5,\"6\":6,\"7\":7,\"8\":8,\"9\":9,\"10\":10,"
      "\"11\":11,\"12\":12,\"13\":13,\"14\":14,\"15\":15,\"16\":16,\"17\":17}"s,
  };
  // One reader takes all the lines in turn, so anything left over from a refused line would show
  // up in the next reading.
  RequestReader reader;
  for (const std::string& line : lines) EXPECT_TRUE(agree(reader, line));
}

// Real requests with a few bytes put in, taken out, changed or cut off.
TEST(RequestReader, AgreesWithTheParserOnMutatedRequests) {
  const json position = request_position({.held = {"", "10/3 14/2", "", ""},
                                          .held_from_rest = {10, 0, 10, 10},
                                          .table = "9/1 9/2",
                                          .table_kind = pair,
                                          .laid_by = 1,
                                          .cur_player = 2,
                                          .strategies = {1, 2, 3, 1}});
  const std::vector<std::string> requests = {
      request("computer_turn", position).dump(),
      request("status_line", position, {{"centre_cards", 2}}).dump(2),
      R"({"op": "deal", "seed": 18446744073709551615, "game": 9007199254740991})",
      R"({"op":"human_play","cards":["3/1","\u0031\/2","caf\u00e9 \ud83c\udca1 é"]})",
  };
  using namespace std::string_literals;
  // Single bytes of longer UTF-8 sequences are among the pieces, so an edit can break a character
  // as well as the JSON around it.
  const std::string pieces =
      "{}[]\",:\\ -+.0123456789eEtfnulrsu\t\r\n\x7f\0\xEF\xBB\xBF\xc3\xa9\xed\xa0\xff\x80"s;
  // The fixed seed, with plain remainders instead of library distributions, gives the same lines
  // on every run.
  std::mt19937_64 random(15);
  RequestReader reader;
  // The unchanged requests must agree first, so that a later failure comes from an edit.
  for (const std::string& line : requests) ASSERT_TRUE(agree(reader, line));
  for (int n = 0; n < 10000; ++n) {
    std::string line = requests[random() % requests.size()];
    for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
      // The position may equal the size, which makes an insertion append. The + 1 also keeps the
      // divisor above zero once an earlier cut has emptied the line.
      const std::size_t at = random() % (line.size() + 1);
      const char piece = pieces[random() % pieces.size()];
      switch (random() % 4) {
        case 0:
          line.insert(at, 1, piece);
          break;
        case 1:
          // erase stops at the end of the line when fewer than the 1 to 3 chosen bytes remain, and
          // removes nothing when the position is the end.
          line.erase(at, 1 + random() % 3);
          break;
        case 2:
          // Unlike the other edits, a replacement needs an existing byte, so at the end of the
          // line nothing changes.
          if (at < line.size()) line[at] = piece;
          break;
        default:
          line.resize(at);
          break;
      }
    }
    ASSERT_TRUE(agree(reader, line));
  }
}

TEST(RequestReader, FindsTheRestOfTheLineAfterTheRequest) {
  RequestReader reader;
  // Offsets count from 0: the request takes bytes 0 to 6, the space and tab are 7 and 8, and the
  // second { is byte 9.
  EXPECT_EQ(reader.read("{\"a\":1} \t{}"), RequestReader::Reading::trailing);
  EXPECT_EQ(reader.trailing_from(), 9u);
  // The explicit length 3 keeps the NUL in the string; it counts as a trailing byte, not as the
  // end of the line.
  EXPECT_EQ(reader.read(std::string("7 \0", 3)), RequestReader::Reading::trailing);
  EXPECT_EQ(reader.trailing_from(), 2u);
  EXPECT_EQ(reader.read("{\"a\":1} \t"), RequestReader::Reading::read);
  // JSON's white space between values, but not after the request.
  EXPECT_EQ(reader.read("{\"a\":\r\n1}"), RequestReader::Reading::read);
  // The space and tab are passed over as before, so the carriage return at offset 9 is the first
  // trailing byte.
  EXPECT_EQ(reader.read("{\"a\":1} \t\r\n"), RequestReader::Reading::trailing);
  EXPECT_EQ(reader.trailing_from(), 9u);
}

}  // namespace
}  // namespace quillmoor::engine::testing
