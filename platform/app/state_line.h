#pragma once
// The state line of scripted play: one JSON object describing the current screen.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/core/json.h"

namespace platform {

class Element;
class Platform;
class Screen;

/// Builds the state line and takes the events recorded since the previous one.
Json build_state_line(Platform& platform, const std::function<void(Json&)>& describe_program);

/// The element a script names: a path from the screen's root, or one that starts at a
/// name found only once on the screen ("Retry", "GameOver/Retry").
const Element* find_script_element(const Screen& screen, std::string_view path);

/// Where a scripted release lands: the centre of the element's hit area, else of what it
/// and its children cover, else its origin.
Vec2 script_target_point(const Element& element);

}  // namespace platform
