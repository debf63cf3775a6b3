/*
 * Adds one event more than the log's bound to show that the newest survives, then stops recording,
 * after which take() yields not even the earlier ones.
 */
#include "platform/core/event_log.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(EventLog, AReaderThatNeverTakesKeepsOnlyTheLatest) {
  EventLog log;
  for (std::size_t i = 0; i <= EventLog::kMaxEvents; ++i) log.add(std::to_string(i));
  EXPECT_LE(log.pending().size(), EventLog::kMaxEvents);
  EXPECT_EQ(log.pending().back(), std::to_string(EventLog::kMaxEvents));
  log.set_recording(false);
  log.add("unseen");
  EXPECT_TRUE(log.take().empty());
}

}  // namespace
}  // namespace platform
