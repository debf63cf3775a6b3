// The language of the texts on screen is the catalogue's in use, as a tag fontconfig and
// HarfBuzz take; with no catalogue it is the game's own English.
#include "platform/backends/sdl/text/text_language.h"

#include <gtest/gtest.h>

#include "support/languages.h"

namespace platform::sdl {
namespace {

TEST(TextLanguage, CatalogueLanguagesBecomeTags) {
  struct Case {
    const char* catalogue;
    const char* tag;
  };
  const Case cases[] = {
      {"de", "de"},       {"pt_BR", "pt-br"}, {"zh_TW", "zh-tw"}, {"sr@latin", "sr"},
      {"nb-NO", "nb-no"}, {"de;rm -rf", ""},  {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(language_tag(c.catalogue), c.tag) << c.catalogue;
}

TEST(TextLanguage, RightToLeftLanguagesAreKnownByTheirBase) {
  for (const char* language : {"ar", "he", "fa", "ur", "ar-eg"})
    EXPECT_TRUE(right_to_left_language(language)) << language;
  for (const char* language : {"en", "de", "ja", "hi", "arn", ""})
    EXPECT_FALSE(right_to_left_language(language)) << language;
}

// Read from the catalogue in use, and again when another comes into use.
TEST(TextLanguage, FollowsTheCatalogueInUse) {
  EXPECT_EQ(text_language(), "en");
  for (const char* language : {"pt_BR", "de"}) {
    const test_support::SessionLanguage session(language);
    EXPECT_EQ(text_language(), language_tag(language));
  }
  EXPECT_EQ(text_language(), "en");
}

}  // namespace
}  // namespace platform::sdl
