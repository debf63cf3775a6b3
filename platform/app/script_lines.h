#pragma once
// Where the windowed loop takes script lines from: a LineQueue in the program, a list
// of lines in tests.
#include <optional>
#include <string>

#include "platform/app/script_reader.h"

namespace platform {

class ScriptLines {
 public:
  virtual ~ScriptLines() = default;
  /// The next line if one has arrived.
  virtual std::optional<std::string> pop() = 0;
  /// True once the input has ended and every line has been taken.
  virtual bool finished() const = 0;
  /// How the input ended: End, or why no more lines came.
  virtual ScriptInput end() const { return ScriptInput::End; }
};

}  // namespace platform
