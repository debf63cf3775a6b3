#pragma once
// The frame-time probe: with MEMORY_RUN_FRAME_LOG=FILE set, each presented frame appends
// one line "CPU_US WALL_US" to FILE, the main thread's CPU time and the wall time from the
// start of its pass (input taken, steps run) to the end of its present. Waiting between
// frames counts in neither. Off, it costs nothing but a null check.
//
//   probe.pass_started();  // when the loop takes the window's input
//   ...                    // steps, drawing, present
//   probe.frame_done();
#include <cstdio>
#include <memory>

namespace platform::sdl {

class FrameProbe {
 public:
  /// Reads MEMORY_RUN_FRAME_LOG; a file that cannot be opened is told once, and no probe.
  FrameProbe();

  void pass_started();
  void frame_done();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> log_;
  long long cpu_from_ns_ = 0;
  long long wall_from_ns_ = 0;
  bool started_ = false;
};

}  // namespace platform::sdl
