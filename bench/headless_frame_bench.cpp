// How fast the headless clock runs a screen of a dozen elements; the goal is at least
// 10,000 frames a second, which scripted play and the tests rely on.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/app/headless_loop.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/label.h"
#include "platform/core/platform.h"
#include "platform/core/progress_bar.h"
#include "platform/core/timer.h"

namespace {

using namespace platform;

// Two repeating timers and an animation that restarts itself keep the screen busy however long a
// benchmark runs it.
class DozenScreen : public Screen {
 public:
  explicit DozenScreen(Platform& platform) : Screen("bench/Dozen", platform) {
    // Left edges fall at 0, 120, 240 and 360; at 100 wide, the buttons stay 20 apart.
    for (int i = 0; i < 4; ++i)
      add<Button>("Button" + std::to_string(i), Vec2{100, 40}).position = {i * 120.0, 0};
    for (int i = 0; i < 3; ++i)
      add<Label>("Label" + std::to_string(i), Vec2{200, 30}).text = "[center]x[/center]";
    add<ProgressBar>("Bar", Vec2{300, 20});
    auto& tick = add<Timer>("Tick", kMicrosPerSecond, TimerMode::Repeat);
    // Due fifteen times for each firing of Tick.
    auto& fast = add<Timer>("Fast", kMicrosPerSecond / 15, TimerMode::Repeat);
    auto& anim = add<Animator>("Anim");
    anim.add_animation("spin", Animation{kMicrosPerSecond / 2,
                                         {Track{"Button0",
                                                Property::ScaleX,
                                                Interpolation::Linear,
                                                {{0, 1}, {kMicrosPerSecond / 2, 0}}}}});
    // Without this restart the spin would end after half a second and later frames would have no
    // animation to advance. The capture refers to the animator itself, not to the constructor's
    // local name, so it holds after the constructor returns.
    anim.finished.connect([&anim](const std::string&) { anim.play("spin"); });
    tick.timeout.connect([this] { ++ticks_; });
    fast.timeout.connect([this] { ++ticks_; });
    tick.start();
    fast.start();
    anim.play("spin");
  }

 private:
  int ticks_ = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
  HeadlessBackend backend;
  LinesInMemory out;
  // The platform is handed the backend and the line sink, so both are declared first and outlive
  // it.
  Platform platform(backend, UserFiles(""), Random(1), out);
  platform.screens().register_screen("bench/Dozen",
                                     [](Platform& p) { return std::make_unique<DozenScreen>(p); });
  platform.screens().open("bench/Dozen");
  HeadlessLoop loop(platform);
  // One iteration is one frame, which lets the counter below use the iteration count as its frame
  // count: 50,000 iterations in 2 seconds report 25,000 frames a second.
  for (auto _ : state) loop.run_frames(1);
  state.counters["frames_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrame);

// Measures building the draw list alone: the loop never runs here, so no frame steps fall between
// draws.
void BM_DrawList(benchmark::State& state) {
  HeadlessBackend backend;
  LinesInMemory out;
  Platform platform(backend, UserFiles(""), Random(1), out);
  platform.screens().register_screen("bench/Dozen",
                                     [](Platform& p) { return std::make_unique<DozenScreen>(p); });
  platform.screens().open("bench/Dozen");
  DrawList frame;
  for (auto _ : state) {
    platform.screens().draw(frame);
    // Keeps the compiler from treating the list as unused and dropping work that the benchmark
    // means to time.
    benchmark::DoNotOptimize(frame.commands.data());
  }
}
BENCHMARK(BM_DrawList);

}  // namespace
