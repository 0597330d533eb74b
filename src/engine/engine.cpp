#include "engine.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <utility>

#include "engine_json.h"
#include "line_reader.h"
#include "ops.h"
#include "request_error.h"
#include "request_parser.h"

namespace quillmoor::engine {

namespace {

using Op = json (*)(const json&, const RequestLimits&);

// An op that none of the caller's limits bounds.
template <json (*op)(const json&)>
json unlimited(const json& request, const RequestLimits&) {
  return op(request);
}

constexpr std::array<std::pair<std::string_view, Op>, 7> kOps = {{
    {"computer_turn", unlimited<computer_turn_op>},
    {"human_play", unlimited<human_play_op>},
    {"human_pass", unlimited<human_pass_op>},
    {"status_line", unlimited<status_line_op>},
    {"deal", unlimited<deal_op>},
    {"deal_unshuffled", unlimited<deal_unshuffled_op>},
    {"selfplay", selfplay_op},
}};

json error_reply(const std::string& text) {
  return json{{"error", text}};
}

std::string line_too_long() {
  return "request: line longer than " + std::to_string(kLongestLine) + " bytes (the longest line)";
}

json dispatch(const json& request, const RequestLimits& limits) {
  if (!request.is_object()) throw RequestError("request: must be a JSON object");
  const auto op = request.find("op");
  if (op == request.end()) throw RequestError("op: missing");
  if (!op->is_string()) throw RequestError("op: must be a string");
  const std::string& name = op->get_ref<const std::string&>();
  for (const auto& [op_name, handler] : kOps)
    if (op_name == name) return handler(request, limits);
  throw RequestError("op: unknown op " + in_quotes(name));
}

json answer(std::string_view line, const RequestLimits& limits) {
  if (line.size() > kLongestLine) return error_reply(line_too_long());
  ParsedRequest parsed;
  try {
    parsed = parse_request(line);
  } catch (const RequestError& error) {
    return error_reply(error.text());
  }
  try {
    return dispatch(parsed.request, limits);
  } catch (const RequestError& error) {
    const json* value = error.quoted();
    return error_reply(error.message(value ? quote_from_line(line, parsed, *value) : ""));
  } catch (const std::exception& error) {
    // A fault of the engine itself; still answered, so the session goes on.
    return error_reply("internal error: " + excerpt(error.what()));
  }
}

}  // namespace

std::string answer_line(std::string_view line, const RequestLimits& limits) {
  try {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Replace rather than throw on bytes that are not UTF-8: error texts may quote the input.
    return answer(line, limits).dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (...) {
    return R"({"error":"internal error"})";
  }
}

int serve(std::istream& in, std::ostream& out, std::ostream& err, const RequestLimits& limits) {
  LineReader reader(in, kLongestLine);
  while (true) {
    const LineRead read = reader.next();
    if (read == LineRead::end) return 0;
    if (read == LineRead::failed) return stream_failure(err, "read error", reader.failure());
    const std::string reply = read == LineRead::line ? answer_line(reader.line(), limits)
                                                     : error_reply(line_too_long()).dump();
    // The stream reports a failed write by its bad bit alone; errno, set by
    // the write that failed, tells why.
    errno = 0;
    out << reply << '\n';
    out.flush();
    if (!out) return stream_failure(err, "write error", errno != 0 ? std::strerror(errno) : "");
  }
}

int stream_failure(std::ostream& err, std::string_view what, const std::string& reason) {
  err << "quillmoor-engine: " << what << (reason.empty() ? "" : ": ") << reason << std::endl;
  return 1;
}

}  // namespace quillmoor::engine
