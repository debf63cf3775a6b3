#include "platform/core/diagnostics.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex& sink_mutex() {
  static std::mutex mutex;
  return mutex;
}

DiagnosticSink& current_sink() {
  static DiagnosticSink sink;
  return sink;
}

// Set while this thread runs the sink. A line the sink reports itself (code it calls may
// warn) cannot go back to the sink: it would wait on the lock this thread holds, or, were
// the lock recursive, call a sink that warns without end.
thread_local bool t_in_sink = false;

void write_to_stderr(std::string_view line) {
  // One write per line, so lines from two threads never interleave.
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace

DiagnosticSink set_diagnostic_sink(DiagnosticSink sink) {
  const std::lock_guard lock(sink_mutex());
  std::swap(current_sink(), sink);
  return sink;
}

void report(Severity severity, std::string_view line) {
  if (t_in_sink) {
    write_to_stderr(line);
    return;
  }
  const std::lock_guard lock(sink_mutex());
  if (!current_sink()) {
    write_to_stderr(line);
    return;
  }
  t_in_sink = true;
  struct Leave {
    ~Leave() { t_in_sink = false; }
  } leave;  // a sink that throws leaves too
  current_sink()(severity, line);
}

void warn(std::string_view message) {
  report(Severity::Warning, std::string("memory-run: ").append(message));
}

void error(std::string_view message) {
  report(Severity::Error, std::string("memory-run: ").append(message));
}

std::string formatted(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

}  // namespace platform
