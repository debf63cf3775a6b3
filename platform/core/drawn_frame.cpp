#include "platform/core/drawn_frame.h"

#include <type_traits>

namespace platform {

// Every part fades on its own: where two overlap, the one below shows through a little
// sooner than in a faded picture of the whole, which a short fade never lets the eye see.
void DrawnFrame::draw(DrawList& out, const Transform& at) const {
  for (DrawCommand command : frame.commands) {
    std::visit(
        [&at](auto& part) {
          using Part = std::decay_t<decltype(part)>;
          if constexpr (std::is_same_v<Part, DrawImage>) {
            part.alpha *= at.alpha;
          } else {
            part.color = faded(part.color, at.alpha);
          }
        },
        command);
    out.commands.push_back(std::move(command));
  }
}

}  // namespace platform
