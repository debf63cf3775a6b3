#pragma once
// Text the user gave, made fit for a one-line message on a terminal.
#include <string>
#include <string_view>

namespace platform {

/// `text` in single quotes, with control characters (NUL included), bytes that are not
/// UTF-8, quotes and backslashes escaped: \n, \t, \r, \', \\ or \xHH.
std::string quoted_input(std::string_view text);

}  // namespace platform
