// Strict decoding: every broken sequence becomes one replacement character and nothing
// after the end of the text is read (the sanitizer build sees a read past it).
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Utf8, WellFormedCharactersAreKeptBrokenSequencesBecomeOneReplacement) {
  struct Case {
    const char* name;
    std::string text;
    std::u32string codes;
  };
  const Case cases[] = {
      {"ascii", "Play", U"Play"},
      {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x83\x8f",
       U"\u00e9\u20ac\U0001f0cf"},
      {"a byte that is never UTF-8",
       "a\xff"
       "b",
       U"a\ufffdb"},
      {"a lone continuation byte",
       "\x80"
       "a",
       U"\ufffda"},
      {"continuation bytes in a run", "a\x80\x80\x80", U"a\ufffd"},
      {"a sequence cut short by the end", "ab\xe2\x82", U"ab\ufffd"},
      {"a sequence cut short by a letter", "\xe2\x82z", U"\ufffdz"},
      {"an overlong slash", "\xc0\xaf", U"\ufffd"},
      {"a surrogate", "\xed\xa0\x80", U"\ufffd"},
      {"past the last code point", "\xf4\x90\x80\x80", U"\ufffd"},
      {"empty", "", U""},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_utf8(c.text), c.codes) << c.name;
}

}  // namespace
}  // namespace platform
