// The real program when its streams fail: it reports the failure on
// standard error and ends with status 1 at once, as Unix tools do; the end of
// its input ends it with status 0.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine_process.h"

namespace quillmoor::engine::testing {
namespace {

std::string requests(int n) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += "{\"op\": \"deal\", \"seed\": " + std::to_string(i) + "}\n";
  return lines;
}

TEST(EngineStreams, EachFailedStreamEndsTheProgramWithItsReason) {
  const struct {
    const char* what;
    EngineInput in;
    EngineOutput out;
    const char* error;
  } cases[] = {
      {"closed input", EngineInput::closed, EngineOutput::pipe,
       "quillmoor-engine: read error: Bad file descriptor\n"},
      {"a directory for input", EngineInput::directory, EngineOutput::pipe,
       "quillmoor-engine: read error: Is a directory\n"},
      {"input open for writing only", EngineInput::write_only, EngineOutput::pipe,
       "quillmoor-engine: read error: Bad file descriptor\n"},
      {"a full output", EngineInput::lines, EngineOutput::full,
       "quillmoor-engine: write error: No space left on device\n"},
      {"an output whose reader has gone, SIGPIPE ignored", EngineInput::lines,
       EngineOutput::reader_gone_sigpipe_ignored, "quillmoor-engine: write error: Broken pipe\n"},
  };
  for (const auto& c : cases) {
    const StreamRun run = run_engine_streams(c.in, c.out, requests(20'000));
    EXPECT_FALSE(run.stopped) << c.what << ": still running, " << run.out_bytes << " bytes out";
    EXPECT_EQ(run.exit_code, 1) << c.what;
    EXPECT_EQ(run.err, c.error) << c.what;
    // Nothing is answered when nothing could be read.
    if (c.in != EngineInput::lines) {
      EXPECT_EQ(run.out_bytes, 0u) << c.what;
    }
  }
}

TEST(EngineStreams, AGoneReaderEndsTheProgramBySigpipeByDefault) {
  const StreamRun run =
      run_engine_streams(EngineInput::lines, EngineOutput::reader_gone, requests(20'000));
  EXPECT_FALSE(run.stopped);
  EXPECT_EQ(run.signal, SIGPIPE);
  EXPECT_EQ(run.err, "");
}

TEST(EngineStreams, TheEndOfTheInputEndsTheProgramWithStatusZero) {
  for (const std::string& input : {std::string(), requests(3), std::string("{\"op\": \"deal\"")}) {
    const StreamRun run = run_engine_streams(EngineInput::lines, EngineOutput::pipe, input);
    EXPECT_EQ(run.exit_code, 0) << input;
    EXPECT_EQ(run.err, "") << input;
  }
}

// A non-blocking input with nothing to read yet is waited on, also in the
// middle of a line: every request that comes later is answered, and the end
// of the input still ends the program with status 0.
TEST(EngineStreams, ANonBlockingInputIsWaitedOnAndNoRequestIsLost) {
  using namespace std::chrono_literals;
  EngineSession session(SessionInput::non_blocking);
  // An engine that ended early makes the writes fail rather than end the test.
  const auto sigpipe = signal(SIGPIPE, SIG_IGN);
  for (int seed = 0; seed < 3; ++seed) {
    std::this_thread::sleep_for(100ms);
    const std::string reply =
        session.ask(R"({"op": "deal", "seed": )" + std::to_string(seed) + "}");
    EXPECT_TRUE(reply.starts_with(R"({"position":)")) << seed << ": " << reply;
  }
  session.send_part(R"({"op": "deal",)");
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(session.ask(R"( "seed": 9})").starts_with(R"({"position":)"));
  EXPECT_EQ(session.finish(), 0);
  signal(SIGPIPE, sigpipe);
}

// Progress is shown only on a terminal: with standard error a pipe, a
// self-play run writes nothing there.
TEST(EngineStreams, ASelfPlayRunWritesNothingOnAStandardErrorThatIsNoTerminal) {
  const StreamRun run =
      run_engine_streams(EngineInput::lines, EngineOutput::pipe,
                         "{\"op\": \"selfplay\", \"games\": 3000, \"seed\": 1}\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_GT(run.out_bytes, 0u);
}

}  // namespace
}  // namespace quillmoor::engine::testing
