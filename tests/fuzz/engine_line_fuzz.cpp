// The fuzz entry point: one input is one line for quillmoor-engine. Whatever
// the line holds, the reply must be one line holding one JSON object, not an
// internal error (a fault of the engine, not of the line), no longer than the
// bound of its kind (an error reply has a tighter one), and a position in it
// must be one the engine accepts back. The request reader must refuse the
// line exactly when nlohmann-json's parser does, and an answerer that has
// answered every line before must answer it as a new one does.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/engine_json.h"
#include "engine/request_limits.h"
#include "engine/request_parser.h"
#include "engine/request_reader.h"

namespace {

using quillmoor::engine::answer_line;
using quillmoor::engine::Answerer;
using quillmoor::engine::json;
using quillmoor::engine::RequestReader;

// Self-play stays this short, so that every input is answered at once.
constexpr int kMostGames = 20;

bool is_one_object_line(const std::string& reply) {
  return reply.find('\n') == std::string::npos && json::accept(reply) &&
         json::parse(reply).is_object();
}

bool is_internal_error(const json& reply) {
  return reply.value("error", "").starts_with("internal error");
}

bool within_its_bound(const std::string& reply, const json& parsed) {
  return reply.size() <= (parsed.contains("error") ? quillmoor::engine::kLongestErrorReply
                                                   : quillmoor::engine::kLongestReply);
}

// Self-play's wall time aside, the replies are the same.
bool same_but_for_time(json reply, json other) {
  reply.erase("seconds");
  other.erase("seconds");
  return reply == other;
}

bool reader_agrees_with_parser(std::string_view line) {
  static RequestReader reader;
  const bool refused = reader.read(line) == RequestReader::Reading::refused;
  return refused == !quillmoor::engine::parse_problem(line).empty();
}

bool position_reads_back(const json& reply) {
  const auto position = reply.find("position");
  if (position == reply.end()) return true;
  const json again = {{"op", "status_line"}, {"position", *position}, {"centre_cards", 0}};
  return !json::parse(answer_line(again.dump())).contains("error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const quillmoor::engine::RequestLimits limits{kMostGames};
  const std::string reply = answer_line(line, limits);
  if (!is_one_object_line(reply) || !reader_agrees_with_parser(line)) std::abort();
  static Answerer answerer(limits);
  if (!same_but_for_time(json::parse(answerer.answer(line)), json::parse(reply))) std::abort();
  const json parsed = json::parse(reply);
  if (is_internal_error(parsed) || !within_its_bound(reply, parsed) || !position_reads_back(parsed))
    std::abort();
  return 0;
}
