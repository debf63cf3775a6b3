// The start of a board: labels, countdown, and the deal of four random pairs.
#include <cassert>
#include <memory>

#include "Game_world/scenes/card.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/level_look.h"
#include "platform/core/platform.h"

namespace game {

void Level::start() {
  trace(kTraceReadyScore, global_.player_score);
  // Every way out of a run sets the score to 0, so a board at 0 starts a run.
  if (global_.player_score == 0) global_.record_in_run = false;
  if (config_.record_key) load_score();
  score_->text = "[center] " + std::to_string(global_.player_score) + " [/center]";
  countdown_timer_->start();
  update_rich_text_label();
  deal();
}

void Level::deal() {
  assert(Textures.size() >= kPairsPerBoard && "a card set needs at least four faces");
  platform::Random& random = platform().random();
  random.seed_from_clock();
  random.shuffle(Textures);
  textures.assign(Textures.begin(), Textures.begin() + kPairsPerBoard);

  // Two cards per face, side by side, in the order of `textures`. They are held here
  // until placed: a card joins the screen, and takes its grid name, only in the placing.
  std::vector<std::unique_ptr<Card>> deck;
  for (const std::string& face : textures) {
    for (int twin = 0; twin < 2; ++twin) {
      deck.push_back(make_card(kCardResource, global_));
      deck.back()->set_face(face);
    }
  }
  random.seed_from_clock();
  random.shuffle(deck);

  // In view units, as lay_out() places them: the screen's scale grows them in a large window.
  const platform::Vec2 viewport = look::scaled_view(platform().viewport());
  for (int row = 0; row < ROW; ++row) {
    for (int col = 0; col < COL; ++col) {
      const int index = col + row * COL;
      std::unique_ptr<Card>& made = deck[static_cast<std::size_t>(index)];
      made->set_name("card:" + std::to_string(index));
      made->index = index;
      made->position = look::card_centre(viewport, row, col);
      auto& card = static_cast<Card&>(add_child(std::move(made)));
      // The list is replaced at every resolution: append to the one held now.
      card.turned_over.connect([this](Card& turned) {
        open_cards.push_back(&turned);
        check();
      });
      cards.push_back(&card);
      dealt_.push_back(&card);
    }
  }
}

void Level::trace(const char* text, int value) {
  if (config_.traces.contains(text)) platform().print_line(text + std::to_string(value));
}

void register_level(platform::ScreenManager& screens, Global& global, const std::string& path,
                    std::string config_name, LevelConfig config) {
  screens.register_screen(path, [&global, path, name = std::move(config_name),
                                 config = std::move(config)](platform::Platform& platform) {
    return std::make_unique<Level>(path, platform, global, name, config);
  });
}

}  // namespace game
