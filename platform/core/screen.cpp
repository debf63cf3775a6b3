/*
 * Supplies the screen's view offset: its camera's while one is set, otherwise a default Vec2.
 */
#include "platform/core/screen.h"

#include "platform/core/camera.h"

namespace platform {

Screen::Screen(std::string resource_path, Platform& platform)
    : Element("", platform), resource_path_(std::move(resource_path)) {}

Vec2 Screen::view_offset() const { return camera_ != nullptr ? camera_->offset : Vec2{}; }

}  // namespace platform
