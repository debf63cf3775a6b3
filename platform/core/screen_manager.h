#pragma once
// The registry of screens, the current screen, the screen pause and the persistent
// overlays. Switches, reloads and removals asked for by a handler take effect after it
// returns, before the next event: the manager applies them between events, and nothing
// else may. Its entry points, open(), advance() and each way input comes in (pointer(),
// key(), focus_lost(), viewport_changed()), walk raw pointers into the current tree while
// handlers run, so a handler that calls one of them is refused: an assert in a debug
// build, one line on stderr and no effect in a release build.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/screen.h"

namespace platform {

class ScreenManager {
 public:
  using Factory = std::function<std::unique_ptr<Screen>(Platform&)>;

  explicit ScreenManager(Platform& platform) : platform_(platform) {}

  void register_screen(std::string path, Factory factory);
  bool has_screen(const std::string& path) const;
  std::vector<std::string> screen_paths() const;

  Screen* current() { return current_.get(); }
  const Screen* current() const { return current_.get(); }
  /// Requests a switch; a path with no screen is reported on stderr when applied and
  /// the current screen stays.
  void switch_to(std::string path);
  void reload();
  bool has_pending() const { return pending_.has_value(); }
  /// Makes the screen at `path` current at once (the program's first screen); false when
  /// no screen is there or when called from inside a handler.
  bool open(std::string path);

  /// The screen pause; a switch or a reload keeps it.
  bool paused() const { return paused_; }
  void set_paused(bool paused) { paused_ = paused; }

  /// An overlay that stays across switches, drawn above every screen.
  Element& add_persistent_overlay(std::unique_ptr<Element> overlay);
  template <typename T, typename... Args>
  T& add_overlay(Args&&... args) {
    return static_cast<T&>(
        add_persistent_overlay(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  const std::vector<std::unique_ptr<Element>>& overlays() const { return overlays_; }

  /// The backend's visible rectangle has changed: the current screen lays out anew. Refused,
  /// like the other entry points, from inside a handler.
  void viewport_changed();
  /// Offers a pointer press or release to the elements under it, topmost first.
  void pointer(PointerEvent::Phase phase, Vec2 pos);
  /// Inside an input handler: the event reaches no further element.
  void mark_input_handled();

  /// A key press. The screen's on_key sees it first; then the arrows move the focus, and
  /// Enter or Space press and release the pointer at the focused element's centre. While
  /// the focus is not shown, the first of them only shows it, on the first element of the
  /// open panel, else on the screen's first_focus(). Like pointer(), refused inside a handler.
  ///
  /// A panel that takes the pointer and holds something that answers it (a pause panel, a
  /// game over, a settings panel) is a place of its own for the focus: while it is open
  /// the arrows keep inside it, and while keys or a pad are in use the focus goes to its
  /// first element the moment it opens, and back where it stood when it closes.
  void key(KeyPress press);
  /// The window lost the keyboard focus or was minimised, or the gamepad in use went.
  void focus_lost();
  /// Where the pointer hovers, or nothing once it has left the window. The elements that
  /// took a press still held hear it as a drag. Like pointer(), refused inside a handler.
  void pointer_moved(std::optional<Vec2> pos);
  /// What the pointer hovers and would answer there, as of the last draw.
  const Element* hovered() const { return hovered_; }
  /// The element the arrows last moved to; it may since have become unfocusable.
  const Element* focused() const { return focused_; }
  /// The focused element while its ring shows: it would answer a press, and no open panel
  /// lies outside it. Nothing otherwise.
  const Element* focus_shown() const;

  /// One frame of time: a switch requested between frames, then timers, animations and
  /// tweens in due order, then the per-frame step. False when refused inside a handler.
  bool advance(Micros dt);
  /// Time until the next element fires; kNever when nothing is due.
  Micros next_due() const;
  /// True while something changes the picture every frame.
  bool moving() const;
  void draw(DrawList& out) const;

  /// Every element of the trees in pre-order: the current screen, then the overlays.
  void collect(std::vector<Element*>& out) const;

 private:
  /// Applies a requested switch or reload and queued removals; true if the screen changed.
  bool apply_pending();
  /// Marks the manager busy for one entry point; false (after reporting) when it already is.
  bool enter(const char* entry);
  void run_clock(Micros dt);
  void sweep_removed();
  std::vector<Element*> input_targets(Vec2 pos) const;
  void dispatch_pointer(PointerEvent::Phase phase, Vec2 pos);
  /// The topmost open panel that holds something focusable; nullptr: none is open.
  Element* open_panel() const;
  /// What can take the focus inside `panel`, or anywhere when it is nullptr.
  std::vector<Element*> focusable(const Element* panel) const;
  void move_focus(Key arrow, const Element* panel);
  /// Puts the focus on the open panel's first_focus() or first focusable element, else on
  /// the screen's first_focus(); false when that cannot take it.
  bool show_first_focus();
  /// While keys or a pad are in use, moves the focus into a panel that has opened since, or
  /// back out of one that has closed.
  void follow_panels();
  /// While keys or a pad are in use, moves the focus off an element that has gone out of
  /// view (a card taken off, a power-up used) to the nearest that can take it.
  void follow_hidden();
  /// Ends an entry point: the focus follows what its handlers opened or closed.
  void leave();

  Platform& platform_;
  std::map<std::string, Factory> factories_;
  std::unique_ptr<Screen> current_;
  std::vector<std::unique_ptr<Element>> overlays_;
  std::optional<std::string> pending_;  // the path to load; a reload names the current one
  bool paused_ = false;
  bool removals_pending_ = false;
  bool busy_ = false;  // an entry point is on the stack: its handlers may be running
  PointerEvent* dispatching_ = nullptr;
  std::vector<Element*> pressed_;
  Element* focused_ = nullptr;
  bool keys_in_use_ = false;  // the player steers by keys or pad: a new screen shows the focus
  // Each open panel the focus went into, above the one it was opened from, with where the
  // focus stood before it: closing one gives the focus back to what opened it.
  struct FocusedPanel {
    Element* panel = nullptr;
    Element* outside = nullptr;
  };
  std::vector<FocusedPanel> focus_panels_;
  std::optional<Vec2> pointer_at_;
  mutable const Element* hovered_ = nullptr;  // found while drawing, for the buttons to read
  mutable std::vector<Element*> scratch_;

  friend class Element;
};

}  // namespace platform
