// A card alone on a bare screen, with no level: it turns over on a release, reports once
// at the end of each full turn over, and is heard only while audio is exactly "audio: on".
#include "Game_world/scenes/card.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_world/scripts/global.h"
#include "Game_world/scripts/level_timing.h"
#include "support/game_harness.h"
#include "support/platform_harness.h"

namespace {

using test_support::frames_for;

// Puts a single card on an empty screen and drives it by button releases and counted frames.
// CardStage holds the harness, the shared settings and the card; the card's turned_over signal
// fills reports, and the platform's events gather in events. The tests step to an exact frame and
// then compare the card's own state with both lists.
const std::int64_t kFlipFrames = frames_for(game::timing::kFlipMicros);

struct CardStage {
  test_support::PlatformHarness h;
  game::Global global;
  // h and global must stay declared above this line: deal() uses both while the members are still
  // being initialised.
  game::Card& card = deal();
  std::vector<game::Card*> reports;
  std::vector<std::string> events;

  CardStage() {
    card.turned_over.connect([this](game::Card& turned) { reports.push_back(&turned); });
  }
  game::Card& deal() {
    h.open("test",
           [](platform::Platform& p) { return std::make_unique<platform::Screen>("test", p); });
    auto& dealt = static_cast<game::Card&>(
        h.screens().current()->add_child(game::make_card("card:0", global)));
    dealt.position = {300, 300};
    return dealt;
  }
  void release() { h.release_element(card.button()); }
  void frames(std::int64_t count) { h.frames(count); }
  // Events are taken from the platform into a list that keeps growing, so the count covers the
  // stage's whole life and a second call with another prefix still sees the earlier events.
  int count_events(const std::string& prefix) {
    for (std::string& event : h.platform().events().take()) events.push_back(std::move(event));
    int count = 0;
    for (const std::string& event : events) count += event.starts_with(prefix) ? 1 : 0;
    return count;
  }
  bool face_shown() const { return card.find("Obverse")->visible(); }
};

TEST(CardTest, TurnOverReportsOnlyWhenItHasEnded) {
  CardStage stage;
  stage.release();
  // One frame short of the full turn nothing may be reported; the single frame after it must bring
  // the report and the new side together.
  stage.frames(kFlipFrames - 1);
  EXPECT_TRUE(stage.reports.empty());
  EXPECT_FALSE(stage.card.face_up());

  stage.frames(1);
  EXPECT_EQ(stage.reports, std::vector<game::Card*>{&stage.card});
  EXPECT_TRUE(stage.card.face_up());
  EXPECT_TRUE(stage.face_shown());
  EXPECT_EQ(stage.card.scale.x, 1);
}

TEST(CardTest, ReleaseDuringTurnOverStartsItAgainAndReportsOnce) {
  CardStage stage;
  stage.release();
  stage.frames(kFlipFrames / 2);
  stage.release();
  // Twice the turn's length outlasts the restarted animation, so a late second report would be
  // caught too.
  stage.frames(2 * kFlipFrames);
  EXPECT_EQ(stage.reports.size(), 1U);
  EXPECT_EQ(stage.count_events("anim card:0/Animator turn_over"), 2);
  EXPECT_EQ(stage.count_events("sound card:0/FlipSound"), 2);
}

TEST(CardTest, TurnBackHidesTheFaceAndDeleteTakesTheCardOutOfView) {
  CardStage stage;
  stage.release();
  stage.frames(kFlipFrames);
  stage.card.animator().play(game::kTurnBack);
  stage.frames(kFlipFrames);
  EXPECT_FALSE(stage.card.face_up());
  EXPECT_FALSE(stage.face_shown());
  EXPECT_EQ(stage.card.scale.x, 1);

  stage.release();
  stage.frames(kFlipFrames);
  stage.card.can_control = false;
  stage.card.animator().play(game::kDelete);
  stage.frames(frames_for(game::timing::kDeleteAnimMicros));
  EXPECT_FALSE(stage.card.visible());
  EXPECT_TRUE(stage.card.face_up());  // a deleted card keeps the side it showed
  // One report for each release that turned the card over: neither the turn back nor the delete
  // adds a third.
  EXPECT_EQ(stage.reports.size(), 2U);

  const int turns_before = stage.count_events("anim card:");
  stage.release();
  stage.frames(kFlipFrames);
  EXPECT_EQ(stage.count_events("anim card:"), turns_before) << "a locked card ignores releases";
}

struct AudioCase {
  const char* audio;
  bool heard;
};

// GoogleTest prints a parameter through this; the quotes make the trailing space of the last case
// visible.
void PrintTo(const AudioCase& c, std::ostream* os) { *os << '"' << c.audio << '"'; }

class CardAudioTest : public testing::TestWithParam<AudioCase> {};

TEST_P(CardAudioTest, FlipSoundFollowsTheExactAudioText) {
  CardStage stage;
  stage.global.audio = GetParam().audio;
  stage.release();
  stage.frames(kFlipFrames);
  EXPECT_TRUE(stage.card.face_up());
  const std::size_t sounds = GetParam().heard ? 1 : 0;
  EXPECT_EQ(stage.h.backend().played_count(), sounds);
  EXPECT_EQ(stage.count_events("sound card:0/FlipSound"), static_cast<int>(sounds));
}

INSTANTIATE_TEST_SUITE_P(Settings, CardAudioTest,
                         testing::Values(AudioCase{"audio: on", true},
                                         AudioCase{"audio: off", false},
                                         AudioCase{"Audio: on", false},
                                         AudioCase{"audio: on ", false}));

}  // namespace
