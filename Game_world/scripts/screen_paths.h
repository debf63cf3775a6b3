#pragma once
// The resource paths of the screens that other screens name: the one place they are
// spelt, so a screen can open another without knowing its class.

namespace game {

inline constexpr const char* kMainMenuPath = "Game_world/scenes/MainMenu";
/// The unrecorded board, a level screen like the others that no menu setting names.
inline constexpr const char* kMainBoardPath = "Game_world/scripts/main";

}  // namespace game
