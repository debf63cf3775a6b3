// The level screen's elements. The backdrop lies under the world (layer -1), so it holds
// still when the camera shakes; the board (the cards, added by the deal) lies in the world
// under the camera; the HUD is overlay layer 1 and the menu layer overlay 2, so neither
// moves when the camera shakes and both take the pointer before the cards. Where each one
// stands is lay_out()'s (level_arrange.cpp), here only what each one is.
#include "Game_world/scripts/artwork.h"
#include "Game_world/scripts/level.h"
#include "Game_world/scripts/level_look.h"
#include "Game_world/scripts/level_timing.h"
#include "platform/core/platform.h"
#include "platform/core/translate.h"
#include "screenShake/screen_shake.h"

namespace game {
namespace {

using platform::tr_noop;
using platform::Vec2;

constexpr int kBackdropLayer = -1;
constexpr int kHudLayer = 1;
constexpr int kMenuLayer = 2;
constexpr double kPanelCornerPx = 20;
constexpr const char* kMissSound = "sounds/miss.wav";  // soft and low: a miss should not sting

platform::Label& hud_label(platform::Element& parent, std::string name, int text_size_px) {
  return parent.add<platform::Label>(std::move(name), Vec2{}, text_size_px);
}

platform::Panel& decor(platform::Element& parent, std::string name, platform::Color color,
                       double corner_px) {
  auto& panel = parent.add<platform::Panel>(std::move(name), Vec2{}, color);
  panel.corner_radius = corner_px;
  panel.filter = platform::InputFilter::Ignore;
  return panel;
}

// A HUD button: dark glass with the map's colour as its rim, an icon and a label.
platform::Button& glass_button(platform::Element& parent, std::string name, std::string icon,
                               platform::Color rim) {
  auto& button = parent.add<platform::Button>(std::move(name), Vec2{});
  button.text_size_px = 24;
  button.icon = std::move(icon);
  button.icon_size_px = 36;
  button.color = look::kButton;
  button.outline = rim;
  button.text_color = look::kText;
  return button;
}

// A line of a panel, across its width.
platform::Label& panel_label(platform::Panel& panel, std::string name, int text_size_px, double y,
                             double height) {
  auto& label =
      panel.add<platform::Label>(std::move(name), Vec2{panel.size.x - 40, height}, text_size_px);
  label.position = {20, y};
  return label;
}

platform::Button& panel_button(platform::Element& parent, std::string name, Vec2 size, Vec2 at,
                               platform::Color color) {
  auto& button = parent.add<platform::Button>(std::move(name), size);
  button.position = at;
  button.text_size_px = 30;
  button.color = color;
  return button;
}

// A modal panel: rounded, with the map's rim, hidden until its animation shows it. It and
// all it holds keep answering while the screen pause holds, since it is the way out.
platform::Panel& modal_panel(platform::Element& parent, std::string name, platform::Color rim) {
  auto& panel = parent.add<platform::Panel>(std::move(name), look::kPanelSize, look::kPanel);
  panel.corner_radius = kPanelCornerPx;
  panel.outline = rim;
  panel.layer = kMenuLayer;
  panel.set_visible(false);
  panel.pause_mode = platform::PauseMode::Always;
  return panel;
}

// The full view darkened behind a panel. It lets the pointer through: the screen pause
// already stops the board, and the dim still fades out after Resume, when the board is
// open again.
platform::Panel& dim(platform::Element& parent, std::string name) {
  auto& veil = parent.add<platform::Panel>(std::move(name), Vec2{}, look::kDim);
  veil.filter = platform::InputFilter::Ignore;
  veil.layer = kMenuLayer;
  veil.set_visible(false);
  return veil;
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
  build_backdrop();
  camera_ = &add<platform::Camera>("Camera");
  set_camera(camera_);
  auto& screen_shake = camera_->add<ScreenShake>("screen_shake");
  // In calm motion the view holds still: the find shows on the cards and the streak text.
  HIT.connect([this, &screen_shake] {
    if (this->platform().motion() == platform::Motion::Full) screen_shake.start();
  });
  build_hud();
  build_menu_layer();
  build_timers();
  build_dialogs();
  gui_anim_ = &add<platform::Animator>("GUI_Anim");
  // It starts the panels' animations just after the screen pause has begun.
  gui_anim_->pause_mode = platform::PauseMode::Always;
  // The pause panel takes input again once out of view, so it is as it was when it drops.
  gui_anim_->finished.connect([this](const std::string& name) {
    if (name == "pullup") take_panel_input(true);
  });
  feedback_anim_ = &add<platform::Animator>("FeedbackAnim");
  miss_sound_ = &add<platform::SoundPlayer>("MissSound", kMissSound);
  lay_out(platform.viewport());
  // The whole set is decoded with the screen, so no face loads in the middle of play.
  for (const std::string& face : Textures) platform.backend().preload_image(face);
}

void Level::build_backdrop() {
  decor_.backdrop = &add<platform::Image>("Backdrop", Vec2{});
  decor_.backdrop->layer = kBackdropLayer;
  // Dimmed a little, so the board reads; a tint, since a veil over the whole view would
  // cost the software renderer a blend of every pixel.
  decor_.backdrop->tint = look::kBackdropTint;
  decor_.backdrop->set_path(artwork::backdrop_path(config_.map));
  // In the world, so it shakes with the cards it lies under.
  decor_.mat = &decor(*this, "Mat", look::kMat, 24);
  decor_.mat->z = -1;
}

void Level::build_hud() {
  decor_.score_pill = &decor(*this, "ScorePill", look::kGlass, 16);
  decor_.score_caption = &hud_label(*this, "ScoreCaption", 15);
  texts_.bind(decor_.score_caption->text, tr_noop("SCORE"), "[center]", "[/center]");
  decor_.score_caption->color = look::kCaption;
  score_ = &hud_label(*this, "Score", 30);
  decor_.timer_pill = &decor(*this, "TimerPill", look::kGlass, 16);
  count_down_ = &hud_label(*this, "count_down", 28);
  time_bar_ = &add<platform::ProgressBar>("TimeBar", Vec2{});
  time_bar_->max_value = countdown_time;
  time_bar_->value = countdown_time;  // until the first tick writes it
  time_bar_->back = look::kBarBack;
  time_bar_->fill = look::kBarFill;
  time_bar_->warning = look::kBarWarning;
  time_bar_->warn_at_or_below = timing::kWarningSeconds;
  feed_back_ = &hud_label(*this, "feedBack", 36);
  feed_back_->color = look::streak_text(config_.map);
  feed_back_->backing = look::kStreakPlate;
  feed_back_->alpha = 0;  // shown only while "fade" plays
  for (platform::Element* item : std::initializer_list<platform::Element*>{
           decor_.score_pill, decor_.score_caption, score_, decor_.timer_pill, count_down_,
           time_bar_, feed_back_}) {
    item->layer = kHudLayer;
  }
}

void Level::build_menu_layer() {
  const platform::Color rim = look::accent(config_.map);
  pause_button_ = &glass_button(*this, "Pause", artwork::kPauseIcon, rim);
  texts_.bind(pause_button_->text, tr_noop("Pause"));
  pause_button_->layer = kMenuLayer;
  build_power_ups();

  decor_.pause_dim = &dim(*this, "PauseDim");
  pause_panel_ = &modal_panel(*this, "pause", rim);
  pause_panel_->size = look::kPausePanelSize;
  texts_.bind(panel_label(*pause_panel_, "Title", 44, 28, 64).text, tr_noop("PAUSED"), "[center]",
              "[/center]");
  pause_score_ = &panel_label(*pause_panel_, "Score_pause", 34, 110, 56);
  resume_ = &panel_button(*pause_panel_, "Resume", {220, 64}, {130, 220}, look::kGo);
  texts_.bind(resume_->text, tr_noop("Resume"));
  // A row of their own under Resume, in the panel's part below the game-over panel's size.
  options_button_ = &panel_button(*pause_panel_, "Options", {196, 60}, {32, 316}, look::kNeutral);
  texts_.bind(options_button_->text, tr_noop("Options"));
  leave_button_ = &panel_button(*pause_panel_, "Leave", {196, 60}, {252, 316}, look::kNeutral);
  // TRANSLATORS: on the pause panel: ends the run and goes back to the menu, after a question.
  texts_.bind(leave_button_->text, tr_noop("Leave"));
  pause_button_->released.connect([this] { on_pause(); });
  resume_->released.connect([this] { on_resume(); });
  options_button_->released.connect([this] { on_options(); });
  leave_button_->released.connect([this] { on_leave(); });

  decor_.game_over_dim = &dim(*this, "GameOverDim");
  game_over_ = &modal_panel(*this, "GameOver", rim);
  // A level that keeps a record shows it under the score, and a new one under that: the
  // lines above move up to make room. The unrecorded board keeps the pause panel's lines.
  const bool recorded = config_.record_key.has_value();
  texts_.bind(panel_label(*game_over_, "Title", 44, recorded ? 18 : 28, recorded ? 60 : 64).text,
              tr_noop("GAME OVER"), "[center]", "[/center]");
  game_over_score_ =
      &panel_label(*game_over_, "Score_pause", 34, recorded ? 80 : 110, recorded ? 48 : 56);
  record_ = &panel_label(*game_over_, "Record", 24, 130, 36);
  record_->color = look::kCaption;
  new_record_ = &panel_label(*game_over_, "NewRecord", 24, 166, 36);
  // TRANSLATORS: on the game-over panel, when this run beat the difficulty's best.
  texts_.bind(new_record_->text, tr_noop("New record!"), "[center]", "[/center]");
  new_record_->color = look::kRecordGold;
  for (platform::Label* line : {record_, new_record_}) line->set_visible(false);
  retry_ = &panel_button(*game_over_, "Retry", {196, 64}, {32, 220}, look::kGo);
  texts_.bind(retry_->text, tr_noop("Retry"));
  main_menu_ = &panel_button(*game_over_, "MainMenu", {196, 64}, {252, 220}, look::kNeutral);
  texts_.bind(main_menu_->text, tr_noop("Main menu"));
  retry_->pause_mode = platform::PauseMode::Always;
  main_menu_->pause_mode = platform::PauseMode::Always;
  retry_->released.connect([this] { on_retry(); });
  main_menu_->released.connect([this] { on_main_menu(); });
}

// A column at the right edge, clear of the board and of both panels, on the menu layer
// with the other buttons, so a shake of the board never moves one of them.
void Level::build_power_ups() {
  const platform::Color rim = look::accent(config_.map);
  add_time_ = &glass_button(*this, "Add_time", artwork::kAddTimeIcon, rim);
  // TRANSLATORS: the power-ups: five seconds more, a freeze of the countdown, and a peek at
  // the cards (the game's third button). Short: they sit beside an icon in a narrow column.
  texts_.bind(add_time_->text, tr_noop("+5 s"));
  time_freeze_ = &glass_button(*this, "Time_freeze", artwork::kFreezeIcon, rim);
  texts_.bind(time_freeze_->text, tr_noop("Freeze"));
  eye_spy_ = &glass_button(*this, "Eye_spy", artwork::kEyeIcon, rim);
  texts_.bind(eye_spy_->text, tr_noop("Eye spy"));
  for (platform::Button* power_up : {add_time_, time_freeze_, eye_spy_})
    power_up->layer = kMenuLayer;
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

}  // namespace game
