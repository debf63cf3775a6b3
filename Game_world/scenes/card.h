#pragma once
// One card of a board, as the card resource Game_world/scenes/Card makes it:
//
//   card            the card itself; its position is the card's centre
//   ├ Button        the back, 136×204, the card's only input
//   ├ Obverse       the face image, hidden until turned over
//   ├ MissTint      a red veil over the face, shown only while "miss" plays
//   ├ Animator      "turn_over", "turn_back", "delete", "miss"
//   └ FlipSound     heard on every turn over while audio is on
//
// The card knows nothing of pairs, time or its level. When a "turn_over" runs to its end
// it emits turned_over; the level that dealt it listens, and locks, turns back and takes
// off cards.
#include <memory>
#include <string>

#include "platform/core/animator.h"
#include "platform/core/button.h"
#include "platform/core/element.h"
#include "platform/core/image.h"
#include "platform/core/signal.h"
#include "platform/core/sound_player.h"

namespace game {

struct Global;

inline constexpr const char* kCardResource = "Game_world/scenes/Card";
inline constexpr double kCardWidthPx = 136;
inline constexpr double kCardHeightPx = 204;
/// The radius the back is painted with; the face is cut to it, so no corner shows past it.
inline constexpr double kCardCornerPx = 10;
inline constexpr const char* kTurnOver = "turn_over";
inline constexpr const char* kTurnBack = "turn_back";
inline constexpr const char* kDelete = "delete";
/// A short red flush over the face: the sign of a wrong pair, played by the level.
inline constexpr const char* kMiss = "miss";

class Card : public platform::Element {
 public:
  Card(std::string name, const Global& global);

  /// Emitted once each time a "turn_over" runs to its end.
  platform::Signal<Card&> turned_over{"turned_over"};

  /// Whether a release turns the card over; only the level changes it.
  bool can_control = true;
  /// The card's place in the deal's grid order, kept after it leaves play.
  int index = -1;

  void set_face(std::string path) { obverse_->set_path(std::move(path)); }
  const std::string& face() const { return obverse_->path(); }
  /// True once a "turn_over" has finished, false once a "turn_back" has; "delete" keeps it.
  bool face_up() const { return face_up_; }

  platform::Animator& animator() { return *animator_; }
  const platform::Animator& animator() const { return *animator_; }
  platform::Button& button() { return *button_; }
  const platform::Button& button() const { return *button_; }

  std::string_view kind() const override { return "card"; }

 private:
  void on_released();
  void on_animation_finished(const std::string& name);

  const Global& global_;
  platform::Button* button_ = nullptr;
  platform::Image* obverse_ = nullptr;
  platform::Animator* animator_ = nullptr;
  platform::SoundPlayer* flip_sound_ = nullptr;
  bool face_up_ = false;
};

/// A new face-down card from the card resource; every level makes its cards here.
std::unique_ptr<Card> make_card(std::string name, const Global& global);

}  // namespace game
