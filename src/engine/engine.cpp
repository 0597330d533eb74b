#include "engine.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <istream>
#include <ostream>
#include <utility>

#include "line_reader.h"
#include "ops.h"
#include "request_error.h"
#include "request_parser.h"

namespace quillmoor::engine {

namespace {

using Op = void (*)(const JsonValue&, OpContext&);

constexpr std::array<std::pair<std::string_view, Op>, 7> kOps = {{
    {"computer_turn", computer_turn_op},
    {"human_play", human_play_op},
    {"human_pass", human_pass_op},
    {"status_line", status_line_op},
    {"deal", deal_op},
    {"deal_unshuffled", deal_unshuffled_op},
    {"selfplay", selfplay_op},
}};

std::string line_too_long() {
  return "request: line longer than " + std::to_string(kLongestLine) + " bytes (the longest line)";
}

void dispatch(const JsonValue& request, OpContext& context) {
  if (!request.is_object()) throw RequestError("request: must be a JSON object");
  const JsonValue* op = request.find("op");
  if (op == nullptr) throw RequestError("op: missing");
  if (!op->is_string()) throw RequestError("op: must be a string");
  for (const auto& [name, handler] : kOps)
    if (name == op->text) return handler(request, context);
  throw RequestError("op: unknown op " + in_quotes(op->text));
}

}  // namespace

std::string_view Answerer::answer(std::string_view line) {
  try {
    answer_read_line(line);
  } catch (...) {
    reply_.clear();
    reply_.raw(R"({"error":"internal error"})");
  }
  return reply_.text();
}

std::string_view Answerer::answer_too_long() {
  write_error(line_too_long());
  return reply_.text();
}

std::string_view Answerer::reply_line() {
  reply_.end_line();
  return reply_.text();
}

void Answerer::answer_read_line(std::string_view line) {
  if (line.size() > kLongestLine) return write_error(line_too_long());
  switch (reader_.read(line)) {
    case RequestReader::Reading::refused: {
      const std::string problem = parse_problem(line);
      // Both read the same JSON; a line that only one of them reads is a
      // fault of the engine.
      return write_error(problem.empty() ? "internal error: a line the request reader refuses "
                                           "reads as JSON"
                                         : problem);
    }
    case RequestReader::Reading::trailing:
      return write_error(trailing_characters(line, reader_.trailing_from()));
    case RequestReader::Reading::read:
      break;
  }
  reply_.clear();
  OpContext context{reply_, loaded_, status_, dealer_, limits_};
  try {
    dispatch(reader_.root(), context);
  } catch (const RequestError& error) {
    const JsonValue* value = error.quoted();
    write_error(
        error.message(value ? excerpt(line.substr(value->begin, value->end - value->begin)) : ""));
  } catch (const std::exception& error) {
    // A fault of the engine itself; still answered, so the session goes on.
    write_error("internal error: " + excerpt(error.what()));
  }
}

void Answerer::write_error(const std::string& text) {
  // A handler may throw after writing part of its reply, as computer_turn_op could between its
  // analysis and its move; clearing keeps that part out of the error line.
  reply_.clear();
  reply_.begin_object();
  reply_.key("error");
  reply_.string(text);
  reply_.end_object();
}

std::string answer_line(std::string_view line, const RequestLimits& limits) {
  Answerer answerer(limits);
  // The text is copied because the view points into the answerer, which is gone once this returns.
  return std::string(answerer.answer(line));
}

int serve(std::istream& in, std::ostream& out, std::ostream& err, const RequestLimits& limits) {
  LineReader reader(in, kLongestLine);
  Answerer answerer(limits);
  while (true) {
    const LineRead read = reader.next();
    if (read == LineRead::end) return 0;
    if (read == LineRead::failed) return stream_failure(err, "read error", reader.failure());
    if (read == LineRead::line)
      answerer.answer(reader.line());
    else
      answerer.answer_too_long();
    // The reply and its newline in one write: a long reply goes past the
    // stream's buffer, and a newline sent after it would cost a second
    // system call. The stream reports a failed write by its bad bit alone;
    // errno, set by the write that failed, tells why.
    const std::string_view reply = answerer.reply_line();
    errno = 0;
    out.write(reply.data(), static_cast<std::streamsize>(reply.size()));
    out.flush();
    if (!out) return stream_failure(err, "write error", errno != 0 ? std::strerror(errno) : "");
  }
}

int stream_failure(std::ostream& err, std::string_view what, const std::string& reason) {
  err << "quillmoor-engine: " << what << (reason.empty() ? "" : ": ") << reason << std::endl;
  return 1;
}

}  // namespace quillmoor::engine
