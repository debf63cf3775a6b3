// The keyboard and the window's focus on a level: each key or focus loss must leave the
// board exactly as the button release it stands for would, and nothing where that button
// would not answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/key.h"
#include "support/game_harness.h"

namespace {

using test_support::GameHarness;

// Hands the key to the screens at once and runs no frame, so a test that needs time to pass must
// call frames() itself. The name has to be one that parse_key_name knows, since its result is
// dereferenced unchecked.
void key(GameHarness& game, const char* name) {
  game.screens().key(*platform::parse_key_name(name));
}

// What a pause or a resume changes, and what it plays.
struct Outcome {
  bool paused;
  bool panel;
  bool pause_button;
  std::string score_text;
  std::vector<std::string> events;
  // Compares field by field, so a new field counts in the comparison without further work; the
  // events must match in order as well as in content.
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Only events logged from the action on are kept, so whatever the setup played stays out. The two
// frames run for every action, even one that does nothing, so both sides of a comparison have
// moved on by the same time.
Outcome after(GameHarness& game, const std::function<void(GameHarness&)>& action) {
  const std::size_t before = game.events().size();
  action(game);
  game.frames(2);
  const auto& events = game.events();
  // The values follow the order of Outcome's fields. "pause" is the panel and "Pause" the button
  // on the board: the two paths differ only in case.
  return {game.level().paused,
          game.element<platform::Element>("pause").visible(),
          game.element<platform::Element>("Pause").visible(),
          game.element<platform::Label>("pause/Score_pause").text,
          {events.begin() + static_cast<std::ptrdiff_t>(before), events.end()}};
}

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "paused " << o.paused << ", panel " << o.panel << ", Pause " << o.pause_button << ", [";
  for (const std::string& event : o.events) out << event << "; ";
  return out << "]";
}

TEST(LevelKeyboard, EscapeAndFocusLossDoWhatTheButtonsWould) {
  using Action = std::function<void(GameHarness&)>;
  // For cases where the input must change nothing: the other game just runs the same two frames
  // inside after().
  const Action nothing = [](GameHarness&) {};
  const Action running = [](GameHarness& game) { game.frames(30); };
  const Action paused = [](GameHarness& game) {
    game.frames(30);
    game.release("Pause");
    game.frames(60);
  };
  // One second more than the 30 the countdown starts with, so the run has surely ended.
  const Action over = [](GameHarness& game) { game.frames(31 * platform::kFrameHz); };
  const Action escape = [](GameHarness& game) { key(game, "Escape"); };
  const Action focus_lost = [](GameHarness& game) { game.screens().focus_lost(); };
  struct Case {
    const char* what;
    Action setup;
    Action action;
    Action same_as;
  };
  const std::vector<Case> cases = {
      {"Escape on a running board", running, escape,
       [](GameHarness& game) { game.release("Pause"); }},
      {"Escape on the pause panel", paused, escape,
       [](GameHarness& game) { game.release("pause/Resume"); }},
      {"a focus lost on a running board", running, focus_lost,
       [](GameHarness& game) { game.release("Pause"); }},
      {"a focus lost never resumes", paused, focus_lost, nothing},
      {"Escape at the game over", over, escape, nothing},
      {"a focus lost at the game over", over, focus_lost, nothing},
      {"alt+Escape is not Escape", running,
       [](GameHarness& game) {
         game.screens().key({platform::Key::Escape, true});
       },
       nothing},
  };
  for (const Case& c : cases) {
    // Two new games for each case, taken through the same setup, so the action is the only
    // difference between them.
    GameHarness by_key;
    GameHarness by_button;
    c.setup(by_key);
    c.setup(by_button);
    EXPECT_EQ(after(by_key, c.action), after(by_button, c.same_as)) << c.what;
  }
}

TEST(LevelKeyboard, EscapeTwiceGoesBackToPlayAndTheCountdownGoesOn) {
  GameHarness game;
  game.frames(30);
  key(game, "Escape");
  ASSERT_TRUE(game.level().paused);
  game.frames(5 * platform::kFrameHz);
  // Half a second was played before the pause. Five more seconds of running time would have
  // brought this down to 25.
  EXPECT_EQ(game.level().countdown_seconds_left, 30);
  key(game, "Escape");
  EXPECT_FALSE(game.level().paused);
  game.frames(30);
  // The half second before the pause counts: 30 frames then and 30 now make the 60 of one tick. A
  // timer that started over on resume would still show 30 here.
  EXPECT_EQ(game.level().countdown_seconds_left, 29);
}

TEST(LevelKeyboard, ArrowsAndEnterPlayTheBoardAndOnlyThePanelWhilePaused) {
  GameHarness game;
  key(game, "Right");  // shows the ring on the first card
  key(game, "Return");
  // A card takes 0.25 s to turn, 15 frames, so 20 see it done.
  game.frames(20);
  ASSERT_EQ(game.level().opened().size(), 1U);
  EXPECT_EQ(game.level().opened()[0]->index, 0);

  key(game, "Escape");
  ASSERT_TRUE(game.level().paused);
  game.frames(60);    // the panel has come down
  key(game, "Down");  // the cards stand still: the focus can only reach the panel
  const platform::Element* focused = game.screens().focused();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->path(), "pause/Options");  // the nearest below the first card
  key(game, "Up");
  ASSERT_EQ(game.screens().focused()->path(), "pause/Resume");
  key(game, "space");
  EXPECT_FALSE(game.level().paused);
}

TEST(LevelKeyboard, TheFirstKeyShowsTheRingWhereThePlayerExpectsItAndDoesNothingElse) {
  using Setup = std::function<void(GameHarness&)>;
  const Setup fresh = [](GameHarness&) {};
  const Setup paused = [](GameHarness& game) {
    game.release("Pause");
    game.frames(60);
  };
  const Setup over = [](GameHarness& game) { game.frames(31 * platform::kFrameHz); };
  struct Case {
    const char* what;
    Setup setup;
    std::string focus;
  };
  const std::vector<Case> cases = {
      {"a fresh board", fresh, "card:0/Button"},
      {"the pause panel", paused, "pause/Resume"},
      {"the game over", over, "GameOver/Retry"},
  };
  for (const Case& c : cases) {
    for (const char* name : {"Left", "Right", "Up", "Down", "Return", "space"}) {
      // A new game for each key, because only the first key in a game merely shows the ring; a
      // second one would move it or press.
      GameHarness game;
      c.setup(game);
      // Two of the setups leave the level paused already, so the check below is for no change, not
      // for a running level. Pressing Resume by mistake would show up as a change.
      const bool was_paused = game.level().paused;
      key(game, name);
      game.frames(20);
      const platform::Element* focused = game.screens().focused();
      ASSERT_NE(focused, nullptr) << c.what << ", " << name;
      EXPECT_EQ(focused->path(), c.focus) << c.what << ", " << name;
      EXPECT_TRUE(game.level().opened().empty()) << c.what << ", " << name << " turned a card";
      EXPECT_EQ(game.level().paused, was_paused) << c.what << ", " << name << " pressed a button";
    }
  }
}

// No ring gives "", which no element expected here has as its path, so tests can compare without a
// null check.
std::string shown_focus(GameHarness& game) {
  const platform::Element* shown = game.screens().focus_shown();
  return shown != nullptr ? shown->path() : "";
}

TEST(LevelKeyboard, APanelThatOpensWhileKeysAreInUseShowsTheRingOnItsFirstButtonAtOnce) {
  GameHarness game(test_support::WholeGame{}, 7);
  game.open("Game_world/scripts/main");
  // The first Right only shows the ring on card 0. The other three take it to card 3, and Down
  // goes one row of four further, to card 7.
  for (const char* name : {"Right", "Right", "Right", "Right", "Down"}) key(game, name);
  ASSERT_EQ(shown_focus(game), "card:7/Button");

  key(game, "Escape");
  EXPECT_EQ(shown_focus(game), "pause/Resume");
  game.frames(60);
  // Resume already has the ring from the moment the panel opened, so this first Return presses it.
  key(game, "Return");
  game.frames(30);  // the panel goes up; the board is played again
  EXPECT_FALSE(game.level().paused);
  EXPECT_EQ(shown_focus(game), "card:7/Button") << "back on the card the player left";

  game.frames(31 * platform::kFrameHz);
  ASSERT_TRUE(game.element<platform::Element>("GameOver").visible());
  EXPECT_EQ(shown_focus(game), "GameOver/Retry");
  key(game, "Right");
  key(game, "Return");
  EXPECT_EQ(game.screen().resource_path(), game::kMainMenuPath) << "Right then Enter: MainMenu";
}

// The element under the ring goes out of view (a found card taken off, a power-up used): a
// player on the keys keeps a ring on the nearest element, and Enter presses that one.
TEST(LevelKeyboard, TheRingStaysInViewWhenWhatItWasOnGoes) {
  struct Case {
    const char* what;
    // A function rather than a fixed list, because the way to the twin of card 0 depends on how
    // the board was dealt.
    std::function<std::vector<const char*>(GameHarness&)> keys;  // from the ring on card 0
    std::string after;  // where the ring stands once the element has gone; "" any card
  };
  const std::vector<Case> cases = {
      {"Add_time used",
       [](GameHarness&) {
         return std::vector<const char*>{"Up", "Down", "Return"};
       },
       "Time_freeze"},
      {"Add_time and Time_freeze used",
       [](GameHarness&) {
         // The ring moves to Time_freeze once Add_time is gone, so the second Return uses that one
         // with no arrow in between.
         return std::vector<const char*>{"Up", "Down", "Return", "Return"};
       },
       "Eye_spy"},
      {"a found pair, the second card under the ring",
       [](GameHarness& game) {
         // Finds the twin of card 0, turns card 0, then walks to the twin. With the twin at 6: 6
         // >= 4 gives one Down, 6 % 4 gives two Rights, and the last Return turns it.
         for (const auto& [a, b] : game.pairs()) {
           if (a != 0 && b != 0) continue;
           const int twin = a == 0 ? b : a;
           std::vector<const char*> keys = {"Return"};
           if (twin >= 4) keys.push_back("Down");
           for (int col = 0; col < twin % 4; ++col) keys.push_back("Right");
           keys.push_back("Return");
           return keys;
         }
         return std::vector<const char*>{};
       },
       ""},
  };
  for (const Case& c : cases) {
    GameHarness game;
    key(game, "Right");
    ASSERT_EQ(shown_focus(game), "card:0/Button");
    for (const char* name : c.keys(game)) {
      key(game, name);
      game.frames(20);
    }
    // A found pair stays on the board for the turn and then the DeleteTimer; the ring can only
    // move on after that.
    game.settle();
    game.frames(30);
    const std::string shown = shown_focus(game);
    if (!c.after.empty()) {
      EXPECT_EQ(shown, c.after) << c.what;
      continue;
    }
    // Which card is nearest depends on the deal, so any card will do, provided Enter then turns
    // that very card. Six cards left of eight prove the pair was really taken off.
    ASSERT_TRUE(shown.starts_with("card:")) << c.what << ": the ring is on '" << shown << "'";
    ASSERT_EQ(game.level().cards.size(), 6U) << c.what;
    key(game, "Return");
    game.frames(20);
    ASSERT_EQ(game.level().opened().size(), 1U) << c.what << ": Enter turned nothing";
    // Compares addresses: the turned card's button must be the same object that carries the ring.
    EXPECT_EQ(&game.level().opened()[0]->button(), game.screens().focus_shown()) << c.what;
  }
}

TEST(LevelKeyboard, EscapeWhileThePausePanelGoesUpPausesAgain) {
  GameHarness game;
  key(game, "Escape");
  game.frames(60);
  key(game, "Escape");
  game.frames(5);  // "pullup" has the panel in view still
  ASSERT_TRUE(game.element<platform::Element>("pause").visible());
  EXPECT_NE(shown_focus(game), "pause/Resume") << "a leaving panel takes no focus";
  // The level is already running although the panel is still visible, so this Escape has to pause.
  // Deciding by the panel's visibility would take it for another resume.
  key(game, "Escape");
  EXPECT_TRUE(game.level().paused);
  EXPECT_EQ(shown_focus(game), "pause/Resume");
}

TEST(LevelKeyboard, TheFirstKeyOnTheMenuShowsTheRingOnPlay) {
  GameHarness game(test_support::WholeGame{});
  game.open(game::kMainMenuPath);
  // Return is the telling key here: if the ring counted as already on Play, it would leave the
  // menu at once, as Enter on MainMenu does in the game-over panel, with no frame needed.
  key(game, "Return");
  ASSERT_NE(game.screens().focused(), nullptr);
  EXPECT_EQ(game.screens().focused()->path(), "Play");
  EXPECT_EQ(game.screen().resource_path(), game::kMainMenuPath) << "Play was pressed unseen";
}

}  // namespace
