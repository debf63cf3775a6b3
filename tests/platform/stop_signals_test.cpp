// SIGTERM and SIGINT end a headless run cleanly, whether it waits for a line or runs a
// day of frames; the end of its input without quit ends it cleanly too.
#include "platform/app/stop_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "support/process.h"

namespace {

using test_support::LiveProgram;

const std::vector<std::string> kHeadless = {"--headless", "--script", "-"};

// A program that does not stop is ended by the alarm, and the test sees a signal's end.
void end_a_hang() { alarm(20); }

TEST(StopSignals, EndTheRunWithStatusZeroBetweenFramesOrWhileWaitingForALine) {
  for (const int number : {SIGTERM, SIGINT}) {
    for (const bool busy : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(number)) + (busy ? ", running frames" : ", waiting"));
      LiveProgram program("memory-run-testbed", kHeadless, end_a_hang);
      ASSERT_TRUE(program.send(busy ? "state\nframes 5184000\nstate\n" : "state\n"));
      const auto first = program.read_line();
      ASSERT_TRUE(first && first->starts_with('{'));
      program.signal(number);
      EXPECT_EQ(program.read_line(), std::nullopt) << "nothing runs after the signal";
      EXPECT_EQ(program.wait(), 0) << program.err();
      EXPECT_EQ(program.err(), "");
    }
  }
}

TEST(StopSignals, TheEndOfInputWithoutQuitEndsTheRunCleanly) {
  LiveProgram program("memory-run-testbed", kHeadless, end_a_hang);
  ASSERT_TRUE(program.send("frames 3\nstate\n"));
  ASSERT_TRUE(program.read_line().has_value());
  program.close_input();
  EXPECT_EQ(program.read_line(), std::nullopt);
  EXPECT_EQ(program.wait(), 0) << program.err();
}

// The handler's own write fails once its pipe is full; the code it interrupted must still
// find errno as it left it, or a missing file reads as an unreadable one.
TEST(StopSignals, TheHandlerLeavesErrnoAsTheInterruptedCodeHadIt) {
  platform::catch_stop_signals();
  const int pipe_bytes = fcntl(platform::stop_signal_fd(), F_SETPIPE_SZ, 4096);
  ASSERT_GT(pipe_bytes, 0);
  for (int i = 0; i < pipe_bytes; ++i) ASSERT_EQ(raise(SIGTERM), 0);
  int queued = 0;
  ASSERT_EQ(ioctl(platform::stop_signal_fd(), FIONREAD, &queued), 0);
  ASSERT_EQ(queued, pipe_bytes) << "the pipe is full, so the next write fails";
  for (const int before : {ENOENT, EACCES, 0}) {
    errno = before;
    raise(SIGTERM);
    EXPECT_EQ(errno, before);
  }
  EXPECT_TRUE(platform::stop_requested());
}

}  // namespace
