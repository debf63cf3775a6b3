#pragma once
// The element tree. Every screen is a root element owning its children; an element is
// named uniquely among its siblings and found by name or by a '/'-path. Elements are
// never destroyed during a frame: removal is queued and applied by the screen manager.
//
//   auto& label = screen.add<Label>("Score");
//   screen.find("GameOver/Retry");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/draw_list.h"
#include "platform/core/geometry.h"
#include "platform/core/json.h"
#include "platform/core/time.h"

namespace platform {

class Platform;

/// Whether an element stops with the screen pause. Inherit takes the parent's mode;
/// a root that inherits stops.
enum class PauseMode { Inherit, Stop, Always };

/// How an element takes pointer input: not at all, taking it (nothing below sees it),
/// or seeing it and letting it on to the elements below unless a handler marks it handled.
enum class InputFilter { Ignore, Stop, Pass };

struct PointerEvent {
  // Drag: the pointer moved while the press this element took is held.
  enum class Phase { Press, Release, Drag };
  Phase phase = Phase::Press;
  Vec2 pos;                   // window pixels
  bool pressed_here = false;  // on a release: this element took the matching press
  bool handled = false;
};

/// Where an element's content lands on screen.
struct Transform {
  Vec2 origin;
  Vec2 scale{1, 1};
  double alpha = 1;
  Vec2 apply(Vec2 local) const { return origin + scale * local; }
  Rect apply(Rect local) const {
    return {origin.x + scale.x * local.x, origin.y + scale.y * local.y, scale.x * local.w,
            scale.y * local.h};
  }
};

class Element {
 public:
  explicit Element(std::string name);
  /// A root: a screen or a persistent overlay, attached to the platform from the start.
  Element(std::string name, Platform& platform);
  virtual ~Element();
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  const std::string& name() const { return name_; }
  /// Names an element that has not joined a tree yet (asserts otherwise).
  void set_name(std::string name);
  Element* parent() { return parent_; }
  const Element* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
  Element& root();
  const Element& root() const;

  /// Adds a child; its name must be new among the siblings (asserts otherwise).
  Element& add_child(std::unique_ptr<Element> child);
  template <typename T, typename... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(add_child(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Element* child(std::string_view name);
  const Element* child(std::string_view name) const;
  /// A '/'-path below this element ("GameOver/Retry"); nullptr when nothing is there.
  Element* find(std::string_view path);
  const Element* find(std::string_view path) const;
  template <typename T>
  T* find_as(std::string_view path) {
    return dynamic_cast<T*>(find(path));
  }
  template <typename T>
  const T* find_as(std::string_view path) const {
    return dynamic_cast<const T*>(find(path));
  }
  /// Path from the root, '/'-joined; the root's own path is empty.
  std::string path() const;

  /// Asks the screen manager to drop this element once the running handler returns.
  void queue_remove();
  bool removal_queued() const { return removal_queued_; }

  bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  bool visible_in_tree() const;

  Vec2 position;     // relative to the parent, as the game sets it
  Vec2 scale{1, 1};  // applies to the content and the children, about `position`
  double alpha = 1;  // multiplies down the tree
  int z = 0;         // draw order, relative to the parent's
  int layer = 0;     // 0: the world (moved by the camera); N > 0: overlay N above it, N < 0: an
                     // underlay below it; neither moves with the camera; 0 inherits
  PauseMode pause_mode = PauseMode::Inherit;

  /// False while the screen pause holds this element.
  bool processing() const;
  PauseMode effective_pause_mode() const;
  int effective_layer() const;
  int effective_z() const;
  Transform global_transform() const;
  /// The hit area in window pixels (camera applied); empty for elements without one.
  Rect screen_rect() const;

  bool attached() const { return platform_ != nullptr; }
  Platform& platform();
  const Platform& platform() const;

  // --- Clock: driven by the screen manager, only while processing() ---
  /// Time until this element next fires an event of its own; kNever when none.
  virtual Micros due_in() const { return kNever; }
  /// Moves this element's clock by dt, never past due_in(). Emits nothing: firing is
  /// fire()'s, so an element started by a handler is not moved by the step that ran it.
  virtual void advance(Micros dt) { (void)dt; }
  /// Called when due_in() has reached 0: emits what fell due and schedules the next.
  virtual void fire() {}
  /// True while the element changes the picture from frame to frame.
  virtual bool moving() const { return false; }

  // --- Input ---
  virtual InputFilter input_filter() const { return InputFilter::Ignore; }
  /// The content's rectangle in the element's own space, before the transform.
  virtual Rect local_rect() const { return {}; }
  /// What the element covers in its own space, drawn or not: its box for those with a
  /// size, the hit area for those that take input.
  virtual Rect local_bounds() const { return local_rect(); }
  virtual void on_pointer(PointerEvent& event) { (void)event; }
  /// True when a release here would do something: what the hover highlight and the
  /// keyboard focus go to. A panel takes the pointer only to shield what lies below.
  virtual bool answers_pointer() const { return false; }
  /// Where the focus shows first: on a screen, at the first arrow or Enter while nothing
  /// holds it (nothing: the arrow enters from the view's edge); on a panel, when it opens
  /// while keys or a pad are in use (nothing: its first button in tree order).
  virtual Element* first_focus() { return nullptr; }
  /// The radius of the corners of what it draws, in its own units; the focus ring keeps
  /// the same rounding a little outside it.
  virtual double rounding() const { return 0; }

  // --- Drawing and description ---
  virtual void draw(DrawList& out, const Transform& at) const {
    (void)out;
    (void)at;
  }
  virtual std::string_view kind() const { return "element"; }
  /// Adds this element's members to its entry in a state line.
  virtual void describe(Json& out) const;
  /// The world's shift on screen; roots other than screens have none.
  virtual Vec2 view_offset() const { return {}; }

 protected:
  /// Runs once the element belongs to a tree attached to the platform.
  virtual void on_attached() {}

 private:
  friend class ScreenManager;
  void attach(Platform& platform);
  void remove_queued_children();

  std::string name_;
  Element* parent_ = nullptr;
  Platform* platform_ = nullptr;
  std::vector<std::unique_ptr<Element>> children_;
  bool visible_ = true;
  bool removal_queued_ = false;
};

}  // namespace platform
