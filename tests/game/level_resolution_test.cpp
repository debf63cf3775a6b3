// Two open cards are a find or a miss. Each case plays releases and frames on a seeded
// board whose pairs are known, and checks what the board showed and what it ended as.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "Game_world/scripts/level_timing.h"
#include "platform/core/label.h"
#include "support/game_harness.h"

namespace {

using test_support::frames_for;
using test_support::GameHarness;

const std::int64_t kFlipFrames = frames_for(game::timing::kFlipMicros);

// A card by its pair (in the order the faces were drawn) and which of the two it is.
struct Role {
  int pair;
  int member;
};
constexpr Role A1{0, 0}, A2{0, 1}, B1{1, 0}, B2{1, 1}, C1{2, 0}, C2{2, 1}, D1{3, 0}, D2{3, 1};

struct Step {
  enum Kind { Flip, Tap, NextFrame, Settle } kind;
  Role role{};
};
Step flip(Role role) { return {Step::Flip, role}; }  // release, then wait for its report
Step tap(Role role) { return {Step::Tap, role}; }    // release only
Step next_frame() { return {Step::NextFrame}; }
Step settle() { return {Step::Settle}; }

const char* const kFound = "[center] Found! [center]";
const char* const kNice = "[center] Nice! [center]";
const char* const kAwesome = "[center] Awesome! [center]";
const char* const kExcellent = "[center] Excellent! [center]";

struct ResolutionCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> shown;  // feedBack's text at each "fade", in order
  int hits = 0;
  int turn_overs = 0;
  bool cleared = false;  // when set, the board has reloaded and the checks below are skipped
  int streak = 0;
  std::vector<Role> taken_off;
  int miss_sounds = 0;  // the wrong pair's sound, once per resolution that misses
  int flushes = 0;      // cards shown red for it
};

void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class ResolutionTest : public testing::TestWithParam<ResolutionCase> {
 protected:
  GameHarness game{5};
  std::vector<std::string> shown;
  std::size_t seen_events = 0;

  int index_of(Role role) {
    return pairs[static_cast<std::size_t>(role.pair)][static_cast<std::size_t>(role.member)];
  }

  // One frame at a time, so two reports a frame apart show two texts.
  void run_frames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      game.frames(1);
      note_fades();
    }
  }

  void note_fades() {
    const auto& events = game.events();
    for (; seen_events < events.size(); ++seen_events) {
      if (events[seen_events] == "anim FeedbackAnim fade") {
        shown.push_back(game.element<platform::Label>("feedBack").text);
      }
    }
  }

  void play(const Step& step) {
    switch (step.kind) {
      case Step::Flip:
        game.release_card(index_of(step.role));
        run_frames(kFlipFrames);
        break;
      case Step::Tap:
        game.release_card(index_of(step.role));
        break;
      case Step::NextFrame:
        run_frames(1);
        break;
      case Step::Settle:
        for (int frame = 0; frame < 10 * platform::kFrameHz && game.busy(); ++frame) run_frames(1);
        if (game.busy()) ADD_FAILURE() << "the board never settled";
        break;
    }
  }

  std::vector<std::array<int, 2>> pairs = game.pairs();
};

TEST_P(ResolutionTest, Plays) {
  const ResolutionCase& expected = GetParam();
  for (const Step& step : expected.steps) play(step);

  EXPECT_EQ(shown, expected.shown);
  EXPECT_EQ(game.count_events("signal HIT"), expected.hits);
  int turn_overs = 0;
  for (const std::string& event : game.events()) {
    turn_overs += event.starts_with("anim card:") && event.ends_with("/Animator turn_over");
  }
  EXPECT_EQ(turn_overs, expected.turn_overs);
  EXPECT_EQ(game.count_events("sound MissSound"), expected.miss_sounds);
  int flushes = 0;
  for (const std::string& event : game.events()) flushes += event.ends_with("/Animator miss");
  EXPECT_EQ(flushes, expected.flushes);
  if (expected.cleared) {
    EXPECT_EQ(game.global.player_score, 1);
    EXPECT_EQ(game.count_events("screen "), 2);
    return;
  }

  game::Level& level = game.level();
  EXPECT_EQ(level.cons_streak, expected.streak);
  EXPECT_TRUE(level.opened().empty());
  std::vector<int> off;
  for (const Role role : expected.taken_off) off.push_back(index_of(role));
  for (const game::Card* card : level.dealt()) {
    const bool in_play =
        std::find(level.cards.begin(), level.cards.end(), card) != level.cards.end();
    const bool taken = std::find(off.begin(), off.end(), card->index) != off.end();
    EXPECT_EQ(in_play, !taken) << "card " << card->index;
    if (taken) {
      EXPECT_FALSE(card->visible()) << "card " << card->index;
    } else {
      // Back to open play: face down and unlocked.
      EXPECT_FALSE(card->face_up()) << "card " << card->index;
      EXPECT_TRUE(card->can_control) << "card " << card->index;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Board, ResolutionTest,
    testing::Values(
        ResolutionCase{"find", {flip(A1), flip(A2), settle()}, {kFound}, 1, 2, false, 1, {A1, A2}},
        ResolutionCase{"miss", {flip(A1), flip(B1), settle()}, {}, 0, 2, false, 0, {}, 1, 2},
        ResolutionCase{"find_after_miss",
                       {flip(A1), flip(B1), settle(), flip(A1), flip(A2), settle()},
                       {kFound},
                       1,
                       4,
                       false,
                       1,
                       {A1, A2},
                       1,
                       2},
        ResolutionCase{"four_finds_in_a_row",
                       {flip(A1), flip(A2), settle(), flip(B1), flip(B2), settle(), flip(C1),
                        flip(C2), settle(), flip(D1), flip(D2), settle()},
                       {kFound, kNice, kAwesome, kExcellent},
                       4,
                       8,
                       true,
                       0,
                       {}},
        ResolutionCase{"same_card_twice_is_a_miss",
                       {flip(A1), flip(A1), settle()},
                       {},
                       0,
                       2,
                       false,
                       0,
                       {},
                       1,
                       1},
        // The third card reports while the pair resolves: the find counts again and the
        // third card leaves with the pair, stranding its twin.
        ResolutionCase{"third_card_after_a_find",
                       {flip(A1), tap(A2), next_frame(), tap(C1), settle()},
                       {kFound, kNice},
                       2,
                       3,
                       false,
                       2,
                       {A1, A2, C1}},
        // The third card's report repeats the miss, but not its sign.
        ResolutionCase{"third_card_after_a_miss",
                       {flip(A1), tap(B1), next_frame(), tap(C1), settle()},
                       {},
                       0,
                       3,
                       false,
                       0,
                       {},
                       1,
                       2},
        // Extra reports count finds three and two times: the fifth shows nothing and
        // restarts the count. Only the stranded D2 is left.
        ResolutionCase{"fifth_find_through_extra_reports",
                       {flip(A1), tap(A2), next_frame(), tap(C1), next_frame(), tap(D1), settle(),
                        flip(B1), tap(B2), next_frame(), tap(C2), settle()},
                       {kFound, kNice, kAwesome, kExcellent},
                       5,
                       7,
                       false,
                       0,
                       {A1, A2, C1, D1, B1, B2, C2}},
        ResolutionCase{"releases_while_resolving_do_nothing",
                       {flip(A1), flip(A2), tap(B1), tap(C1), settle(), flip(B1), flip(C1), tap(D1),
                        tap(D2), settle()},
                       {kFound},
                       1,
                       4,
                       false,
                       0,
                       {A1, A2},
                       1,
                       2}),
    [](const testing::TestParamInfo<ResolutionCase>& info) { return info.param.name; });

TEST(ResolutionLockTest, SecondReportLocksTheBoardUntilItsTimerFires) {
  GameHarness game(5);
  const auto pairs = game.pairs();
  int hits = 0;
  game.level().HIT.connect([&hits] { ++hits; });

  game.release_card(pairs[0][0]);
  game.frames(kFlipFrames);
  for (const game::Card* card : game.level().cards) EXPECT_TRUE(card->can_control);

  game.release_card(pairs[0][1]);
  game.frames(kFlipFrames);
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(game.element<platform::Timer>("DeleteTimer").running());
  for (const game::Card* card : game.level().cards) EXPECT_FALSE(card->can_control);

  game.frames(frames_for(game::timing::kDeleteTimerMicros));
  EXPECT_EQ(game.level().cards.size(), 6U);
  for (const game::Card* card : game.level().cards) EXPECT_TRUE(card->can_control);
}

// A wrong pair shows: both faces under a red veil for a moment, gone before they turn
// back, and a soft sound that the audio setting silences as it does the flips.
TEST(MissSignTest, BothCardsFlushRedAndASoundPlaysWhileAudioIsOn) {
  for (const char* audio : {game::kAudioOn, game::kAudioOff}) {
    GameHarness game(5);
    game.global.audio = audio;
    const auto pairs = game.pairs();
    const int a = pairs[0][0];
    const int b = pairs[1][0];
    game.release_card(a);
    game.frames(kFlipFrames);
    game.release_card(b);
    game.frames(kFlipFrames + 3);
    const auto veils = [&game] {
      platform::DrawList frame;
      game.screens().draw(frame);
      std::vector<platform::Rect> red;
      for (const platform::DrawCommand& command : frame.commands) {
        const auto* rect = std::get_if<platform::DrawRect>(&command);
        if (rect != nullptr && rect->color.r > 200 && rect->color.g < 80 && rect->color.a > 0)
          red.push_back(rect->rect);
      }
      return red;
    };
    const std::vector<platform::Rect> red = veils();
    ASSERT_EQ(red.size(), 2U) << audio;
    for (const int index : {a, b}) {
      const platform::Rect card = game.card(index).button().screen_rect();
      EXPECT_TRUE(std::any_of(red.begin(), red.end(),
                              [&](const platform::Rect& veil) {
                                return veil.centre().x == card.centre().x && veil.w >= card.w - 1;
                              }))
          << audio << ": card " << index;
      EXPECT_EQ(game.card(index).animator().playing(), game::kMiss);
    }
    EXPECT_EQ(game.count_events("sound MissSound"), audio == game::kAudioOn ? 1 : 0) << audio;

    game.frames(frames_for(game::timing::kMissAnimMicros));
    EXPECT_TRUE(veils().empty()) << audio << ": the faces are clear to remember";
    EXPECT_TRUE(game.card(a).face_up()) << "not turned back yet";
  }
}

}  // namespace
