/*
 * Turns the current screen into one JSON object for scripted play, and turns the names a script
 * uses back into elements and points. The state line lists elements under their paths, and the
 * lookup accepts those paths as well as shorter ones that start at a unique name. An element found
 * that way gives a point to press, worked out from its geometry in window pixels. Building the
 * line drains the event log, so two builds in a row do not report the same events.
 */
#include "platform/app/state_line.h"

#include <algorithm>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/platform.h"

namespace platform {
namespace {

// Flattens the tree, parents before children, into one object keyed by path; the starting node
// gets no entry itself. Should two elements share a path, the later one replaces the earlier.
void describe_tree(const Element& node, Json& elements) {
  for (const auto& child : node.children()) {
    Json entry = Json::object();
    child->describe(entry);
    elements[child->path()] = std::move(entry);
    describe_tree(*child, elements);
  }
}

// Searches below a match too, so a name nested inside its namesake counts as ambiguous.
void collect_named(const Element& node, std::string_view name, std::vector<const Element*>& out) {
  for (const auto& child : node.children()) {
    if (child->name() == name) out.push_back(child.get());
    collect_named(*child, name, out);
  }
}

}  // namespace

Json build_state_line(Platform& platform, const std::function<void(Json&)>& describe_program) {
  Json line = Json::object();
  const Screen* screen = platform.screens().current();
  line["screen"] = screen != nullptr ? screen->resource_path() : "";
  line["time"] = micros_to_seconds(platform.now());
  line["viewport"] = {platform.viewport().x, platform.viewport().y};
  line["paused"] = platform.screens().paused();
  // The highlight as the player sees it: nothing while its ring is not drawn.
  const Element* focus = platform.screens().focus_shown();
  line["focus"] = focus != nullptr ? Json(focus->path()) : Json(nullptr);
  line["preferences"] = {{"volume", platform.preferences().volume},
                         {"motion", motion_name(platform.motion())},
                         {"fullscreen", platform.fullscreen()},
                         {"language", platform.preferences().language}};
  // Runs before "elements" and "events" are set, so a program's members under those names would be
  // overwritten.
  if (describe_program) describe_program(line);
  Json elements = Json::object();
  if (screen != nullptr) {
    describe_tree(*screen, elements);
    screen->describe_screen(line);
    if (screen->camera() != nullptr) {
      line["camera_offset"] = {screen->camera()->offset.x, screen->camera()->offset.y};
    }
  }
  line["elements"] = std::move(elements);
  line["events"] = platform.events().take();
  return line;
}

const Element* find_script_element(const Screen& screen, std::string_view path) {
  if (path.empty()) return nullptr;
  if (const Element* exact = screen.find(path)) return exact != &screen ? exact : nullptr;
  // For "GameOver/Retry" the head is "GameOver", 8 characters, and the search below it takes the
  // text from index 9, "Retry".
  const std::string_view head = path.substr(0, path.find('/'));
  std::vector<const Element*> named;
  collect_named(screen, head, named);
  if (named.size() != 1) return nullptr;
  if (head.size() == path.size()) return named.front();
  const Element* found = named.front()->find(path.substr(head.size() + 1));
  return found != named.front() ? found : nullptr;
}

namespace {

// Written as a negation so that a NaN side counts as empty too.
bool empty(const Rect& r) { return !(r.w > 0 && r.h > 0); }

// An empty rectangle is skipped, or its position would stretch the result.
Rect united(const Rect& a, const Rect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  const double left = std::min(a.x, b.x);
  const double top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

// In window pixels; a mirroring scale covers the same rectangle.
Rect covered(const Element& element) {
  Rect rect = element.global_transform().apply(element.local_bounds());
  // A width of -40 at x 100 becomes a width of 40 at x 60.
  if (rect.w < 0) rect = {rect.x + rect.w, rect.y, -rect.w, rect.h};
  if (rect.h < 0) rect = {rect.x, rect.y + rect.h, rect.w, -rect.h};
  for (const auto& child : element.children()) rect = united(rect, covered(*child));
  return rect;
}

}  // namespace

Vec2 script_target_point(const Element& element) {
  if (const Rect hit = element.screen_rect(); !empty(hit)) return hit.centre();
  if (const Rect bounds = covered(element); !empty(bounds)) return bounds.centre();
  return element.global_transform().origin;
}

}  // namespace platform
