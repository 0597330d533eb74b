/*
 * Keeps display calls in a list and picks the message texts out of it in order.
 */
#include "recording_display.h"

#include "notice_words.h"

namespace quillmoor {

void RecordingDisplay::record(DisplayCall call) {
  calls_.push_back(std::move(call));
  // Runs after the call is stored, so a callback that looks at calls() finds it there as the last
  // entry.
  if (on_call) on_call(calls_.back());
}

void RecordingDisplay::show_message(const Notice& notice) {
  record({DisplayCall::show_message, 0, 0, notice_words(notice)});
}

std::vector<std::string> RecordingDisplay::messages() const {
  std::vector<std::string> texts;
  for (const DisplayCall& call : calls_)
    if (call.kind == DisplayCall::show_message) texts.push_back(call.text);
  return texts;
}

}  // namespace quillmoor
