/*
 * Tests a queue that reads lines from a descriptor and calls back when there is news. A helper
 * empties it until it has finished, while an optional feeder thread writes to the other end.
 */
#include "platform/app/line_queue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Takes every line the queue gives, waking on its arrival callback, until it has finished.
struct Drain {
  std::vector<std::string> lines;
  ScriptInput end = ScriptInput::Line;
};

Drain drain(int fd, bool owned, const std::function<void()>& feed = {}) {
  std::mutex mutex;
  std::condition_variable arrived;
  bool news = false;
  // Declared after the mutex, condition and flag, so it is destroyed before what its callback
  // uses.
  LineQueue queue(fd, owned, [&] {
    const std::lock_guard lock(mutex);
    news = true;
    arrived.notify_one();
  });
  std::thread feeder(feed ? feed : [] {});
  Drain out;
  while (!queue.finished()) {
    while (auto line = queue.pop()) out.lines.push_back(std::move(*line));
    // The end may have come during the pops; waiting then could last forever.
    if (queue.finished()) break;
    std::unique_lock lock(mutex);
    // The flag keeps news that came before the wait from being lost.
    arrived.wait(lock, [&] { return news; });
    news = false;
  }
  feeder.join();
  out.end = queue.end();
  return out;
}

TEST(LineQueue, ManyMoreLinesThanItHoldsAllArriveInOrder) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  constexpr int kLines = 20000;
  const Drain got = drain(ends[0], true, [&] {
    std::string text;
    for (int i = 0; i < kLines; ++i) text += "frames " + std::to_string(i) + "\n";
    text += "last without newline";
    for (std::size_t at = 0; at < text.size();) {
      // A pipe may take only part of the text, so writing goes on from where it stopped.
      const ssize_t wrote = write(ends[1], text.data() + at, text.size() - at);
      if (wrote <= 0) break;
      at += static_cast<std::size_t>(wrote);
    }
    // Closing the write end gives the reader its end of input.
    close(ends[1]);
  });
  ASSERT_EQ(got.lines.size(), kLines + 1u);
  EXPECT_EQ(got.lines[12345], "frames 12345");
  EXPECT_EQ(got.lines.back(), "last without newline");
  EXPECT_EQ(got.end, ScriptInput::End);
}

TEST(LineQueue, AnEndlessLineOrAFailedReadEndsTheInput) {
  const Drain zeros = drain(open("/dev/zero", O_RDONLY | O_CLOEXEC), true);
  EXPECT_TRUE(zeros.lines.empty());
  EXPECT_EQ(zeros.end, ScriptInput::TooLong);
  const Drain folder = drain(open("/", O_RDONLY | O_CLOEXEC), true);
  EXPECT_TRUE(folder.lines.empty());
  EXPECT_EQ(folder.end, ScriptInput::Unreadable);
}

}  // namespace
}  // namespace platform
