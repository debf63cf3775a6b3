#pragma once
// Where the game's own lines go: standard output in the program, a string in tests. Plain
// stdio, not a stream: the program then links none of the C++ streams' locale machinery.
#include <string>
#include <string_view>

namespace platform {

class LineOut {
 public:
  virtual ~LineOut() = default;
  /// Writes `line` and a newline, flushed at once; false when this write or an earlier one
  /// failed.
  virtual bool write_line(std::string_view line) = 0;
  /// True once a write has failed.
  virtual bool failed() const = 0;
};

/// The process's standard output.
class StandardOut final : public LineOut {
 public:
  bool write_line(std::string_view line) override;
  bool failed() const override { return failed_; }

 private:
  bool failed_ = false;
};

/// The lines kept in memory, for a test to read back.
class LinesInMemory final : public LineOut {
 public:
  bool write_line(std::string_view line) override {
    text_.append(line).push_back('\n');
    return true;
  }
  bool failed() const override { return false; }
  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace platform
