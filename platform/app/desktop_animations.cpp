#include "platform/app/desktop_animations.h"

namespace platform {

// Not asked yet: every desktop reads as unknown, so the game starts in full motion.
std::optional<bool> desktop_animations_enabled() { return std::nullopt; }

}  // namespace platform
