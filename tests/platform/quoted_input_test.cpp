/*
 * Feeds raw bytes to the quoting function and compares the escaped text it gives back, printable
 * multi-byte characters staying as they were.
 */
#include "platform/core/quoted_input.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(QuotedInput, ControlCharactersAndBrokenTextAreEscapedPrintableTextIsKept) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // The embedded NUL needs its explicit length of 3, or the string would end at "a"; the C1
  // literal is split so that its hex escape does not swallow the 1.
  const Case cases[] = {
      {"Game_world/scenes/Hard", "'Game_world/scenes/Hard'"},
      {"1\n2", "'1\\n2'"},
      {std::string("a\0b", 3), "'a\\x00b'"},
      {"\x1b[2J\t\r\x7f", "'\\x1b[2J\\t\\r\\x7f'"},
      {"it's a\\b", "'it\\'s a\\\\b'"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x83\x8f", "'caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x83\x8f'"},
      // A C1 control, a stray continuation byte, an overlong slash, a cut-short sequence.
      {"\xc2\x9b"
       "1m",
       "'\\xc2\\x9b1m'"},
      {"\x80", "'\\x80'"},
      {"\xc0\xaf", "'\\xc0\\xaf'"},
      {"\xe2\x82", "'\\xe2\\x82'"},
      {"", "''"},
  };
  for (const Case& c : cases) EXPECT_EQ(quoted_input(c.text), c.shown);
}

}  // namespace
}  // namespace platform
