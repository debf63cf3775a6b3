/*
 * Builds and walks a tree in which each element owns its children and points back to its parent
 * and platform without owning them. Pause mode, layer, z and transform are worked out by climbing
 * the parents at every call, so a change to an ancestor shows at once. The platform pointer
 * travels the other way, down through add_child and attach. Removal is a mark first and a sweep
 * later, so an element may queue its own.
 */
#include "platform/core/element.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/core/platform.h"

namespace platform {

Element::Element(std::string name) : name_(std::move(name)) {}

Element::Element(std::string name, Platform& platform)
    : name_(std::move(name)), platform_(&platform) {}

Element::~Element() = default;

void Element::set_name(std::string name) {
  assert(parent_ == nullptr && platform_ == nullptr && "rename an element before it joins a tree");
  name_ = std::move(name);
}

Element& Element::root() {
  Element* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return *node;
}

const Element& Element::root() const {
  const Element* node = this;
  while (node->parent_ != nullptr) node = node->parent_;
  return *node;
}

Element& Element::add_child(std::unique_ptr<Element> child) {
  assert(child && "add_child needs an element");
  assert(child->parent_ == nullptr && "an element belongs to one parent");
  assert(this->child(child->name()) == nullptr && "child names must be unique among siblings");
  child->parent_ = this;
  // Taken before the move empties child; growing children_ moves only the pointers, so the
  // reference stays good.
  Element& added = *child;
  children_.push_back(std::move(child));
  // Under a parent that is not attached yet, the new subtree waits until that parent's own attach
  // reaches it.
  if (platform_ != nullptr) added.attach(*platform_);
  return added;
}

void Element::attach(Platform& platform) {
  platform_ = &platform;
  on_attached();
  for (const auto& child : children_) child->attach(platform);
}

const Element* Element::child(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

// The non-const lookups reach through the const ones: this element is not const, so
// neither is anything below it.
Element* Element::child(std::string_view name) {
  return const_cast<Element*>(std::as_const(*this).child(name));
}

Element* Element::find(std::string_view path) {
  return const_cast<Element*>(std::as_const(*this).find(path));
}

const Element* Element::find(std::string_view path) const {
  const Element* node = this;
  // For "GameOver/Retry" the first pass steps to GameOver and leaves Retry; the second finds no
  // slash and empties the path. A missing name ends the loop with null.
  while (node != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // An empty part, as from a leading or doubled slash, stays on the same element.
    node = head.empty() ? node : node->child(head);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return node;
}

std::string Element::path() const {
  if (parent_ == nullptr) return {};
  const std::string above = parent_->path();
  return above.empty() ? name_ : above + "/" + name_;
}

void Element::queue_remove() {
  removal_queued_ = true;
  if (platform_ != nullptr) platform_->screens().removals_pending_ = true;
}

void Element::remove_queued_children() {
  // Erasing first destroys each marked child with its subtree, so the walk below visits only those
  // that stay.
  std::erase_if(children_,
                [](const std::unique_ptr<Element>& child) { return child->removal_queued_; });
  for (const auto& child : children_) child->remove_queued_children();
}

bool Element::visible_in_tree() const {
  for (const Element* node = this; node != nullptr; node = node->parent_) {
    if (!node->visible_) return false;
  }
  return true;
}

PauseMode Element::effective_pause_mode() const {
  for (const Element* node = this; node != nullptr; node = node->parent_) {
    // The nearest mode set wins, so an Always child keeps running under a Stop parent.
    if (node->pause_mode != PauseMode::Inherit) return node->pause_mode;
  }
  return PauseMode::Stop;
}

bool Element::processing() const {
  const bool paused = platform_ != nullptr && platform_->screens().paused();
  return !paused || effective_pause_mode() == PauseMode::Always;
}

int Element::effective_layer() const {
  for (const Element* node = this; node != nullptr; node = node->parent_) {
    if (node->layer != 0) return node->layer;
  }
  return 0;
}

int Element::effective_z() const {
  int sum = 0;
  for (const Element* node = this; node != nullptr; node = node->parent_) sum += node->z;
  return sum;
}

Transform Element::global_transform() const {
  Transform at;
  if (parent_ != nullptr) {
    at = parent_->global_transform();
  } else if (effective_layer() == 0) {
    // The offset is in the root's own units, so a screen drawn larger shakes as much.
    at.origin = Vec2{} - scale * view_offset();
  }
  // An overlay's subtree ignores the camera: rebase it at the first overlay element.
  if (layer != 0 && (parent_ == nullptr || parent_->effective_layer() == 0)) {
    // The parent's origin already carries the camera shift, so it is added back once: with root
    // scale 2 and offset 10 the world sits at -20, and this returns the 20. Deeper overlay
    // elements have a parent on a nonzero layer and skip it.
    at.origin = at.origin + root().scale * root().view_offset();
  }
  // Position is in the parent's units, so this must come before this element's own scale is
  // multiplied in.
  at.origin = at.apply(position);
  at.scale = at.scale * scale;
  at.alpha *= alpha;
  return at;
}

Rect Element::screen_rect() const {
  Rect rect = global_transform().apply(local_rect());
  // A negative scale mirrors the content; the hit area is the same rectangle.
  if (rect.w < 0) rect = {rect.x + rect.w, rect.y, -rect.w, rect.h};
  // Height -40 at y 100 becomes height 40 at y 60.
  if (rect.h < 0) rect = {rect.x, rect.y + rect.h, rect.w, -rect.h};
  return rect;
}

Platform& Element::platform() {
  assert(platform_ != nullptr && "element is not attached to a screen yet");
  return *platform_;
}

const Platform& Element::platform() const {
  assert(platform_ != nullptr && "element is not attached to a screen yet");
  return *platform_;
}

void Element::describe(Json& out) const {
  out["kind"] = kind();
  out["visible"] = visible_;
  out["position"] = {position.x, position.y};
  out["z"] = z;
  if (input_filter() != InputFilter::Ignore) {
    const Rect rect = screen_rect();
    out["rect"] = {rect.x, rect.y, rect.w, rect.h};
  }
}

}  // namespace platform
