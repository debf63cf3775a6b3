/*
 * Passes lines to stdout; the first failed step skips the rest, yet later calls still try to
 * write.
 */
#include "platform/core/line_out.h"

#include <cstdio>

namespace platform {

bool StandardOut::write_line(std::string_view line) {
  const bool written = std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
                       std::fputc('\n', stdout) != EOF && std::fflush(stdout) == 0;
  failed_ = failed_ || !written;
  return !failed_;
}

}  // namespace platform
