// A program built from the game's own shell and platform, with one small screen, so the
// shell's scripted play and window handling are tested without any game rule in the way.
#include <memory>
#include <string>

#include "platform/app/app.h"
#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/label.h"
#include "platform/core/platform.h"
#include "platform/core/timer.h"

namespace {

using namespace platform;

// A screen whose state is two numbers, presses of one button and timer ticks, which
// describe_screen() reports. The constructor builds the nodes and connects their signals; start()
// then sets the timer going and writes the first label text. Nodes are found again by the names
// given here, so a name changed in the constructor must change in the lookups too.
class CounterScreen : public Screen {
 public:
  explicit CounterScreen(Platform& platform) : Screen("test/Counter", platform) {
    auto& button = add<Button>("Hello", Vec2{240, 90});
    button.position = {520, 300};
    button.text = "Hello";
    auto& label = add<Label>("Count", Vec2{600, 60});
    label.position = {340, 180};
    label.layer = 1;
    auto& tick = add<Timer>("Tick", kMicrosPerSecond, TimerMode::Repeat);
    auto& anim = add<Animator>("Anim");
    // The track finds its target by the name "Count". The length and the last key are both a
    // quarter of a second, so change them together.
    anim.add_animation("pulse", Animation{kMicrosPerSecond / 4,
                                          {Track{"Count",
                                                 Property::ScaleX,
                                                 Interpolation::Linear,
                                                 {{0, 1.0}, {kMicrosPerSecond / 4, 1.2}}}}});
    // The count is raised before show_count(), which builds the label's text from it.
    button.released.connect([this, &anim] {
      ++count_;
      anim.play("pulse");
      show_count();
    });
    // Ticks are not drawn; they show only in the described state.
    tick.timeout.connect([this] { ++ticks_; });
    auto& next = add<Button>("Other", Vec2{200, 60});
    next.position = {20, 20};
    // The constructor's parameter hides the platform() method, hence the explicit this. The target
    // is this screen's own registered name.
    next.released.connect([this] { this->platform().screens().switch_to("test/Counter"); });
  }

  void start() override {
    find_as<Timer>("Tick")->start();
    show_count();
  }

  void describe_screen(Json& out) const override {
    out["test"] = {{"count", count_}, {"ticks", ticks_}};
  }

 private:
  void show_count() {
    find_as<Label>("Count")->text = "[center]count " + std::to_string(count_) + "[/center]";
  }

  int count_ = 0;
  int ticks_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  AppConfig config;
  config.title = "Memory Run test bed";
  config.executable = "memory-run-testbed";
  config.default_screen = "test/Counter";
  config.register_screens = [](ScreenManager& screens) {
    // The name must match default_screen and the one the "Other" button switches to. Each screen
    // made here starts with both numbers at zero.
    screens.register_screen("test/Counter",
                            [](Platform& p) { return std::make_unique<CounterScreen>(p); });
  };
  return run_app(argc, argv, config);
}
