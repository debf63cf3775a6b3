#include "platform/core/screen_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/core/diagnostics.h"
#include "platform/core/focus.h"
#include "platform/core/platform.h"
#include "platform/core/quoted_input.h"

namespace platform {
namespace {

// Persistent overlays draw above every layer a screen can use.
constexpr int kPersistentLayerBase = 1000;
// A frame whose handlers keep re-arming zero-length waits must still end.
constexpr int kMaxSubstepsPerFrame = 10'000;
// A screen whose start asks for another switch, and so on: a chain this long is a bug.
constexpr int kMaxChainedSwitches = 16;

void collect_tree(Element& node, std::vector<Element*>& out) {
  out.push_back(&node);
  for (const auto& child : node.children()) collect_tree(*child, out);
}

struct DrawKey {
  int layer;
  int z;
  std::size_t order;
  Element* element;
};

bool inside_removed(const Element* element) {
  for (const Element* node = element; node != nullptr; node = node->parent()) {
    if (node->removal_queued()) return true;
  }
  return false;
}

bool is_focusable(const Element& element) {
  const Rect rect = element.screen_rect();
  return element.answers_pointer() && element.input_filter() != InputFilter::Ignore &&
         element.visible_in_tree() && element.processing() && rect.w > 0 && rect.h > 0;
}

bool inside(const Element* element, const Element* panel) {
  if (panel == nullptr) return true;
  for (const Element* node = element; node != nullptr; node = node->parent()) {
    if (node == panel) return true;
  }
  return false;
}

// The first element of the subtree, in tree order, that can take the focus.
Element* first_focusable(Element& node) {
  if (is_focusable(node)) return &node;
  for (const auto& child : node.children()) {
    if (Element* found = first_focusable(*child)) return found;
  }
  return nullptr;
}

// A panel: it takes the pointer without answering it, shielding what lies below.
bool is_open_panel(const Element& element) {
  return element.input_filter() == InputFilter::Stop && !element.answers_pointer() &&
         element.visible_in_tree() && element.processing();
}

}  // namespace

void ScreenManager::register_screen(std::string path, Factory factory) {
  factories_[std::move(path)] = std::move(factory);
}

bool ScreenManager::has_screen(const std::string& path) const { return factories_.contains(path); }

std::vector<std::string> ScreenManager::screen_paths() const {
  std::vector<std::string> paths;
  for (const auto& entry : factories_) paths.push_back(entry.first);
  return paths;
}

void ScreenManager::switch_to(std::string path) { pending_ = std::move(path); }

void ScreenManager::reload() {
  if (current_) pending_ = current_->resource_path();
}

bool ScreenManager::enter(const char* entry) {
  if (!busy_) {
    busy_ = true;
    return true;
  }
  platform::warn(platform::formatted("ScreenManager::%s called from a handler; ignored", entry));
  assert(false &&
         "a handler called a ScreenManager entry point: request switch_to() or reload() instead");
  return false;
}

bool ScreenManager::open(std::string path) {
  if (!enter("open")) return false;
  switch_to(std::move(path));
  const bool changed = apply_pending();
  leave();
  return changed;
}

bool ScreenManager::apply_pending() {
  bool changed = false;
  for (int chain = 0; pending_ && chain < kMaxChainedSwitches; ++chain) {
    const std::string path = std::move(*pending_);
    pending_.reset();
    const auto factory = factories_.find(path);
    if (factory == factories_.end()) {
      platform::warn(platform::formatted("no screen at %s; staying on the current screen",
                                         quoted_input(path).c_str()));
      continue;
    }
    pressed_.clear();
    focused_ = nullptr;
    focus_panels_.clear();
    current_.reset();  // the old screen and all it owns go before the new one is made
    platform_.backend().screen_closed();
    current_ = factory->second(platform_);
    platform_.events().add("screen " + path);
    changed = true;
    current_->start();
    if (keys_in_use_) show_first_focus();
  }
  if (removals_pending_) sweep_removed();
  return changed;
}

void ScreenManager::sweep_removed() {
  removals_pending_ = false;
  std::erase_if(pressed_, inside_removed);
  if (inside_removed(focused_)) focused_ = nullptr;
  std::erase_if(focus_panels_, [](const FocusedPanel& held) { return inside_removed(held.panel); });
  for (FocusedPanel& held : focus_panels_) {
    if (inside_removed(held.outside)) held.outside = nullptr;
  }
  if (current_) current_->remove_queued_children();
  std::erase_if(overlays_, [](const std::unique_ptr<Element>& o) { return o->removal_queued(); });
  for (const auto& overlay : overlays_) overlay->remove_queued_children();
}

Element& ScreenManager::add_persistent_overlay(std::unique_ptr<Element> overlay) {
  Element& added = *overlay;
  overlays_.push_back(std::move(overlay));
  added.attach(platform_);
  return added;
}

void ScreenManager::collect(std::vector<Element*>& out) const {
  out.clear();
  if (current_) collect_tree(*current_, out);
  for (const auto& overlay : overlays_) collect_tree(*overlay, out);
}

// One frame of time, cut at every due time so that timeouts, animation ends and tween
// ends fire in the order they fall due, however long the frame. Each cut first moves
// every clock, then fires what is due: a timer started by a handler starts at the cut.
void ScreenManager::run_clock(Micros dt) {
  Micros left = dt;
  for (int substep = 0; substep < kMaxSubstepsPerFrame; ++substep) {
    collect(scratch_);
    Micros step = left;
    for (const Element* element : scratch_) {
      if (element->processing()) step = std::min(step, element->due_in());
    }
    step = std::max<Micros>(step, 0);
    const std::vector<Element*> elements = scratch_;
    for (Element* element : elements) {
      if (element->processing()) element->advance(step);
    }
    for (Element* element : elements) {
      if (element->removal_queued() || !element->processing() || element->due_in() != 0) continue;
      element->fire();
      if (has_pending()) break;  // the old screen handles nothing after the request
    }
    left -= step;
    if (has_pending() || removals_pending_) apply_pending();
    if (left <= 0 && next_due() != 0) return;
  }
  platform::warn("a frame kept firing zero-length waits; cut short");
}

bool ScreenManager::advance(Micros dt) {
  if (!enter("advance")) return false;
  apply_pending();  // asked for between frames, by a script or the program
  run_clock(dt);
  if (current_ && current_->processing()) {
    current_->frame(dt);
    apply_pending();
  }
  leave();
  return true;
}

Micros ScreenManager::next_due() const {
  collect(scratch_);
  Micros due = kNever;
  for (const Element* element : scratch_) {
    if (element->processing()) due = std::min(due, element->due_in());
  }
  return due;
}

bool ScreenManager::moving() const {
  collect(scratch_);
  return std::any_of(scratch_.begin(), scratch_.end(), [](const Element* element) {
    return element->processing() && element->moving();
  });
}

namespace {

std::vector<DrawKey> draw_order(Element* screen,
                                const std::vector<std::unique_ptr<Element>>& overlays) {
  std::vector<Element*> nodes;
  if (screen != nullptr) collect_tree(*screen, nodes);
  const std::size_t screen_count = nodes.size();
  for (const auto& overlay : overlays) collect_tree(*overlay, nodes);
  std::vector<DrawKey> keys;
  keys.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Element* node = nodes[i];
    if (!node->visible_in_tree()) continue;
    const int base = i < screen_count ? 0 : kPersistentLayerBase;
    keys.push_back({base + node->effective_layer(), node->effective_z(), i, node});
  }
  std::stable_sort(keys.begin(), keys.end(), [](const DrawKey& a, const DrawKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.z != b.z) return a.z < b.z;
    return a.order < b.order;
  });
  return keys;
}

// The topmost element under `pos` that would answer it; one that takes the pointer
// without answering (a panel) hides everything below.
const Element* hover_target(const std::vector<DrawKey>& keys, Vec2 pos) {
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const Element* element = key->element;
    if (element->input_filter() == InputFilter::Ignore || !element->processing()) continue;
    if (!element->screen_rect().contains(pos)) continue;
    if (element->answers_pointer()) return element;
    if (element->input_filter() == InputFilter::Stop) return nullptr;
  }
  return nullptr;
}

}  // namespace

void ScreenManager::draw(DrawList& out) const {
  out.commands.clear();
  const std::vector<DrawKey> keys = draw_order(current_.get(), overlays_);
  hovered_ = pointer_at_ ? hover_target(keys, *pointer_at_) : nullptr;
  for (const DrawKey& key : keys) key.element->draw(out, key.element->global_transform());
  if (const Element* ring = focus_shown()) {
    const Vec2 scale = ring->global_transform().scale;
    // A card squeezed in its flip keeps a ring of the view's width round what is left of it.
    draw_focus_ring(out, ring->screen_rect(), std::max(std::abs(scale.x), std::abs(scale.y)),
                    ring->rounding());
  }
}

std::vector<Element*> ScreenManager::input_targets(Vec2 pos) const {
  std::vector<Element*> targets;
  const std::vector<DrawKey> keys = draw_order(current_.get(), overlays_);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    Element* element = key->element;
    if (element->input_filter() == InputFilter::Ignore || !element->processing()) continue;
    if (element->screen_rect().contains(pos)) targets.push_back(element);
  }
  return targets;
}

void ScreenManager::viewport_changed() {
  if (!enter("viewport_changed")) return;
  if (current_) current_->on_viewport_changed(platform_.viewport());
  apply_pending();
  leave();
}

void ScreenManager::pointer(PointerEvent::Phase phase, Vec2 pos) {
  if (!enter("pointer")) return;
  // A player back on the mouse or the touch screen sees no ring on the next screen.
  if (phase == PointerEvent::Phase::Press) keys_in_use_ = false;
  dispatch_pointer(phase, pos);
  leave();
}

void ScreenManager::dispatch_pointer(PointerEvent::Phase phase, Vec2 pos) {
  PointerEvent event{phase, pos};
  dispatching_ = &event;
  for (Element* target : input_targets(pos)) {
    if (phase == PointerEvent::Phase::Press) pressed_.push_back(target);
    event.pressed_here = phase == PointerEvent::Phase::Release &&
                         std::find(pressed_.begin(), pressed_.end(), target) != pressed_.end();
    target->on_pointer(event);
    if (event.handled || target->input_filter() == InputFilter::Stop || has_pending()) break;
  }
  dispatching_ = nullptr;
  if (phase == PointerEvent::Phase::Release) pressed_.clear();
  apply_pending();
}

void ScreenManager::pointer_moved(std::optional<Vec2> pos) {
  pointer_at_ = pos;
  if (!pos || pressed_.empty() || !enter("pointer_moved")) return;
  PointerEvent event{PointerEvent::Phase::Drag, *pos};
  dispatching_ = &event;
  for (Element* target : std::vector<Element*>(pressed_)) target->on_pointer(event);
  dispatching_ = nullptr;
  apply_pending();
  busy_ = false;
}

void ScreenManager::mark_input_handled() {
  if (dispatching_ != nullptr) dispatching_->handled = true;
}

Element* ScreenManager::open_panel() const {
  collect(scratch_);
  Element* top = nullptr;
  std::pair<int, int> top_order{0, 0};
  for (Element* element : scratch_) {
    if (!is_open_panel(*element) || first_focusable(*element) == nullptr) continue;
    // Later in tree order draws above at the same layer and depth, as draw_order sorts.
    const int base = &element->root() == current_.get() ? 0 : kPersistentLayerBase;
    const std::pair<int, int> order{base + element->effective_layer(), element->effective_z()};
    if (top == nullptr || order >= top_order) {
      top = element;
      top_order = order;
    }
  }
  return top;
}

std::vector<Element*> ScreenManager::focusable(const Element* panel) const {
  collect(scratch_);
  std::vector<Element*> found;
  for (Element* element : scratch_) {
    if (is_focusable(*element) && inside(element, panel)) found.push_back(element);
  }
  return found;
}

const Element* ScreenManager::focus_shown() const {
  if (focused_ == nullptr || !is_focusable(*focused_)) return nullptr;
  return inside(focused_, open_panel()) ? focused_ : nullptr;
}

void ScreenManager::move_focus(Key arrow, const Element* panel) {
  std::vector<Element*> candidates = focusable(panel);
  std::erase(candidates, focused_);
  // A focused card that has left play still marks where the player was.
  const Vec2 entry = focus_entry_point(platform_.viewport(), arrow);
  const Rect from = focused_ != nullptr ? focused_->screen_rect() : Rect{entry.x, entry.y, 0, 0};
  if (Element* next = nearest_in_direction(candidates, from, arrow)) focused_ = next;
}

bool ScreenManager::show_first_focus() {
  Element* panel = open_panel();
  Element* first = current_ ? current_->first_focus() : nullptr;
  if (panel != nullptr) {
    first = panel->first_focus();
    if (first == nullptr || !is_focusable(*first)) first = first_focusable(*panel);
  }
  if (first == nullptr || !is_focusable(*first)) return false;
  const bool known = !focus_panels_.empty() && focus_panels_.back().panel == panel;
  if (panel != nullptr && !known) {
    focus_panels_.push_back({panel, inside(focused_, panel) ? nullptr : focused_});
  }
  focused_ = first;
  return true;
}

void ScreenManager::follow_panels() {
  Element* panel = open_panel();
  // Panels closed since: the focus goes back to where it stood before the last of them.
  bool closed = false;
  Element* back = nullptr;
  while (!focus_panels_.empty() && focus_panels_.back().panel != panel &&
         !is_open_panel(*focus_panels_.back().panel)) {
    back = focus_panels_.back().outside;
    focus_panels_.pop_back();
    closed = true;
  }
  const Element* top = focus_panels_.empty() ? nullptr : focus_panels_.back().panel;
  if (panel == top && !closed) return;
  if (panel == top && back != nullptr && is_focusable(*back) && inside(back, panel)) {
    focused_ = back;
    return;
  }
  show_first_focus();
}

void ScreenManager::follow_hidden() {
  if (focused_ == nullptr || focused_->visible_in_tree()) return;
  Element* panel = open_panel();
  if (!inside(focused_, panel)) return;
  // Where the element stood, so the ring stays with the player's place on the screen.
  const Vec2 from = focused_->screen_rect().centre();
  Element* nearest = nullptr;
  double nearest_distance = 0;
  for (Element* candidate : focusable(panel)) {
    const Vec2 at = candidate->screen_rect().centre();
    const double distance = std::hypot(at.x - from.x, at.y - from.y);
    if (nearest == nullptr || distance < nearest_distance) {
      nearest = candidate;
      nearest_distance = distance;
    }
  }
  if (nearest != nullptr) focused_ = nearest;
}

void ScreenManager::leave() {
  if (keys_in_use_ && current_) {
    follow_panels();
    follow_hidden();
  }
  busy_ = false;
}

void ScreenManager::key(KeyPress press) {
  if (!enter("key")) return;
  const bool taken = current_ && current_->on_key(press);
  apply_pending();
  const bool steers = is_arrow(press.key) || press.key == Key::Return || press.key == Key::Space;
  if ((steers || press.key == Key::Escape) && !press.alt) keys_in_use_ = true;
  Element* panel = open_panel();
  // Without a ring on screen a press would move or press something the player cannot see;
  // a focus stranded where a card left play still marks the way for an arrow, but not for
  // Enter, and one left outside an open panel marks nothing.
  const bool unseen = focused_ == nullptr || !inside(focused_, panel) ||
                      (!is_arrow(press.key) && !is_focusable(*focused_));
  // Nothing more when the screen kept it, or for a key with Alt, which moves or presses
  // nothing; and the first press only shows where the player stands.
  const bool done = taken || press.alt || (steers && unseen && show_first_focus());
  if (!done && is_arrow(press.key)) {
    move_focus(press.key, panel);
  } else if (!done && (press.key == Key::Return || press.key == Key::Space) &&
             focused_ != nullptr && is_focusable(*focused_)) {
    const Vec2 centre = focused_->screen_rect().centre();
    dispatch_pointer(PointerEvent::Phase::Press, centre);
    dispatch_pointer(PointerEvent::Phase::Release, centre);
  }
  leave();
}

void ScreenManager::focus_lost() {
  if (!enter("focus_lost")) return;
  if (current_) current_->on_focus_lost();
  apply_pending();
  leave();
}

}  // namespace platform
