#include "Game_world/scenes/main_menu.h"

#include <array>

#include "Game_world/scripts/catalogue.h"
#include "Game_world/scripts/highscore.h"
#include "Game_world/scripts/level.h"
#include "platform/core/button.h"
#include "platform/core/panel.h"
#include "platform/core/platform.h"

namespace game {
namespace {

using platform::Vec2;

constexpr std::array<const char*, 3> kModes = {"easy", "medium", "hard"};
constexpr std::array<const char*, 5> kMaps = {"forest", "lava", "water", "ice", "air"};

constexpr platform::Color kBackdrop{18, 22, 38, 255};
constexpr platform::Color kCard{34, 40, 64, 255};
constexpr platform::Color kSelector{60, 110, 200, 255};
constexpr platform::Color kPlay{46, 160, 96, 255};
constexpr platform::Color kCaption{170, 180, 210, 255};
constexpr platform::Micros kFadeMicros = 400'000;
constexpr Vec2 kPreviewSize{48, 72};  // a card face, two thirds of its 2:3 shape

std::string centred(const std::string& text) { return "[center]" + text + "[center]"; }

platform::Label& add_label(platform::Element& parent, std::string name, Vec2 size, Vec2 at,
                           int text_size_px, std::string text = {}) {
  auto& label = parent.add<platform::Label>(std::move(name), size, text_size_px);
  label.position = at;
  label.text = std::move(text);
  return label;
}

platform::Button& add_button(platform::Element& parent, std::string name, Vec2 size, Vec2 at,
                             platform::Color color) {
  auto& button = parent.add<platform::Button>(std::move(name), size);
  button.position = at;
  button.color = color;
  return button;
}

// The audio line dims and comes back, so a toggle is seen even when the text reads alike.
platform::Animation fade() {
  platform::Animation animation;
  animation.length = kFadeMicros;
  animation.tracks = {platform::Track{"audio",
                                      platform::Property::Alpha,
                                      platform::Interpolation::Linear,
                                      {{0, 0.2}, {kFadeMicros, 1}}}};
  return animation;
}

}  // namespace

MainMenu::MainMenu(platform::Platform& platform, Global& global, const MenuSettings& settings)
    : Screen(kMainMenuPath, platform), MenuSettings(settings), global_(global) {
  build(platform.viewport());
}

// Two columns around the middle: the selectors on the left, the records on the right,
// the audio line and Play below them.
void MainMenu::build(Vec2 viewport) {
  const double left = viewport.x / 2 - 420;
  const double right = viewport.x / 2 + 60;
  const double top = viewport.y / 2 - 190;  // the rows below fill about 380 px
  add<platform::Panel>("Backdrop", viewport, kBackdrop).filter = platform::InputFilter::Ignore;
  add_label(*this, "Title", {600, 90}, {viewport.x / 2 - 300, top - 120}, 72,
            centred("Memory Run"));

  add_label(*this, "ModeCaption", {360, 36}, {left, top}, 24, "Difficulty").color = kCaption;
  auto& mode_button = add_button(*this, "mode", {360, 64}, {left, top + 38}, kSelector);
  mode_text_ = &add_label(mode_button, "mode_text", {360, 64}, {0, 0}, 32);
  mode_button.released.connect([this] { on_mode(); });

  add_label(*this, "MapCaption", {360, 36}, {left, top + 126}, 24, "Map").color = kCaption;
  auto& map_button = add_button(*this, "map", {360, 64}, {left, top + 164}, kSelector);
  map_text_ = &add_label(map_button, "map_text", {360, 64}, {0, 0}, 32);
  map_preview_ = &add<platform::Image>("map_preview", kPreviewSize);
  map_preview_->position = {left + 372, top + 160};
  map_button.released.connect([this] { on_map(); });

  add_label(*this, "RecordsCaption", {360, 36}, {right, top}, 24, "Records").color = kCaption;
  const std::array<std::pair<const char*, platform::Label**>, 3> records = {{
      {"easy", &high_score_easy_},
      {"medium", &high_score_medium_},
      {"hard", &high_score_hard_},
  }};
  double y = top + 38;
  for (const auto& [difficulty, label] : records) {
    const std::string name = std::string("highScore_") + difficulty;
    auto& row = add<platform::Panel>(name, Vec2{360, 56}, kCard);
    row.position = {right, y};
    row.corner_radius = 12;
    add_label(row, "caption", {180, 56}, {20, 0}, 28, difficulty).color = kCaption;
    *label = &add_label(row, name, {160, 56}, {190, 0}, 32);
    y += 64;
  }

  auto& audio = add<platform::Panel>("audio", Vec2{240, 64}, kCard);
  audio.position = {left, top + 300};
  audio.corner_radius = 12;
  audio_text_ = &add_label(audio, "audioText", {240, 64}, {0, 0}, 28);
  auto& settings = add_button(*this, "settings", {110, 64}, {left + 250, top + 300}, kSelector);
  settings.text = "Sound";
  settings.text_size_px = 24;
  settings.released.connect([this] { on_settings(); });

  auto& play = add_button(*this, "Play", {360, 80}, {right, top + 292}, kPlay);
  play.text = "Play";
  play.text_size_px = 40;
  play.released.connect([this] { on_play(); });

  fade_ = &add<platform::Animator>("MenuFade");
  fade_->add_animation("fade", fade());
}

void MainMenu::start() {
  load_score();
  mode_text_->text = centred("easy");
  map_text_->text = centred("forest");
  show_map();
  high_score_easy_->text = centred(std::to_string(easy_highscore));
  high_score_medium_->text = centred(std::to_string(medium_highscore));
  high_score_hard_->text = centred(std::to_string(hard_highscore));
  if (global_.audio == kAudioOn) {
    audio_text_->text = centred("Audio: On");
    audio_click = 0;
  } else if (global_.audio == kAudioOff) {
    audio_text_->text = centred("Audio: Off");
    audio_click = 1;
  }
}

void MainMenu::load_score() {
  const std::optional<Records> records = load_records(platform());
  if (!records) return;
  easy_highscore = records->easy_highscore;
  medium_highscore = records->medium_highscore;
  hard_highscore = records->hard_highscore;
}

// Both selectors count first, show the row the new count picks, then wrap to 0, so the
// release after the last row picks the first one again.
void MainMenu::on_mode() {
  ++click_count_1;
  mode = kModes[static_cast<std::size_t>(click_count_1 - 1)];
  mode_text_->text = centred(mode);
  if (click_count_1 >= static_cast<int>(kModes.size())) click_count_1 = 0;
}

void MainMenu::on_map() {
  ++click_count_2;
  map = kMaps[static_cast<std::size_t>(click_count_2 - 1)];
  map_text_->text = centred(map);
  show_map();
  if (click_count_2 >= static_cast<int>(kMaps.size())) click_count_2 = 0;
}

// The text after switching back on reads "on", not "On" as at the start: both are kept.
void MainMenu::on_settings() {
  ++audio_click;
  if (audio_click == 1) {
    global_.audio = kAudioOff;
    fade_->play("fade");
    audio_text_->text = centred("Audio: Off");
  } else if (audio_click == 2) {
    global_.audio = kAudioOn;
    fade_->play("fade");
    audio_text_->text = centred("Audio: on");
  }
  if (audio_click >= 2) audio_click = 0;
}

void MainMenu::on_play() {
  for (const MenuSetting& setting : kMenuSettings) {
    if (mode == setting.mode && map == setting.map) {
      platform().screens().switch_to(this->*setting.field);
      return;
    }
  }
}

void MainMenu::show_map() { map_preview_->set_path(map_faces(map).front()); }

void MainMenu::describe_screen(platform::Json& out) const {
  platform::Json menu = {{"mode", mode},
                         {"map", map},
                         {"click_count_1", click_count_1},
                         {"click_count_2", click_count_2},
                         {"audio_click", audio_click},
                         {"easy_highscore", easy_highscore},
                         {"medium_highscore", medium_highscore},
                         {"hard_highscore", hard_highscore}};
  for (const MenuSetting& setting : kMenuSettings) menu[setting.name] = this->*setting.field;
  out["menu"] = std::move(menu);
}

void register_main_menu(platform::ScreenManager& screens, Global& global,
                        const MenuSettings& settings) {
  screens.register_screen(kMainMenuPath, [&global, settings](platform::Platform& platform) {
    return std::make_unique<MainMenu>(platform, global, settings);
  });
}

}  // namespace game
