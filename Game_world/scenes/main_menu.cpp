#include "Game_world/scenes/main_menu.h"

#include <array>

#include "Game_world/scripts/catalogue.h"
#include "Game_world/scripts/highscore.h"
#include "Game_world/scripts/screen_paths.h"
#include "platform/core/platform.h"
#include "platform/core/translate.h"

namespace game {
namespace {

using platform::tr;
using platform::tr_noop;
using platform::Vec2;

// Identity in the fields and the state line; translated only where shown.
// TRANSLATORS: the difficulties, shown in the menu's selector and beside the records.
constexpr std::array<const char*, 3> kModes = {tr_noop("easy"), tr_noop("medium"), tr_noop("hard")};
// TRANSLATORS: the maps: each is a world with a card set of its own.
constexpr std::array<const char*, 5> kMaps = {tr_noop("forest"), tr_noop("lava"), tr_noop("water"),
                                              tr_noop("ice"), tr_noop("air")};

std::string centred(const std::string& text) { return "[center]" + text + "[center]"; }

}  // namespace

MainMenu::MainMenu(platform::Platform& platform, Global& global, const MenuSettings& settings)
    : Screen(kMainMenuPath, platform), MenuSettings(settings), global_(global) {
  build();
  lay_out(platform.viewport());
}

void MainMenu::on_viewport_changed(Vec2 viewport) { lay_out(viewport); }

void MainMenu::start() {
  load_score();
  mode_text_->text = centred(tr("easy"));
  map_text_->text = centred(tr("forest"));
  show_map();
  high_score_easy_->text = centred(std::to_string(records.easy_highscore));
  high_score_medium_->text = centred(std::to_string(records.medium_highscore));
  high_score_hard_->text = centred(std::to_string(records.hard_highscore));
  if (global_.audio == kAudioOn) {
    show_audio(tr_noop("Audio: On"));
    audio_click = 0;
  } else if (global_.audio == kAudioOff) {
    show_audio(tr_noop("Audio: Off"));
    audio_click = 1;
  }
}

void MainMenu::load_score() {
  if (const std::optional<Records> read = load_records(platform())) records = *read;
}

// Both selectors count first, show the row the new count picks, then wrap to 0, so the
// release after the last row picks the first one again.
void MainMenu::on_mode() {
  ++click_count_1;
  mode = kModes[static_cast<std::size_t>(click_count_1 - 1)];
  mode_text_->text = centred(tr(mode.c_str()));
  if (click_count_1 >= static_cast<int>(kModes.size())) click_count_1 = 0;
}

void MainMenu::on_map() {
  ++click_count_2;
  map = kMaps[static_cast<std::size_t>(click_count_2 - 1)];
  map_text_->text = centred(tr(map.c_str()));
  show_map();
  if (click_count_2 >= static_cast<int>(kMaps.size())) click_count_2 = 0;
}

// The text after switching back on reads "on", not "On" as at the start: both are kept.
void MainMenu::on_settings() {
  ++audio_click;
  if (audio_click == 1) {
    global_.audio = kAudioOff;
    fade_->play("fade");
    show_audio(tr_noop("Audio: Off"));
  } else if (audio_click == 2) {
    global_.audio = kAudioOn;
    fade_->play("fade");
    // TRANSLATORS: the sound switched back on; the game has always written "on" small
    // here and "On" at the start. Translate both alike if your language has no such case.
    show_audio(tr_noop("Audio: on"));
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

void MainMenu::show_audio(const char* text) {
  audio_shown_ = text;
  audio_text_->text = centred(tr(text));
}

platform::Element* MainMenu::first_focus() {
  return options_->is_open() ? options_->first_control() : find("Play");
}

// Escape closes the options, as their Back does; on the menu itself it does nothing.
bool MainMenu::on_key(platform::KeyPress press) {
  if (press.key != platform::Key::Escape || press.alt || !options_->is_open()) return false;
  options_->close();
  return true;
}

// A new language shows at once behind the panel too; the choices keep their place.
void MainMenu::on_preferences_changed() {
  texts_.retranslate();
  mode_text_->text = centred(tr(mode.c_str()));
  map_text_->text = centred(tr(map.c_str()));
  if (audio_shown_ != nullptr) audio_text_->text = centred(tr(audio_shown_));
  options_->refresh();
}

// The first faces of the chosen set, so the player sees the world before playing it.
void MainMenu::show_map() {
  const std::vector<std::string> faces = map_faces(map);
  for (std::size_t i = 0; i < previews_.size(); ++i) previews_[i]->set_path(faces[i]);
}

void MainMenu::describe_screen(platform::Json& out) const {
  platform::Json menu = {{"mode", mode},
                         {"map", map},
                         {"click_count_1", click_count_1},
                         {"click_count_2", click_count_2},
                         {"audio_click", audio_click}};
  for (const RecordField& record : kRecordFields) menu[record.key] = records.*record.field;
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
