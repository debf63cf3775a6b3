#include "platform/core/diagnostics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Every line reaches the sink in place whole, without a newline, with its severity; the
// program's name starts warn's and error's lines, and a report keeps its own start.
TEST(Diagnostics, LinesReachTheSinkInPlaceAndTheOldOneComesBack) {
  std::vector<std::pair<Severity, std::string>> seen;
  DiagnosticSink before = set_diagnostic_sink(
      [&seen](Severity severity, std::string_view line) { seen.emplace_back(severity, line); });
  warn("no audio device, playing silently");
  error(formatted("shake of %g s at %g Hz ignored", 0.2, 0.0));
  report(Severity::Error, "script:3: unknown command");
  DiagnosticSink mine = set_diagnostic_sink(std::move(before));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(Severity::Warning,
                                    std::string("memory-run: no audio device, playing silently")));
  EXPECT_EQ(seen[1], std::make_pair(Severity::Error,
                                    std::string("memory-run: shake of 0.2 s at 0 Hz ignored")));
  EXPECT_EQ(seen[2], std::make_pair(Severity::Error, std::string("script:3: unknown command")));
  EXPECT_TRUE(static_cast<bool>(mine));
}

// A sink may warn, as code it calls can: that line goes to stderr, rather than wait on
// the sink's own lock or call a sink that warns without end.
TEST(Diagnostics, ASinkThatWarnsItselfNeitherWaitsOnItselfNorRecurses) {
  std::vector<std::string> seen;
  DiagnosticSink before = set_diagnostic_sink([&seen](Severity, std::string_view line) {
    seen.emplace_back(line);
    warn("the sink's own line");
  });
  testing::internal::CaptureStderr();
  alarm(20);  // a sink waiting on its own lock ends the test as a failure, not a hang
  warn("a line");
  error("another");
  alarm(0);
  const std::string err = testing::internal::GetCapturedStderr();
  set_diagnostic_sink(std::move(before));
  EXPECT_EQ(seen, (std::vector<std::string>{"memory-run: a line", "memory-run: another"}));
  EXPECT_EQ(err, "memory-run: the sink's own line\nmemory-run: the sink's own line\n");
}

TEST(Diagnostics, FormattedWritesAsPrintfDoesAtAnyLength) {
  EXPECT_EQ(formatted("%s at %d px: %s", "'font'", 32, "too large"), "'font' at 32 px: too large");
  EXPECT_EQ(formatted("%lld.%06ld", 12LL, 345L), "12.000345");
  EXPECT_EQ(formatted("%s", std::string(5000, 'x').c_str()).size(), 5000u);
  EXPECT_EQ(formatted("plain"), "plain");
}

}  // namespace
}  // namespace platform
