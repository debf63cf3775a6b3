// The start of a board: labels and countdown at their first values, and four random
// pairs of the level's set dealt into the two-by-four grid around the view's centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Game_world/scripts/screen_paths.h"
#include "platform/core/button.h"
#include "platform/core/label.h"
#include "support/game_harness.h"

namespace {

using test_support::GameHarness;

TEST(LevelStartTest, DealsFourFacesOfTheSetTwiceEachIntoTheGrid) {
  GameHarness game(11);
  game::Level& level = game.level();
  const auto set = test_support::main_board_config().Textures;

  ASSERT_EQ(level.cards.size(), 8U);
  EXPECT_EQ(level.cards, level.dealt());
  std::map<std::string, int> per_face;
  for (int index = 0; index < 8; ++index) {
    const game::Card& card = game.card(index);
    EXPECT_EQ(card.index, index);
    EXPECT_EQ(level.cards[static_cast<std::size_t>(index)], &card);
    EXPECT_TRUE(card.can_control);
    EXPECT_FALSE(card.face_up());
    EXPECT_FALSE(card.find("Obverse")->visible());
    ++per_face[card.face()];
    // Exact halves of the 1280×720 view, centre of the card.
    const int row = index / 4;
    const int col = index % 4;
    EXPECT_EQ(card.position, (platform::Vec2{640 - 220 + 150.0 * col, 360 - 100 + 250.0 * row}));
    EXPECT_EQ(card.button().screen_rect().centre(), card.position);
  }
  ASSERT_EQ(level.textures.size(), 4U);
  for (const std::string& face : level.textures) {
    EXPECT_EQ(per_face[face], 2) << face;
    EXPECT_NE(std::find(set.begin(), set.end(), face), set.end()) << face;
  }
  EXPECT_EQ(per_face.size(), 4U);
  EXPECT_TRUE(game.missing_assets().empty()) << game.missing_assets().front();
}

// The first boards of seed 7, as data: a change to the engine, to the draws on top of it
// or to the deal shows here, whatever the standard library.
TEST(LevelStartTest, SeedSevenDealsTheGoldenBoards) {
  const std::vector<std::vector<int>> kForestCards = {
      {1, 3, 3, 7, 5, 1, 7, 5}, {11, 11, 3, 9, 3, 9, 4, 4}, {9, 12, 12, 3, 11, 3, 9, 11}};
  GameHarness game(7);
  for (std::size_t board = 0; board < kForestCards.size(); ++board) {
    std::vector<std::string> expected;
    std::vector<std::string> faces;
    for (int index = 0; index < 8; ++index) {
      const int number = kForestCards[board][static_cast<std::size_t>(index)];
      expected.push_back("sprites/cards/forest/forestcard" + std::to_string(number) + ".JPG");
      faces.push_back(game.card(index).face());
    }
    EXPECT_EQ(faces, expected) << "board " << board;
    game.clear_board();
  }
}

TEST(LevelStartTest, SeededDealIsTheDocumentedDrawAndReplays) {
  // Scripted runs replay a board from its seed: the deal seeds, shuffles the set, seeds
  // again (the next seed) and shuffles the eight cards, nothing more.
  constexpr std::uint64_t kSeed = 42;
  platform::Random random(kSeed);
  std::vector<std::string> set = test_support::main_board_config().Textures;
  random.seed_from_clock();
  random.shuffle(set);
  std::vector<std::string> deck;
  for (int face = 0; face < 4; ++face)
    deck.insert(deck.end(), 2, set[static_cast<std::size_t>(face)]);
  random.seed_from_clock();
  random.shuffle(deck);

  for (int run = 0; run < 2; ++run) {
    GameHarness game(kSeed);
    EXPECT_EQ(game.level().textures, std::vector<std::string>(set.begin(), set.begin() + 4));
    for (int index = 0; index < 8; ++index) {
      EXPECT_EQ(game.card(index).face(), deck[static_cast<std::size_t>(index)]) << index;
    }
  }
}

TEST(LevelStartTest, FirstBoardShowsScoreZeroAndTheFullTime) {
  GameHarness game;
  EXPECT_EQ(game.element<platform::Label>("Score").text, "[center] 0 [/center]");
  EXPECT_EQ(game.element<platform::Label>("count_down").text, "[center] TIME: 30[/center]");
  EXPECT_TRUE(game.element<platform::Timer>("countdown_timer").running());
  EXPECT_FALSE(game.element<platform::Element>("GameOver").visible());
  EXPECT_FALSE(game.element<platform::Element>("pause").visible());
  EXPECT_EQ(game.count_events("anim "), 0);  // nothing plays on the cards at the start
}

// A window that changes size keeps the board centred by the same rule, in the new view,
// and moves the HUD with it: the Pause button stays at the right edge.
TEST(LevelStartTest, AResizedWindowPlacesTheBoardAndTheHudAnew) {
  GameHarness game;
  game.backend().set_viewport({801, 600});
  game.screens().viewport_changed();
  for (int index = 0; index < 8; ++index) {
    const int row = index / 4;
    const int col = index % 4;
    EXPECT_EQ(game.card(index).position,
              (platform::Vec2{400.5 - 220 + 150.0 * col, 300 - 100 + 250.0 * row}));
  }
  const platform::Rect pause = game.element<platform::Button>("Pause").screen_rect();
  EXPECT_NEAR(pause.x + pause.w, 801, 20);
  EXPECT_GT(pause.x, 400);
}

}  // namespace
