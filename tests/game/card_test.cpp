// A card turns over on a release, reports once at the end of each full turn over, and is
// heard only while audio is exactly "audio: on".
#include <gtest/gtest.h>

#include "Game_world/scripts/level_timing.h"
#include "support/game_harness.h"

namespace {

using test_support::frames_for;
using test_support::GameHarness;

const std::int64_t kFlipFrames = frames_for(game::timing::kFlipMicros);

bool face_shown(const game::Card& card) { return card.find("Obverse")->visible(); }

TEST(CardTest, TurnOverReportsOnlyWhenItHasEnded) {
  GameHarness game;
  game::Card& card = game.card(0);
  game.release_card(0);
  game.frames(kFlipFrames - 1);
  EXPECT_TRUE(game.level().open_cards.empty());
  EXPECT_FALSE(card.face_up());

  game.frames(1);
  EXPECT_EQ(game.level().open_cards, std::vector<game::Card*>{&card});
  EXPECT_TRUE(card.face_up());
  EXPECT_TRUE(face_shown(card));
  EXPECT_EQ(card.scale.x, 1);
}

TEST(CardTest, ReleaseDuringTurnOverStartsItAgainAndReportsOnce) {
  GameHarness game;
  game.release_card(0);
  game.frames(kFlipFrames / 2);
  game.release_card(0);
  game.frames(2 * kFlipFrames);
  EXPECT_EQ(game.level().open_cards.size(), 1U);
  EXPECT_EQ(game.count_events("anim card:0/Animator turn_over"), 2);
  EXPECT_EQ(game.count_events("sound card:0/FlipSound"), 2);
}

TEST(CardTest, TurnBackHidesTheFaceAndDeleteTakesTheCardOutOfView) {
  GameHarness game;
  const auto pairs = game.pairs();
  const int a = pairs[0][0];
  game::Card& card = game.card(a);

  game.release_card(a);
  game.release_card(pairs[1][0]);
  game.frames(kFlipFrames);
  game.settle();
  EXPECT_FALSE(card.face_up());
  EXPECT_FALSE(face_shown(card));
  EXPECT_EQ(card.scale.x, 1);

  game.release_card(a);
  game.release_card(pairs[0][1]);
  game.frames(kFlipFrames);
  game.settle();
  EXPECT_FALSE(card.visible());
  EXPECT_EQ(game.level().find("card:" + std::to_string(a)), &card);  // still on the screen
  EXPECT_TRUE(card.face_up());  // a deleted card keeps the side it showed
  EXPECT_FALSE(card.can_control);

  const int turns_before = game.count_events("anim card:");
  game.release_card(a);
  game.frames(kFlipFrames);
  EXPECT_EQ(game.count_events("anim card:"), turns_before);
}

struct AudioCase {
  const char* audio;
  bool heard;
};

void PrintTo(const AudioCase& c, std::ostream* os) { *os << '"' << c.audio << '"'; }

class CardAudioTest : public testing::TestWithParam<AudioCase> {};

TEST_P(CardAudioTest, FlipSoundFollowsTheExactAudioText) {
  GameHarness game;
  game.global.audio = GetParam().audio;
  game.release_card(3);
  game.frames(kFlipFrames);
  EXPECT_TRUE(game.card(3).face_up());
  const std::size_t sounds = GetParam().heard ? 1 : 0;
  EXPECT_EQ(game.backend().played().size(), sounds);
  EXPECT_EQ(game.count_events("sound card:3/FlipSound"), static_cast<int>(sounds));
}

INSTANTIATE_TEST_SUITE_P(Settings, CardAudioTest,
                         testing::Values(AudioCase{"audio: on", true},
                                         AudioCase{"audio: off", false},
                                         AudioCase{"Audio: on", false},
                                         AudioCase{"audio: on ", false}));

}  // namespace
