// Code pages given back: the resident set shrinks, and nothing that was written since the
// program loaded is lost with them, neither its data nor the addresses the loader relocated.
#include "platform/backends/sdl/code_pages.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace platform::sdl {
namespace {

long resident_pages() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident;
}

// Written at run time: a private page that must survive as written.
int written_data = 1;
// Pointers the loader relocates in a position-independent program, then makes read-only.
const char* const relocated_names[] = {"flip", "find", "miss"};

TEST(CodePagesTest, ResidentSetShrinksAndWrittenPagesKeepTheirContents) {
  written_data = 42;
  ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();  // code of a library, run before and after
  const long before = resident_pages();
  EXPECT_GT(release_code_pages(), 0u);
  EXPECT_LT(resident_pages(), before);

  EXPECT_EQ(written_data, 42);
  const char* const* volatile names = relocated_names;
  EXPECT_STREQ(names[2], "miss");
  SDL_version version{};
  SDL_GetVersion(&version);
  EXPECT_EQ(version.major, 2);
  EXPECT_EQ(std::string("code ") + "pages", "code pages");
  SDL_Quit();
}

}  // namespace
}  // namespace platform::sdl
