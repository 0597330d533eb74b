/*
 * Tests the engine as a line protocol: one request per line in, one JSON reply per line out. Some
 * tests run it over a whole input or hold a session open, while others call the serving loop or
 * the single-line function directly. The small builders at the top make valid positions, which the
 * tables of bad lines then damage in one place and pair with the start of the expected error. A
 * good request follows each bad line, so a reply that is lost, doubled or out of step is noticed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/request_limits.h"
#include "engine_process.h"
#include "request_positions.h"

namespace quillmoor::engine::testing {
namespace {

// Seat 1 laid the pair 9/1 9/2; seat 2 holds 10/3 and 14/2 and is to move.
json pair_on_table() {
  // Seat 4's cards are named because the human_play cases need to know them: 11/3 is in its hand
  // and 10/3 is not. Seats 1 and 3 only need a count.
  return request_position({.held = {"", "10/3 14/2", "", "4/1 6/2 11/3"},
                           .held_from_rest = {10, 0, 10, 0},
                           .table = "9/1 9/2",
                           .table_kind = pair,
                           .laid_by = 1,
                           .cur_player = 2});
}

// The position is taken by value, so the caller's copy stays valid for the next case. Pointer
// indexes count from 0 while error texts count from 1: "/hands/0/12" is seat 1, slot 13.
json with(json position, const json::json_pointer& field, const json& value) {
  position[field] = value;
  return position;
}

json without(json position, const std::string& field) {
  position.erase(field);
  return position;
}

// Seats 2 and 3 passed on the pair and seat 4 has the turn.
json human_to_move() {
  json position = pair_on_table();
  position["cur_player"] = 4;
  position["pass_count"] = 2;
  position["pass_log"] = "23";
  return position;
}

// A played card stays in its slot of `hands` and is only flagged in `gone`, so the two arrays are
// read side by side. The result is empty if the seat has played nothing.
std::string first_gone_card(const json& position, int seat) {
  const auto s = static_cast<std::size_t>(seat - 1);
  for (std::size_t slot = 0; slot < 13; ++slot)
    if (position["gone"][s][slot]) return position["hands"][s][slot];
  return "";
}

// Seat 1 holds no cards and its last one, 15/1, lies on the table, so the game is over and any
// move must be refused.
json won_by_seat_one() {
  return request_position({.held_from_rest = {0, 10, 10, 10},
                           .table = "15/1",
                           .table_kind = single,
                           .laid_by = 1,
                           .cur_player = 1});
}

struct BadLine {
  std::string line;
  std::string error;  // expected start of the error text
};

std::vector<BadLine> bad_lines() {
  const json pair = pair_on_table();
  const json human = human_to_move();
  auto turn = [](const json& position) { return request("computer_turn", position).dump(); };
  // Each copy breaks one rule of the hands: two neighbours swapped out of order, one card twice in
  // a hand, and seat 1's whole hand given to seat 2 as well.
  json unsorted = pair;
  std::swap(unsorted["hands"][0][0], unsorted["hands"][0][1]);
  json twice_in_hand = pair;
  twice_in_hand["hands"][0][1] = twice_in_hand["hands"][0][0];
  json in_two_hands = pair;
  in_two_hands["hands"][1] = in_two_hands["hands"][0];
  const std::string gone_card = first_gone_card(human, 4);
  // Byte positions in the errors count from 1 and point at the first character that is not blank:
  // the request before "trailing" takes 25 bytes and the space is byte 26, so the error says 27.
  // In the table_set case 14/2 is refused because seat 2 still holds it.
  return {
      {"this is not JSON", "request: not JSON"},
      {"", "request: not JSON"},
      {"{\"op\": \"deal\", \"seed\": 1} trailing",
       "request: trailing characters after the request, from byte 27: \"trailing\""},
      {"\"op\xff\"", "request: not JSON"},
      {"[1, 2]", "request: must be a JSON object"},
      {"{}", "op: missing"},
      {"{\"op\": 7}", "op: must be a string"},
      {"{\"op\": \"fly\"}", "op: unknown op \"fly\""},
      {"{\"op\": \"deal_unshuffled\", \"seeds\": 1}", "request: unknown field \"seeds\""},
      {"{\"op\": \"computer_turn\"}", "position: missing"},
      {turn(with(pair, "/hands/0/12"_json_pointer, "2/1")),
       "position.hands seat 1 slot 13: \"2/1\" is no card"},
      {turn(with(pair, "/hands/1"_json_pointer, json::array({"3/1"}))),
       "position.hands seat 2: must have 13 entries"},
      {turn(unsorted), "position.hands seat 1: not sorted"},
      {turn(twice_in_hand), "position.hands seat 1: "},
      {turn(in_two_hands), "position.hands: "},
      {turn(with(pair, "/cur_player"_json_pointer, 5)),
       "position.cur_player: must be an integer 1..4"},
      {turn(with(pair, "/pass_count"_json_pointer, 4)),
       "position.pass_count: must be an integer 0..3"},
      {turn(with(pair, "/table_kind"_json_pointer, 10)),
       "position.table_kind: must be an integer 0..9"},
      {turn(with(pair, "/strategy/2"_json_pointer, 5)),
       "position.strategy seat 3: must be an integer 1..4"},
      {turn(with(pair, "/pile_count"_json_pointer, 52)),
       "position.pile_count: must equal the number of gone cards"},
      {turn(with(pair, "/table_kind"_json_pointer, 3)),
       "position.table_set: table_kind 3 (triple) needs a set size of 3, got 2"},
      {turn(with(pair, "/table_set/1"_json_pointer, "14/2")),
       "position.table_set: 14/2 has not been played"},
      {turn(without(pair, "pass_log")), "position.pass_log: missing"},
      {turn(won_by_seat_one()),
       "position: the game is over: seat 1 has played all its cards and won"},
      {request("human_pass", won_by_seat_one()).dump(),
       "position: the game is over: seat 1 has played all its cards and won"},
      {turn(human), "position.cur_player: seat 4 is the human seat"},
      {request("human_pass", pair).dump(), "position.cur_player: seat 2 is a computer seat"},
      {request("human_play", pair, {{"cards", {"10/3"}}}).dump(),
       "position.cur_player: seat 2 is a computer seat"},
      {request("human_play", human, {{"cards", {"10/3"}}}).dump(),
       "cards: 10/3 is not in the human's hand"},
      {request("human_play", human, {{"cards", {gone_card}}}).dump(),
       "cards: " + gone_card + " is already gone"},
      {request("human_play", human, {{"cards", {"11/3", "11/3"}}}).dump(), "cards: 11/3 twice"},
      {request("human_play", human, {{"cards", {"11/33"}}}).dump(),
       "cards entry 1: \"11/33\" is no card"},
      {request("human_play", human).dump(), "cards: missing"},
      {request("status_line", pair, {{"centre_cards", 6}}).dump(),
       "centre_cards: must be an integer 0..5"},
      {"{\"op\": \"deal\", \"seed\": -1}", "seed: must be an integer 0..18446744073709551615"},
      {"{\"op\": \"selfplay\", \"games\": 0, \"seed\": 1}",
       "games: must be an integer 1..100000000"},
      {"{\"op\": \"selfplay\", \"games\": 1, \"seed\": 1, \"strategy\": [1, 2, 3]}",
       "strategy: must have 4 entries"},
      {"{\"op\": \"selfplay\", \"games\": 1, \"seed\": 1, \"strategy\": [1, 5, 3, 4]}",
       "strategy seat 2: must be an integer 1..4, got 5"},
      {"{\"op\": \"selfplay\", \"games\": 1, \"seed\": 1, \"strategy\": [4, 4, 0, 4]}",
       "strategy seat 3: must be an integer 1..4, got 0"},
  };
}

std::string nested(int depth, const std::string& inside = "1") {
  return std::string(static_cast<std::size_t>(depth), '[') + inside +
         std::string(static_cast<std::size_t>(depth), ']');
}

std::string repeated(const std::string& text, int n) {
  std::string all;
  for (int i = 0; i < n; ++i) all += text;
  return all;
}

// The count includes "op", so the loop starts at 1: many_keys(17) writes "op" and k1 to k16, one
// member over the limit of 16.
std::string many_keys(int n) {
  std::string object = "{\"op\": \"deal\"";
  for (int i = 1; i < n; ++i) object += ", \"k" + std::to_string(i) + "\": 1";
  return object + "}";
}

// A deal request padded with spaces to exactly `bytes` bytes.
std::string deal_of_length(std::size_t bytes) {
  // The padding goes before the closing brace, where JSON allows blanks, so only the length
  // changes. `bytes` must be at least 25: the text so far has 24 characters, and with less the
  // unsigned subtraction would wrap round to a huge count.
  std::string line = "{\"op\": \"deal\", \"seed\": 3";
  line += std::string(bytes - line.size() - 1, ' ');
  return line + "}";
}

// Lines that once ended the engine or made it stall, and lines past a bound.
std::vector<BadLine> lines_past_a_bound() {
  const std::string deep = nested(20000);
  const std::string seed_error = "seed: must be an integer 0..18446744073709551615, got ";
  // The outer object counts as a level, so nested(5) as the seed reaches exactly 6 and is refused
  // as a seed, not for its depth. Refused values are quoted as written, 1.50 and not 1.5, and cut
  // after 40 characters: "[" and nineteen "7," and a "7" make 40. For an unclosed string the
  // column is one past the end: a quote and 30000 letters give 30002. The NUL is added as a char
  // because a C string literal would end there.
  return {
      {"{\"op\": \"deal\", \"seed\": 1e999}",
       "request: not JSON: number too large for a double: 1e999"},
      {"{\"op\": \"deal\", \"seed\": -1e400}",
       "request: not JSON: number too large for a double: -1e400"},
      {"[1E+309]", "request: not JSON: number too large for a double: 1E+309"},
      {"{\"op\": \"deal\", \"seed\": " + deep + "}",
       "request: nested deeper than 6 levels of arrays and objects (the deepest nesting)"},
      {"{\"op\": \"deal\", \"x\": " + deep + ", \"seed\": 1}",
       "request: nested deeper than 6 levels of arrays and objects (the deepest nesting)"},
      {"{\"op\": " + repeated("{\"k\": ", 10000),
       "request: nested deeper than 6 levels of arrays and objects (the deepest nesting)"},
      {"{\"op\": \"deal\", \"seed\": " + nested(5) + "}", seed_error + nested(5)},
      {"{\"op\": \"deal\", \"seed\": 1.50}", seed_error + "1.50"},
      {"{\"op\": \"deal\", \"seed\": [" + repeated("7,", 20000) + "7]}",
       seed_error + "[" + repeated("7,", 19) + "7..."},
      {"{\"op\": \"deal\", \"seed\": \"\\u0031\"}", seed_error + "\"\\u0031\""},
      {many_keys(17),
       "request: an object with more than 16 members (the most an object of a request may have)"},
      {"{\"op\": \"deal\", \"seed\": 1, \"seed\": 2}", "request: key \"seed\" twice in one object"},
      {std::string("{\"op\": \"").append(1000, 'x') + "\"}",
       "op: unknown op \"" + std::string(40, 'x') + "...\""},
      {std::string("\"").append(30000, 'a'),
       "request: not JSON: parse error at line 1, column 30002: syntax error while parsing value "
       "- invalid string: missing closing quote; last read: '\"" +
           std::string(39, 'a') + "...'"},
      {"\xEF\xBB\xBF{\"seed\":[],\"op\":\"deal\"}", seed_error + "[]"},
      {std::string("{\"op\":\"deal\",\"seed\":1}") + '\0' + "{\"op\":\"selfplay\"} garbage",
       "request: trailing characters after the request, from byte 23: \"\\u0000{"},
      {"{\"op\":\"x\\u0000y\"}", "op: unknown op \"x\\u0000y\""},
      {"{\"op\":\"'; expected " + std::string(60'000, 'A'),
       "request: not JSON: parse error at line 1, column 60020: syntax error while parsing value - "
       "invalid string: missing closing quote; last read: '\"'; expected "
       "AAAAAAAAAAAAAAAAAAAAAAAAAAA...'"},
      {deal_of_length(kLongestLine + 1),
       "request: line longer than 65536 bytes (the longest line)"},
      {std::string("[").append(3'000'000, '1') + "]",
       "request: line longer than 65536 bytes (the longest line)"},
  };
}

// After every bad line a good one: the engine must answer both and go on.
TEST(EnginePipe, AnswersEveryBadLineWithAnErrorAndGoesOn) {
  std::vector<BadLine> cases = bad_lines();
  const std::vector<BadLine> past_a_bound = lines_past_a_bound();
  cases.insert(cases.end(), past_a_bound.begin(), past_a_bound.end());
  const std::string good = request("status_line", pair_on_table(), {{"centre_cards", 2}}).dump();
  std::string input;
  for (const BadLine& bad : cases) input += bad.line + "\n" + good + "\n";

  const EngineRun run = run_engine(input);
  EXPECT_EQ(run.exit_code, 0);
  ASSERT_EQ(run.lines.size(), 2 * cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const json error = json::parse(run.lines[2 * i]);
    ASSERT_TRUE(error.contains("error")) << cases[i].line << "\n -> " << run.lines[2 * i];
    EXPECT_EQ(error.size(), 1u) << run.lines[2 * i];
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(error["error"].get<std::string>().rfind(cases[i].error, 0), 0u)
        << cases[i].line << "\n -> " << run.lines[2 * i];
    EXPECT_EQ(json::parse(run.lines[2 * i + 1])["line1"], "Player 2 has played:")
        << "after " << cases[i].line;
  }
}

// A program talking to the engine gets each reply before it sends the next
// request, while the engine's input stays open.
TEST(EnginePipe, AnswersEachLineAtOnce) {
  // If replies were held back until the input ended, this first one would not arrive. The second
  // request is built from the first reply, so the exchange really depends on it.
  EngineSession session;
  const std::string deal = session.ask("{\"op\": \"deal_unshuffled\"}");
  ASSERT_FALSE(deal.empty()) << "no reply while the input is open";
  const json position = json::parse(deal)["position"];
  const std::string line =
      session.ask(request("status_line", position, {{"centre_cards", 0}}).dump());
  EXPECT_EQ(json::parse(line)["line1"], "Player 1 has control and has played:");
  EXPECT_EQ(json::parse(session.ask("oops")).begin().key(), "error");
}

TEST(EnginePipe, ALineOfTheLongestLengthIsAnswered) {
  // Neither the newline nor the CR before it counts towards the length, so 65536 bytes of request
  // are accepted with each of the three endings.
  for (const char* end : {"\n", "\r\n", ""}) {
    const EngineRun run = run_engine(deal_of_length(kLongestLine) + end);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_TRUE(json::parse(run.lines[0]).contains("position")) << run.lines[0].substr(0, 80);
  }
  EXPECT_TRUE(json::parse(answer_line(deal_of_length(kLongestLine))).contains("position"));
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(json::parse(answer_line(deal_of_length(kLongestLine + 1))),
            (json{{"error", "request: line longer than 65536 bytes (the longest line)"}}));
}

// An output stream without a buffer of its own: each write the engine makes
// reaches it as one piece, as each would reach a file or pipe in one system
// call.
class WriteRecorder : public std::streambuf {
 public:
  std::vector<std::string> writes;

 protected:
  // Recording the whole block as one entry keeps the pieces as the engine sent them. Returning n
  // reports that all was taken; a smaller number would put the stream into a failed state.
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    writes.emplace_back(text, static_cast<std::size_t>(n));
    return n;
  }
  // With no buffer set, a character written on its own arrives here and becomes an entry of one
  // character, so a newline sent separately would be seen. An eof argument carries no character
  // and records nothing; not_eof keeps the result from reading as a failure.
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      writes.emplace_back(1, traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
};

// Short and long replies alike, an error and the reply to a line past the
// longest: each is written with its newline at once.
TEST(EnginePipe, EachReplyReachesTheStreamInOneWriteWithItsNewline) {
  const std::vector<std::string> lines = {
      "{\"op\": \"deal_unshuffled\"}",
      request("computer_turn", pair_on_table()).dump(),
      "oops",
      deal_of_length(kLongestLine + 1),
  };
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  std::istringstream in(input);
  WriteRecorder recorder;
  std::ostream out(&recorder);
  std::ostringstream err;
  ASSERT_EQ(serve(in, out, err), 0) << err.str();
  // One write per request: a reply and its newline sent apart would give two entries and fail
  // here, before the entries are matched to the lines by index.
  ASSERT_EQ(recorder.writes.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& written = recorder.writes[i];
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), '\n') << lines[i].substr(0, 60);
    EXPECT_EQ(written.substr(0, written.size() - 1), answer_line(lines[i]))
        << lines[i].substr(0, 60);
  }
  // Makes sure that the check above also covered a reply of more than 1024 bytes.
  EXPECT_GT(recorder.writes[1].size(), 1024u) << "the computer turn's reply is a long one";
}

TEST(EnginePipe, ExitsQuietlyAtTheEndOfItsInput) {
  // Input with no bytes holds no line, unlike an empty line, which is answered with an error.
  const EngineRun run = run_engine("");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.lines.empty());
}

TEST(EnginePipe, AcceptsWindowsLineEndsAndALastLineWithoutNewline) {
  const EngineRun run =
      run_engine("{\"op\": \"deal_unshuffled\"}\r\n{\"op\": \"deal\", \"seed\": 7}");
  EXPECT_EQ(run.exit_code, 0);
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(json::parse(run.lines[0])["starter"], 1);
  EXPECT_TRUE(json::parse(run.lines[1]).contains("position")) << run.lines[1];
}

// A CR is refused after the request unless a newline follows it: the CR of
// a Windows line end, not a second one, nor one at the end of the input.
TEST(EnginePipe, RefusesACrAfterTheRequestThatEndsNoLine) {
  // The request is 25 bytes long, so a CR straight after it is byte 26. In the first line the
  // second CR belongs to the line end and the first is refused. In the second line a space and a
  // tab before the line end are accepted. The last CR has no newline after it, so it is refused
  // with the same error.
  const EngineRun run = run_engine(
      "{\"op\": \"deal_unshuffled\"}\r\r\n{\"op\": \"deal_unshuffled\"} \t\r\n"
      "{\"op\": \"deal_unshuffled\"}\r");
  EXPECT_EQ(run.exit_code, 0);
  const std::string refused =
      "request: trailing characters after the request, from byte 26: \"\\u000d\"";
  ASSERT_EQ(run.lines.size(), 3u);
  EXPECT_EQ(json::parse(run.lines[0]).value("error", ""), refused);
  EXPECT_EQ(json::parse(run.lines[1])["starter"], 1) << run.lines[1];
  EXPECT_EQ(json::parse(run.lines[2]).value("error", ""), refused);
}

}  // namespace
}  // namespace quillmoor::engine::testing
