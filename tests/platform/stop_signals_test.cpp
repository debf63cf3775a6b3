// SIGTERM and SIGINT end a headless run cleanly, whether it waits for a line or runs a
// day of frames; the end of its input without quit ends it cleanly too.
#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
