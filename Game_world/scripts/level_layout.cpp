// The level screen's elements. The board (the cards, added by the deal) lies in the world
// under the camera; the HUD is overlay layer 1 and the menu layer overlay 2, so neither
// moves when the camera shakes and both take the pointer before the cards.
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/level_timing.h"
#include "platform/core/platform.h"
#include "screenShake/screen_shake.h"

namespace game {
namespace {

using platform::Animation;
using platform::Interpolation;
using platform::Keyframe;
using platform::Micros;
using platform::Property;
using platform::Track;
using platform::Vec2;

constexpr int kHudLayer = 1;
constexpr int kMenuLayer = 2;
constexpr Vec2 kPanelSize{480, 300};
constexpr platform::Color kPanelColor{30, 34, 52, 235};

Vec2 centred_panel(Vec2 viewport) {
  return {(viewport.x - kPanelSize.x) / 2, (viewport.y - kPanelSize.y) / 2};
}

Track track(std::string target, Property property, Interpolation interpolation,
            std::vector<Keyframe> keys) {
  return Track{std::move(target), property, interpolation, std::move(keys)};
}

// The game-over panel drops a little and fades in; it is shown before the animation
// starts, and the first key puts it where the drop begins.
Animation gameover(Vec2 rest) {
  constexpr Micros kEnd = timing::kPanelMoveMicros;
  constexpr double kDropPx = 120;
  Animation animation;
  animation.length = kEnd;
  animation.tracks = {
      track("GameOver", Property::Visible, Interpolation::Discrete, {{0, 1}}),
      track("GameOver", Property::Alpha, Interpolation::Linear, {{0, 0}, {kEnd, 1}}),
      track("GameOver", Property::PositionY, Interpolation::Sine,
            {{0, rest.y - kDropPx}, {kEnd, rest.y}}),
  };
  return animation;
}

// The pause panel comes down from above the view and goes back up there.
Animation pause_panel_move(Vec2 rest, bool down) {
  constexpr Micros kEnd = timing::kPanelMoveMicros;
  const double above = -kPanelSize.y;
  Animation animation;
  animation.length = kEnd;
  animation.tracks = {
      track("pause", Property::Visible, Interpolation::Discrete,
            down ? std::vector<Keyframe>{{0, 1}} : std::vector<Keyframe>{{0, 1}, {kEnd, 0}}),
      track("pause", Property::PositionY, Interpolation::Sine,
            {{0, down ? above : rest.y}, {kEnd, down ? rest.y : above}}),
  };
  return animation;
}

Animation fade_in_and_out() {
  constexpr Micros kEnd = timing::kFeedbackFadeMicros;
  Animation animation;
  animation.length = kEnd;
  animation.tracks = {track("feedBack", Property::Alpha, Interpolation::Linear,
                            {{0, 0}, {kEnd / 5, 1}, {kEnd * 7 / 10, 1}, {kEnd, 0}})};
  return animation;
}

platform::Label& hud_label(platform::Element& parent, std::string name, Vec2 size, Vec2 position,
                           int text_size_px) {
  auto& label = parent.add<platform::Label>(std::move(name), size, text_size_px);
  label.position = position;
  return label;
}

platform::Button& text_button(platform::Element& parent, std::string name, Vec2 size, Vec2 position,
                              std::string text) {
  auto& button = parent.add<platform::Button>(std::move(name), size);
  button.position = position;
  button.text = std::move(text);
  return button;
}

}  // namespace

Level::Level(std::string resource_path, platform::Platform& platform, Global& global,
             std::string config_name, LevelConfig config)
    : Screen(std::move(resource_path), platform),
      countdown_time(config.countdown_time),
      countdown_seconds_left(config.countdown_time),
      Textures(config.Textures),
      global_(global),
      config_name_(std::move(config_name)),
      config_(std::move(config)) {
  const Vec2 viewport = platform.viewport();
  camera_ = &add<platform::Camera>("Camera");
  set_camera(camera_);
  auto& screen_shake = camera_->add<ScreenShake>("screen_shake");
  HIT.connect([&screen_shake] { screen_shake.start(); });
  build_hud(viewport);
  build_menu_layer(viewport);
  build_timers();
  build_animators(viewport);
  // The whole set is decoded with the screen, so no face loads in the middle of play.
  for (const std::string& face : Textures) platform.backend().preload_image(face);
}

void Level::build_hud(Vec2 viewport) {
  const double middle = viewport.x / 2;
  score_ = &hud_label(*this, "Score", {200, 48}, {24, 16}, 32);
  count_down_ = &hud_label(*this, "count_down", {320, 48}, {middle - 160, 16}, 32);
  time_bar_ = &add<platform::ProgressBar>("TimeBar", Vec2{360, 14});
  time_bar_->position = {middle - 180, 66};
  time_bar_->max_value = countdown_time;
  time_bar_->value = countdown_time;  // until the first tick writes it
  feed_back_ = &hud_label(*this, "feedBack", {480, 48}, {middle - 240, 88}, 36);
  feed_back_->alpha = 0;  // shown only while "fade" plays
  for (platform::Element* item :
       std::initializer_list<platform::Element*>{score_, count_down_, time_bar_, feed_back_}) {
    item->layer = kHudLayer;
  }
}

void Level::build_menu_layer(Vec2 viewport) {
  const Vec2 panel_at = centred_panel(viewport);

  pause_button_ = &text_button(*this, "Pause", {120, 48}, {viewport.x - 144, 16}, "Pause");
  pause_button_->layer = kMenuLayer;

  pause_panel_ = &add<platform::Panel>("pause", kPanelSize, kPanelColor);
  pause_panel_->position = panel_at;
  pause_panel_->corner_radius = 16;
  pause_panel_->layer = kMenuLayer;
  pause_panel_->set_visible(false);
  // Resume is the way out of the pause: the panel and all it holds keep answering.
  pause_panel_->pause_mode = platform::PauseMode::Always;
  pause_score_ = &hud_label(*pause_panel_, "Score_pause", {440, 60}, {20, 60}, 36);
  resume_ = &text_button(*pause_panel_, "Resume", {200, 56}, {140, 190}, "Resume");
  pause_button_->released.connect([this] { on_pause(); });
  resume_->released.connect([this] { on_resume(); });

  game_over_ = &add<platform::Panel>("GameOver", kPanelSize, kPanelColor);
  game_over_->position = panel_at;
  game_over_->corner_radius = 16;
  game_over_->layer = kMenuLayer;
  game_over_->set_visible(false);
  // The panel is the way out of a paused screen: it and all it holds keep answering.
  game_over_->pause_mode = platform::PauseMode::Always;
  hud_label(*game_over_, "Title", {440, 60}, {20, 20}, 40).text = "[center]GAME OVER[/center]";
  game_over_score_ = &hud_label(*game_over_, "Score_pause", {440, 60}, {20, 100}, 36);
  retry_ = &text_button(*game_over_, "Retry", {180, 56}, {40, 210}, "Retry");
  main_menu_ = &text_button(*game_over_, "MainMenu", {180, 56}, {260, 210}, "Main menu");
  retry_->pause_mode = platform::PauseMode::Always;
  main_menu_->pause_mode = platform::PauseMode::Always;
  retry_->released.connect([this] { on_retry(); });
  main_menu_->released.connect([this] { on_main_menu(); });
  build_power_ups(viewport);
}

// A column at the right edge, clear of the board and of both panels. Eye_spy stands in
// the world, the other two on the menu layer.
void Level::build_power_ups(Vec2 viewport) {
  const double column = viewport.x - 184;
  add_time_ = &text_button(*this, "Add_time", {160, 56}, {column, 200}, "+5 s");
  time_freeze_ = &text_button(*this, "Time_freeze", {160, 56}, {column, 276}, "Freeze");
  eye_spy_ = &text_button(*this, "Eye_spy", {160, 56}, {column, 352}, "Eye spy");
  add_time_->layer = kMenuLayer;
  time_freeze_->layer = kMenuLayer;
  add_time_->released.connect([this] { on_add_time(); });
  time_freeze_->released.connect([this] { on_time_freeze(); });
  // Eye_spy is offered and does nothing.
}

void Level::build_timers() {
  countdown_timer_ = &add<platform::Timer>("countdown_timer", timing::kCountdownTickMicros,
                                           platform::TimerMode::Repeat);
  next_game_ =
      &add<platform::Timer>("NextGame", timing::kNextGameMicros, platform::TimerMode::OneShot);
  delete_timer_ = &add<platform::Timer>("DeleteTimer", timing::kDeleteTimerMicros,
                                        platform::TimerMode::OneShot);
  turn_back_timer_ = &add<platform::Timer>("TurnBackTimer", timing::kTurnBackTimerMicros,
                                           platform::TimerMode::OneShot);
  // Stands with the screen pause, so a pause never eats a freeze.
  freeze_ = &add<platform::Timer>("Freeze", timing::kFreezeMicros, platform::TimerMode::OneShot);
  countdown_timer_->timeout.connect([this] { countdown_tick(); });
  next_game_->timeout.connect([this] { platform().screens().reload(); });
  delete_timer_->timeout.connect([this] { on_delete_timeout(); });
  turn_back_timer_->timeout.connect([this] { on_turn_back_timeout(); });
  freeze_->timeout.connect([this] { on_freeze_timeout(); });
}

void Level::build_animators(Vec2 viewport) {
  const Vec2 panel_at = centred_panel(viewport);
  gui_anim_ = &add<platform::Animator>("GUI_Anim");
  // It starts the panels' animations just after the screen pause has begun.
  gui_anim_->pause_mode = platform::PauseMode::Always;
  gui_anim_->add_animation("gameover", gameover(panel_at));
  gui_anim_->add_animation("dropdown", pause_panel_move(panel_at, true));
  gui_anim_->add_animation("pullup", pause_panel_move(panel_at, false));

  feedback_anim_ = &add<platform::Animator>("FeedbackAnim");
  feedback_anim_->add_animation("fade", fade_in_and_out());
}

}  // namespace game
