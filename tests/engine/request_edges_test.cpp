// The edges of a request line: a byte order mark, what follows the request,
// NUL and other control characters in the texts an error quotes, and the
// size of every error reply.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/engine.h"
#include "engine/request_limits.h"
#include "engine_answers.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

const std::string kBom = "\xEF\xBB\xBF";

std::string error_of_line(const std::string& line) {
  return json::parse(answer_line(line)).value("error", "");
}

struct LineCase {
  std::string line;
  std::string error;  // the whole error text; empty when the line is answered
};

TEST(EngineRequestEdges, AnswersEachLineAsItsTableSays) {
  const std::string seed_error = "seed: must be an integer 0..18446744073709551615, got ";
  const std::string game_error = "game: must be an integer 0..9007199254740991, got ";
  const LineCase cases[] = {
      // A byte order mark is skipped, and a quote is taken from after it.
      {kBom + R"({"seed":[],"op":"deal"})", seed_error + "[]"},
      {kBom + R"({"op":"deal","seed":1,"game":"x"})", game_error + "\"x\""},
      {kBom + R"({"op":"deal_unshuffled"})", ""},
      {kBom + R"( {"op": "deal", "seed": [ 1 ,2 ]})", seed_error + "[ 1 ,2 ]"},
      {kBom + R"({"op":"deal","seed":-5})", seed_error + "-5"},
      {kBom + kBom + R"({"op":"deal_unshuffled"})",
       "request: not JSON: parse error at line 1, column 4: syntax error while parsing value - "
       "invalid literal; last read: '" +
           kBom + "\xEF\xBF\xBD'"},
      // Only white space may follow the request.
      {R"({"op":"deal_unshuffled"} x)",
       "request: trailing characters after the request, from byte 26: \"x\""},
      {std::string(R"({"op":"deal","seed":1})") + '\0' + R"({"op":"selfplay","games":9} garbage)",
       "request: trailing characters after the request, from byte 23: "
       "\"\\u0000{\\\"op\\\":\\\"selfplay\\\",\\\"games\\\":9} ...\""},
      {R"({"op":"deal_unshuffled"})" + kBom,
       "request: trailing characters after the request, from byte 25: \"" + kBom + "\""},
      {R"({"op":"deal_unshuffled"}{})",
       "request: trailing characters after the request, from byte 25: \"{}\""},
      {"7 8", "request: trailing characters after the request, from byte 3: \"8\""},
      {"{\"op\":\"deal_unshuffled\"} \t ", ""},
      // The line end is not part of the line: a CR after the request is a
      // byte of its own.
      {"{\"op\":\"deal_unshuffled\"} \t \r ",
       "request: trailing characters after the request, from byte 28: \"\\u000d \""},
      {"{\"op\":\"deal_unshuffled\"}\r",
       "request: trailing characters after the request, from byte 25: \"\\u000d\""},
      {"7\r8", "request: trailing characters after the request, from byte 2: \"\\u000d8\""},
      // A decoded NUL or control character is quoted as its JSON escape.
      {R"({"op":"x\u0000y"})", "op: unknown op \"x\\u0000y\""},
      {R"({"op":"a\"b\\c\u001f"})", "op: unknown op \"a\\\"b\\\\c\\u001f\""},
      {R"({"op":"deal_unshuffled","k\u0000":1})", "request: unknown field \"k\\u0000\""},
      {R"({"op":"deal","\n":1,"\n":2})", "request: key \"\\u000a\" twice in one object"},
      // A parse error quotes the token the parser read, whatever it holds.
      {R"({"op":"'; expected )" + std::string(60, 'A'),
       "request: not JSON: parse error at line 1, column 80: syntax error while parsing value - "
       "invalid string: missing closing quote; last read: '\"'; expected "
       "AAAAAAAAAAAAAAAAAAAAAAAAAAA...'"},
  };
  for (const LineCase& c : cases) {
    const json reply = json::parse(answer_line(c.line));
    if (c.error.empty())
      EXPECT_FALSE(reply.contains("error")) << c.line << "\n -> " << reply.dump();
    else
      EXPECT_EQ(reply.value("error", ""), c.error) << c.line;
  }
}

// The request written again with white space of every kind between its
// tokens, chosen by `random`.
std::string laid_out(const json& value, std::mt19937& random) {
  static const char* const kSpaces[] = {"", "", " ", "\t", "  ", "\r", " \t "};
  auto space = [&] { return std::string(kSpaces[random() % std::size(kSpaces)]); };
  if (!value.is_structured()) return value.dump();
  const bool object = value.is_object();
  std::string text(1, object ? '{' : '[');
  bool first = true;
  for (auto item = value.begin(); item != value.end(); ++item) {
    text += space() + (first ? "" : "," + space());
    if (object) text += json(item.key()).dump() + space() + ":" + space();
    text += laid_out(item.value(), random);
    first = false;
  }
  return text + space() + (object ? '}' : ']');
}

// Whatever the layout, with a byte order mark or without, an error quotes
// the very value at fault: the quote reads back as that value.
TEST(EngineRequestEdges, QuotesTheValueAtFaultInEveryLayout) {
  json bad_card = request_position({.held_from_rest = kTenEach,
                                    .table = "9/1 9/2",
                                    .table_kind = pair,
                                    .laid_by = 1,
                                    .cur_player = 2});
  bad_card["hands"][2][5] = "99/9";
  const struct {
    json request;
    std::string before;  // the error text before the quote
    std::string after;   // and after it
    json value;          // the value quoted
  } cases[] = {
      {{{"op", "deal"}, {"seed", 1}, {"game", "x"}},
       "game: must be an integer 0..9007199254740991, got ",
       "",
       "x"},
      {{{"seed", json::array()}, {"op", "deal"}},
       "seed: must be an integer 0..18446744073709551615, got ",
       "",
       json::array()},
      {{{"op", "deal"}, {"game", {1, {{"a", {true, nullptr}}}}}, {"seed", {-2, "s", {{"b", 1.5}}}}},
       "seed: must be an integer 0..18446744073709551615, got ",
       "",
       {-2, "s", {{"b", 1.5}}}},
      {request("status_line", bad_card, {{"centre_cards", 0}}), "position.hands seat 3 slot 6: ",
       " is no card (a string \"value/suit\", value 3..15, suit 1..4)", "99/9"},
  };
  std::mt19937 random(14);
  for (const auto& c : cases)
    for (int layout = 0; layout < 250; ++layout) {
      const std::string line = (layout % 2 == 0 ? kBom : "") + laid_out(c.request, random);
      const std::string error = error_of_line(line);
      ASSERT_TRUE(error.starts_with(c.before) && error.ends_with(c.after)) << line << "\n" << error;
      const std::string quote =
          error.substr(c.before.size(), error.size() - c.before.size() - c.after.size());
      EXPECT_EQ(json::parse(quote), c.value) << line;
    }
}

// Texts that would be long if quoted whole.
std::vector<std::string> lines_with_long_texts() {
  const std::string many_nuls = [] {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "\\u0000";
    return text;
  }();
  json long_log = request_position({.held_from_rest = kTenEach,
                                    .table = "9/1 9/2",
                                    .table_kind = pair,
                                    .laid_by = 1,
                                    .cur_player = 2});
  long_log["pass_log"] = std::string(3000, '\x01');
  return {
      R"({"op":"'; expected )" + std::string(60'000, 'A'),
      R"({"op":")" + many_nuls + R"("})",
      R"({"op":"deal_unshuffled",")" + many_nuls + R"(":1})",
      R"({"op":"deal",")" + std::string(3000, '"') + R"(":1})",
      R"({"op":"deal",")" + std::string(20'000, '\xFF') + R"("})",
      R"({"op":"deal","seed":)" + std::string(30'000, '9') + "}",
      R"({"op":"deal","seed":")" + std::string(30'000, '\\') + "\"}",
      R"({"op":"deal_unshuffled"})" + std::string(60'000, '\0'),
      R"({"op":"deal_unshuffled"})" + std::string(20'000, '\xC3'),
      R"({"op":"deal","seed":[)" + std::string(30'000, '[') + "]}",
      std::string(30'000, '\x7F'),
      request("status_line", long_log, {{"centre_cards", 0}}).dump(),
      R"({"op":"human_play","cards":[")" + std::string(20'000, '\\') + R"("]})",
  };
}

TEST(EngineRequestEdges, EveryErrorReplyIsBoundedAndWhole) {
  for (const std::string& line : lines_with_long_texts()) {
    const std::string reply = answer_line(line);
    EXPECT_LE(reply.size(), kLongestErrorReply) << reply.substr(0, 200);
    const json parsed = json::parse(reply);
    ASSERT_TRUE(parsed.contains("error")) << reply.substr(0, 200);
    const std::string error = parsed["error"];
    EXPECT_EQ(error.find('\0'), std::string::npos) << reply.substr(0, 200);
    EXPECT_FALSE(error.starts_with("internal error")) << reply.substr(0, 200);
  }
}

}  // namespace
}  // namespace quillmoor::engine::testing
