#pragma once
// Script lines read on a thread of their own, so that a windowed game keeps drawing
// while it waits for the next line. Only the reading happens off the main thread.
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class LineQueue {
 public:
  /// Reads `input` until its end; `arrived` runs on the reading thread after each line.
  LineQueue(std::unique_ptr<std::istream> owned, std::istream& input, std::function<void()> arrived);
  ~LineQueue();
  LineQueue(const LineQueue&) = delete;
  LineQueue& operator=(const LineQueue&) = delete;

  std::optional<std::string> pop();
  /// True once the input has ended and every line has been taken.
  bool finished() const;

 private:
  void read_all();

  std::unique_ptr<std::istream> owned_;
  std::istream& input_;
  std::function<void()> arrived_;
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  bool ended_ = false;
  std::thread reader_;
};

}  // namespace platform
