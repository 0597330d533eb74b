#include "engine.h"

#include <array>
#include <istream>
#include <ostream>
#include <utility>

#include "ops.h"
#include "request_error.h"

namespace quillmoor::engine {

namespace {

using Op = json (*)(const json&);

constexpr std::array<std::pair<std::string_view, Op>, 7> kOps = {{
    {"computer_turn", computer_turn_op},
    {"human_play", human_play_op},
    {"human_pass", human_pass_op},
    {"status_line", status_line_op},
    {"deal", deal_op},
    {"deal_unshuffled", deal_unshuffled_op},
    {"selfplay", selfplay_op},
}};

json error_reply(const std::string& text) {
  return json{{"error", text}};
}

json dispatch(const json& request) {
  if (!request.is_object()) throw RequestError("request: must be a JSON object");
  const auto op = request.find("op");
  if (op == request.end()) throw RequestError("op: missing");
  if (!op->is_string()) throw RequestError("op: must be a string");
  const std::string& name = op->get_ref<const std::string&>();
  for (const auto& [op_name, handler] : kOps)
    if (op_name == name) return handler(request);
  throw RequestError("op: unknown op \"" + name + "\"");
}

}  // namespace

json answer(const json& request) {
  try {
    return dispatch(request);
  } catch (const RequestError& error) {
    return error_reply(error.what());
  } catch (const std::exception& error) {
    // A fault of the engine itself; still answered, so the session goes on.
    return error_reply(std::string("internal error: ") + error.what());
  }
}

std::string answer_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  json reply;
  try {
    reply = answer(json::parse(line));
  } catch (const json::parse_error& error) {
    // Drop the library's "[json.exception.parse_error.101] " tag; the rest says where and why.
    std::string_view why = error.what();
    if (const auto tag_end = why.find("] "); tag_end != std::string_view::npos)
      why.remove_prefix(tag_end + 2);
    reply = error_reply("request: not JSON: " + std::string(why));
  }
  // Replace rather than throw on bytes that are not UTF-8: error texts may quote the input.
  return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

void serve(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) out << answer_line(line) << std::endl;
}

}  // namespace quillmoor::engine
