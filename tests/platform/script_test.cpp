#include "platform/app/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// A day of game time is the most one line may ask for: more is a slip, and the clock's
// arithmetic stays far inside its range.
TEST(ScriptParser, WaitsAndFramesReachADayAndNoFurther) {
  const auto wait = std::get<ScriptCommand>(parse_script_line("wait 86400"));
  EXPECT_EQ(wait.kind, ScriptCommand::Kind::Wait);
  EXPECT_EQ(wait.seconds, 86400.0);
  const auto frames = std::get<ScriptCommand>(parse_script_line("frames 5184000"));
  EXPECT_EQ(frames.kind, ScriptCommand::Kind::Frames);
  EXPECT_EQ(frames.frames, 5184000);
  for (const char* line : {"wait 86400.001", "wait 1e15", "wait 1e308", "wait 9223372036854",
                           "frames 5184001", "frames 99999999999", "frames 99999999999999999999"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parse_script_line(line))) << line;
  }
}

}  // namespace
}  // namespace platform
