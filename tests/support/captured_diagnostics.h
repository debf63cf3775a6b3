#pragma once
// Catches the program's diagnostics for one scope, in place of stderr: each line as the
// default sink would write it, newline and all, so a test compares the text a person sees.
//
//   test_support::CapturedDiagnostics diagnostics;
//   ...
//   EXPECT_EQ(diagnostics.take(), "memory-run: no screen at 'x'; ...\n");
#include <mutex>
#include <string>
#include <utility>

#include "platform/core/diagnostics.h"

namespace test_support {

class CapturedDiagnostics {
 public:
  CapturedDiagnostics()
      : previous_(platform::set_diagnostic_sink(
            [this](platform::Severity severity, std::string_view line) {
              const std::lock_guard lock(mutex_);
              text_.append(line).append("\n");
              if (severity == platform::Severity::Error) ++errors_;
            })) {}
  ~CapturedDiagnostics() { platform::set_diagnostic_sink(std::move(previous_)); }
  CapturedDiagnostics(const CapturedDiagnostics&) = delete;
  CapturedDiagnostics& operator=(const CapturedDiagnostics&) = delete;

  /// The lines caught since the last take, and from now on none of them.
  std::string take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(text_, {});
  }
  /// How many of the lines caught were errors.
  int errors() {
    const std::lock_guard lock(mutex_);
    return errors_;
  }

 private:
  std::mutex mutex_;
  std::string text_;
  int errors_ = 0;
  platform::DiagnosticSink previous_;
};

}  // namespace test_support
