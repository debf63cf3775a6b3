#pragma once
// The one way a diagnostic leaves the program: a short line each, on stderr unless a test
// has put its own sink in place. warn and error add the "memory-run: " every line of the
// game starts with; report takes a line that carries its own start ("script:3: ...").
//
//   platform::warn("no audio device, playing silently");
//   auto previous = platform::set_diagnostic_sink([&](Severity, std::string_view line) {...});
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class Severity {
  Warning,  // the program carries on, perhaps with less
  Error,    // the program stops because of it
};

/// Receives each line whole, without its newline. Called from any thread, one at a time.
/// It may warn itself: that line goes straight to stderr. It must not set the sink.
using DiagnosticSink = std::function<void(Severity, std::string_view line)>;

/// Puts `sink` in place and gives back the one it replaces; an empty sink means stderr.
DiagnosticSink set_diagnostic_sink(DiagnosticSink sink);

/// One line, as it is given.
void report(Severity severity, std::string_view line);
/// "memory-run: " and the message.
void warn(std::string_view message);
void error(std::string_view message);

/// printf's formatting into a string, for messages with numbers in them.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
