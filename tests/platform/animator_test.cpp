/*
 * Plays named animations on a small element tree and checks the values they write, when finished
 * fires and what goes into the platform's event log. Stage builds that tree, and its handler
 * collects the names of finished animations in a vector the tests compare. After play, time moves
 * only through the harness, either in fixed steps or as one long frame of a chosen length. Taking
 * the event log also empties it, so what a test reads covers only what happened since the last
 * take.
 */
#include "platform/core/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/screen.h"
#include "support/captured_diagnostics.h"
#include "support/platform_harness.h"

namespace platform {
namespace {

constexpr Micros kFlipMicros = 400'000;  // 24 frames of the fixed step

// Board/{Card, Anim}: the animator moves its sibling and its parent.
struct Stage {
  // Members initialise in declaration order and each one below uses an earlier one: open() needs
  // h, board needs screen, card and anim need board. Reordering them would use a member before it
  // exists.
  test_support::PlatformHarness h;
  Screen& screen = open();
  Element& board = screen.add<Element>("Board");
  Element& card = board.add<Element>("Card");
  Animator& anim = board.add<Animator>("Anim");
  std::vector<std::string> finished;

  Stage() {
    anim.add_animation("flip", flip());
    anim.add_animation(
        "fade",
        {100'000, {{"Card", Property::Alpha, Interpolation::Linear, {{0, 1}, {100'000, 0}}}}});
    anim.finished.connect([this](const std::string& name) { finished.push_back(name); });
    // Drops whatever setting up the stage logged, so tests can compare the whole event list.
    platform().events().take();
  }

  // The first track moves the sibling Card, and the empty path means the animator's parent, Board.
  // No element is called Gone, so every test that plays flip also shows that a track without a
  // target does not stop the others.
  static Animation flip() {
    return {kFlipMicros,
            {{"Card", Property::PositionX, Interpolation::Linear, {{0, 0}, {kFlipMicros, 100}}},
             {"", Property::Z, Interpolation::Linear, {{0, 0}, {kFlipMicros, 3}}},
             {"Gone", Property::Alpha, Interpolation::Linear, {{0, 0}, {kFlipMicros, 1}}}}};
  }

  Screen& open() {
    h.open("test", [](Platform& p) { return std::make_unique<Screen>("test", p); });
    return *h.screens().current();
  }

  // Fixed-step frames until `finished` fires; the number of frames it took.
  int frames_until_finished(int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame) {
      h.frames(1);
      if (!finished.empty()) return frame;
    }
    // No frame count can equal -1, so an animation that never finishes fails the comparison
    // instead of looping forever.
    return -1;
  }

  Platform& platform() { return h.platform(); }
};

TEST(Animator, ForwardsEndsExactlyOnItsLastValuesAndReportsOnce) {
  Stage stage;
  // 55 is neither end of the track, so reading 0 after play proves that play itself wrote the
  // start value.
  stage.card.position.x = 55;
  stage.anim.play("flip");
  EXPECT_EQ(stage.card.position.x, 0);  // the start is applied at once
  EXPECT_EQ(stage.anim.playing(), "flip");
  EXPECT_EQ(stage.frames_until_finished(), 24);
  EXPECT_EQ(stage.finished, std::vector<std::string>{"flip"});
  EXPECT_EQ(stage.card.position.x, 100);
  EXPECT_EQ(stage.board.z, 3);
  EXPECT_EQ(stage.anim.playing(), std::nullopt);
  EXPECT_EQ(stage.anim.due_in(), kNever);
  stage.h.long_frame(kFlipMicros);
  EXPECT_EQ(stage.finished.size(), 1u);
  EXPECT_EQ(stage.platform().events().take(), std::vector<std::string>{"anim Board/Anim flip"});
}

TEST(Animator, BackwardsStartsAtTheEndAndFinishesOnTheFirstValues) {
  Stage stage;
  stage.anim.play("flip", true);
  EXPECT_EQ(stage.card.position.x, 100);
  // Backwards, a quarter of the way in leaves the animation at 300'000 of 400'000, where x is 100
  // * 3/4 = 75.
  stage.h.long_frame(kFlipMicros / 4);
  EXPECT_DOUBLE_EQ(stage.card.position.x, 75);
  // One long frame past the end still lands on the exact first values.
  stage.h.long_frame(kFlipMicros);
  EXPECT_EQ(stage.finished, std::vector<std::string>{"flip"});
  EXPECT_EQ(stage.card.position.x, 0);
  EXPECT_EQ(stage.board.z, 0);
  EXPECT_EQ(stage.platform().events().take(),
            std::vector<std::string>{"anim Board/Anim flip backwards"});
}

TEST(Animator, PlayingTheSameAnimationAgainRestartsIt) {
  Stage stage;
  stage.anim.play("flip");
  stage.h.long_frame(kFlipMicros / 2);
  EXPECT_DOUBLE_EQ(stage.card.position.x, 50);
  stage.anim.play("flip");
  EXPECT_EQ(stage.card.position.x, 0);
  // One microsecond short of a full run. Had the restart kept the 200'000 already played, flip
  // would finish here.
  stage.h.long_frame(kFlipMicros - 1);
  EXPECT_TRUE(stage.finished.empty());
  stage.h.long_frame(1);
  EXPECT_EQ(stage.finished, std::vector<std::string>{"flip"});
  EXPECT_EQ(stage.platform().events().take(),
            (std::vector<std::string>{"anim Board/Anim flip", "anim Board/Anim flip"}));
}

TEST(Animator, AnAnimationCutShortReportsNothing) {
  Stage stage;
  stage.anim.play("flip");
  stage.h.long_frame(kFlipMicros / 2);
  stage.anim.play("fade");
  stage.h.long_frame(kFlipMicros);
  EXPECT_EQ(stage.finished, std::vector<std::string>{"fade"});
  EXPECT_DOUBLE_EQ(stage.card.position.x, 50);  // flip's tracks stopped where they stood
  EXPECT_EQ(stage.card.alpha, 0);
}

TEST(Animator, AFinishedHandlerMayStartTheNextAnimation) {
  Stage stage;
  stage.anim.finished.connect([&](const std::string& name) {
    if (name == "fade") stage.anim.play("flip");
  });
  stage.anim.play("fade");
  // Fade uses 100'000 of this single frame, and flip, started from the handler, needs the other
  // 400'000 to finish. Both names are expected, so time left over must reach the next animation.
  stage.h.long_frame(100'000 + kFlipMicros);
  EXPECT_EQ(stage.finished, (std::vector<std::string>{"fade", "flip"}));
  EXPECT_EQ(stage.card.position.x, 100);
}

TEST(Animator, AZeroLengthAnimationFinishesOnTheNextFrame) {
  Stage stage;
  stage.anim.add_animation("snap",
                           {0, {{"Card", Property::PositionY, Interpolation::Discrete, {{0, 7}}}}});
  stage.anim.play("snap");
  EXPECT_EQ(stage.card.position.y, 7);
  EXPECT_EQ(stage.anim.due_in(), 0);
  stage.h.long_frame(1);
  EXPECT_EQ(stage.finished, std::vector<std::string>{"snap"});
}

TEST(Animator, AnUnknownNameIsReportedAndPlaysNothing) {
  Stage stage;
  // With flip running first, the checks below also show that an unknown name stops the current
  // animation.
  stage.anim.play("flip");
  stage.platform().events().take();
  test_support::CapturedDiagnostics diagnostics;
  stage.anim.play("spin");
  const std::string err = diagnostics.take();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_NE(err.find("spin"), std::string::npos);
  EXPECT_EQ(stage.anim.playing(), std::nullopt);
  stage.h.long_frame(kFlipMicros);
  EXPECT_TRUE(stage.finished.empty());
  EXPECT_TRUE(stage.platform().events().take().empty());
}

TEST(Animator, DescribesWhatIsPlaying) {
  Stage stage;
  Json out;
  stage.anim.describe(out);
  EXPECT_TRUE(out["playing"].is_null());
  stage.anim.play("fade");
  stage.anim.describe(out);
  EXPECT_EQ(out["playing"], "fade");
}

}  // namespace
}  // namespace platform
