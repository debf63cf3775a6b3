// A small file is read whole only when it is what it claims to be: whatever lies at its
// name, the read returns at once, with the file or with why not.
#include "platform/core/small_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Fault = SmallFile::Fault;

TEST(SmallFile, WhatLiesAtTheNameDecides) {
  constexpr std::size_t kCapBytes = 8;
  const fs::path dir = test_support::fresh_temp_dir("small_file");
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;  // nothing: no file at all
    Fault fault;
    const char* text;  // when read
  };
  const auto write = [](const char* text) {
    return [text](const fs::path& at) { std::ofstream(at, std::ios::binary) << text; };
  };
  const Case cases[] = {
      {"regular", write("{\"a\":1}"), Fault::None, "{\"a\":1}"},
      {"empty", write(""), Fault::None, ""},
      {"exactly_the_cap", write("12345678"), Fault::None, "12345678"},
      {"one_byte_over", write("123456789"), Fault::TooLarge, nullptr},
      {"missing", {}, Fault::Missing, nullptr},
      {"fifo", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); },
       Fault::NotRegular, nullptr},
      {"link_to_dev_zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       Fault::NotRegular, nullptr},
      {"folder", [](const fs::path& at) { fs::create_directory(at); }, Fault::NotRegular, nullptr},
      {"link_to_a_file", [&](const fs::path& at) { fs::create_symlink(dir / "regular", at); },
       Fault::None, "{\"a\":1}"},
      // Its size says 0, its reading goes on: the cap holds on what is read.
      {"link_to_proc_status",
       [](const fs::path& at) { fs::create_symlink("/proc/self/status", at); }, Fault::TooLarge,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.make) c.make(dir / c.name);
    const SmallFile read = read_small_file(dir / c.name, kCapBytes);
    EXPECT_EQ(read.fault, c.fault) << read.error;
    if (c.text != nullptr) {
      ASSERT_TRUE(read.text.has_value());
      EXPECT_EQ(*read.text, c.text);
      EXPECT_EQ(read.error, "");
    } else {
      EXPECT_FALSE(read.text.has_value());
      EXPECT_NE(read.error, "");
      EXPECT_EQ(read.error.find('\n'), std::string::npos);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform
