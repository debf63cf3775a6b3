/*
 * Tests that parsing removes the centre tags from a text and reports whether it is to be centred.
 */
#include "platform/core/markup.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(Markup, StripsEveryCentreTagAndCentresWhenOneOpens) {
  struct Case {
    std::string text;
    std::string plain;
    bool centred;
  };
  // An opening tag centres the text wherever it stands, even unclosed. A lone closing tag is
  // removed without centring, and an unfinished tag stays as text.
  const Case cases[] = {
      {"Score: 3", "Score: 3", false},
      {"[center]Level 2[/center]", "Level 2", true},
      {"[center] Found! [center]", " Found! ", true},
      {"[center]a[/center]b[center]c", "abc", true},
      {"[/center]stray close", "stray close", false},
      {"[centre] is not a tag", "[centre] is not a tag", false},
      {"[center", "[center", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Markup markup = parse_markup(c.text);
    EXPECT_EQ(markup.plain, c.plain);
    EXPECT_EQ(markup.centred, c.centred);
  }
}

}  // namespace
}  // namespace platform
