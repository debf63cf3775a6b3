#pragma once
// Script lines read on a thread of their own, so that a windowed game keeps drawing
// while it waits for the next line. Only the reading happens off the main thread, and the
// reader can be stopped while it waits on a pipe or for room, so nothing outlives the
// queue. Lines are no longer than kMaxScriptLineBytes and only so many wait at a time.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/app/script_lines.h"

namespace platform {

class LineQueue final : public ScriptLines {
 public:
  /// Reads file descriptor `fd` (closed at the end when `owned`) until its end;
  /// `arrived` runs on the reading thread after each line and at the end.
  LineQueue(int fd, bool owned, std::function<void()> arrived);
  ~LineQueue() override;
  LineQueue(const LineQueue&) = delete;
  LineQueue& operator=(const LineQueue&) = delete;

  std::optional<std::string> pop() override;
  bool finished() const override;
  ScriptInput end() const override;

 private:
  void read_all();
  /// False once the input has ended, for whatever reason.
  bool push_complete_lines(std::string& pending, bool at_end, ScriptInput end);

  int fd_;
  bool owned_;
  int stop_pipe_[2] = {-1, -1};
  std::function<void()> arrived_;
  mutable std::mutex mutex_;
  std::condition_variable room_;  // signalled when a line is taken or the queue goes away
  bool stopping_ = false;
  std::deque<std::string> lines_;
  bool ended_ = false;
  ScriptInput end_ = ScriptInput::End;
  std::thread reader_;
};

}  // namespace platform
