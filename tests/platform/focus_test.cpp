// The keyboard beside the pointer: key names, the focus the arrows move, Enter and Space
// releasing through the pointer's own path, and the hover highlight.
#include "platform/core/focus.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/button.h"
#include "platform/core/panel.h"
#include "support/platform_harness.h"

namespace {

using namespace platform;
using test_support::PlatformHarness;

// A screen that records what reaches it and may take some keys for itself.
class KeyScreen : public Screen {
 public:
  explicit KeyScreen(Platform& platform) : Screen("keys", platform) {}
  // The key is recorded before taken decides, so keys also lists those the screen keeps for
  // itself.
  bool on_key(KeyPress press) override {
    keys.push_back(key_name(press));
    return taken(press);
  }
  void on_focus_lost() override { ++focus_losses; }

  std::function<bool(KeyPress)> taken = [](KeyPress) { return false; };
  std::vector<std::string> keys;
  int focus_losses = 0;
};

// Two rows of three, 200 px apart, and a lone button up in the right corner:
//
//                          Corner
//   A1   A2   A3
//   B1   B2   B3
struct Board {
  PlatformHarness h;
  KeyScreen* screen = nullptr;
  std::map<std::string, Button*> buttons;
  std::map<std::string, int> releases;

  Board() {
    // The factory gives the screen away and leaves a plain pointer to it in screen. It makes a
    // bare screen: the buttons are added after open() returns, so a later run of the factory would
    // bring none.
    h.open("keys", [this](Platform& p) {
      auto made = std::make_unique<KeyScreen>(p);
      screen = made.get();
      return made;
    });
    // Corner goes in first, then A1, B1, A2, B2, A3, B3. The hover test picks draw commands by
    // index and rests on this order.
    add("Corner", {1100, 20});
    for (int col = 0; col < 3; ++col) {
      // Column 1 gives x = 300 + 200 * 1 = 500, so A2 spans 500 to 620 across and 250 to 330 down.
      // The pointer positions and covers in the tests below are chosen to fit these numbers.
      add("A" + std::to_string(col + 1), {300.0 + 200 * col, 250});
      add("B" + std::to_string(col + 1), {300.0 + 200 * col, 450});
    }
  }
  void add(const std::string& name, Vec2 at) {
    auto& button = screen->add<Button>(name, Vec2{120, 80});
    button.position = at;
    button.released.connect([this, name] { ++releases[name]; });
    buttons[name] = &button;
  }
  void keys(const std::vector<std::string>& names) {
    for (const std::string& name : names) h.screens().key(*parse_key_name(name));
  }
  std::string focused() {
    const Element* focused = h.screens().focused();
    return focused != nullptr ? focused->name() : "";
  }
  DrawList drawn() {
    DrawList out;
    h.screens().draw(out);
    return out;
  }
};

TEST(KeyNames, AreTheScriptsNamesExactly) {
  for (const char* name : {"Escape", "F11", "Left", "Right", "Up", "Down", "Return", "space",
                           "alt+Return", "alt+Left"}) {
    const auto press = parse_key_name(name);
    ASSERT_TRUE(press) << name;
    EXPECT_EQ(key_name(*press), name);
  }
  for (const char* name :
       {"", "escape", "Space", "Enter", "alt+", "ctrl+Return", "alt+alt+Up", "Return ", "F1"}) {
    EXPECT_FALSE(parse_key_name(name)) << name;
  }
  EXPECT_TRUE(toggles_fullscreen(*parse_key_name("F11")));
  EXPECT_TRUE(toggles_fullscreen(*parse_key_name("alt+Return")));
  EXPECT_FALSE(toggles_fullscreen(*parse_key_name("Return")));
}

// The centres lie at x 360, 560 and 760, with y 290 for the A row and 490 for the B row; Corner's
// is (1160, 60). Right from A3 can therefore reach Corner, 400 px on though 230 px higher.
TEST(Focus, ArrowsMoveToTheNearestThatWayByCentres) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string focused;
  };
  // With nothing focused, Left enters at A3 and Down at A2 even though Corner lies farther right
  // and higher, so an entry is not simply the outermost button.
  const std::vector<Case> cases = {
      {"right enters at the left edge", {"Right"}, "A1"},
      {"left enters at the right edge", {"Left"}, "A3"},
      {"down enters at the top, nearest the middle", {"Down"}, "A2"},
      {"up enters at the bottom", {"Up"}, "B2"},
      {"along a row", {"Right", "Right", "Right"}, "A3"},
      {"past the row's end to the corner beyond", {"Right", "Right", "Right", "Right"}, "Corner"},
      {"stays when nothing lies that way", {"Left", "Up", "Right", "Up"}, "Corner"},
      {"down a column", {"Right", "Down"}, "B1"},
      {"back up", {"Right", "Down", "Up"}, "A1"},
      {"up from the top row reaches the far corner", {"Left", "Up"}, "Corner"},
      {"down from the corner comes back to the board", {"Left", "Up", "Down"}, "A3"},
      {"alt+arrow leaves the focus alone", {"Right", "alt+Right"}, "A1"},
  };
  for (const Case& c : cases) {
    Board board;
    board.keys(c.keys);
    EXPECT_EQ(board.focused(), c.focused) << c.what;
  }
}

TEST(Focus, SkipsWhatWouldNotAnswer) {
  Board board;
  board.buttons["A2"]->disabled = true;
  board.buttons["B1"]->set_visible(false);
  auto& shield = board.screen->add<Panel>("Shield", Vec2{2000, 2000}, Color{});
  shield.z = -1;  // a panel takes the pointer but answers nothing: never focused
  board.keys({"Right", "Right"});
  EXPECT_EQ(board.focused(), "A3");
  // Left passes the disabled A2 and lands on A1; Down then finds B1 hidden and takes B2, off to
  // the side.
  board.keys({"Left", "Down"});
  EXPECT_EQ(board.focused(), "B2");

  // While the screen pause holds, only what keeps working can take the focus.
  board.buttons["Corner"]->pause_mode = PauseMode::Always;
  // The focus stands on B2. Up skips the A row, which the pause now holds, and reaches Corner, the
  // one button set to work through it; Down and Left then have nowhere to go.
  board.h.screens().set_paused(true);
  board.keys({"Up"});
  EXPECT_EQ(board.focused(), "Corner");
  board.keys({"Down", "Left"});
  EXPECT_EQ(board.focused(), "Corner");
}

TEST(Focus, EnterAndSpaceReleaseThroughThePointersPath) {
  Board board;
  board.keys({"Return"});
  EXPECT_TRUE(board.releases.empty()) << "nothing focused, nothing released";
  board.keys({"Right", "Return", "Right", "space"});
  EXPECT_EQ(board.releases, (std::map<std::string, int>{{"A1", 1}, {"A2", 1}}));

  // A panel over the focused button takes the press, as it would take a click there.
  auto& cover = board.screen->add<Panel>("Cover", Vec2{140, 100}, Color{});
  // The cover spans 490 to 630 across and 240 to 340 down, ten pixels beyond A2 on every side, and
  // z 5 puts it on top.
  cover.position = {490, 240};
  cover.z = 5;
  board.keys({"Return"});
  EXPECT_EQ(board.releases["A2"], 1);

  // Disabled after it took the focus: still no release, and no ring either.
  board.buttons["A2"]->disabled = true;
  board.keys({"Return"});
  EXPECT_EQ(board.releases["A2"], 1);
}

TEST(Focus, TheScreenSeesEveryKeyFirstAndMayKeepIt) {
  Board board;
  board.screen->taken = [](KeyPress press) { return press.key == Key::Return; };
  board.h.screens().set_paused(true);  // Escape must reach a paused screen
  board.keys({"Escape"});
  board.h.screens().set_paused(false);
  board.keys({"Right", "Return"});
  EXPECT_EQ(board.screen->keys, (std::vector<std::string>{"Escape", "Right", "Return"}));
  EXPECT_EQ(board.focused(), "A1");
  EXPECT_TRUE(board.releases.empty()) << "the screen kept Return";

  board.h.screens().focus_lost();
  EXPECT_EQ(board.screen->focus_losses, 1);
}

// The ring's commands: the bands drawn last, each a stroke rather than a fill.
std::vector<DrawRect> ring_of(const DrawList& out) {
  std::vector<DrawRect> ring;
  for (const DrawCommand& command : out.commands) {
    // A stroke above zero marks an outline. This holds as long as nothing else on the board draws
    // a stroked rectangle, which the ring test checks first on a board without focus.
    if (const auto* rect = std::get_if<DrawRect>(&command); rect != nullptr && rect->stroke > 0)
      ring.push_back(*rect);
  }
  return ring;
}

TEST(Focus, RingIsDrawnOverEverythingRoundTheFocusedOnly) {
  Board board;
  EXPECT_TRUE(ring_of(board.drawn()).empty());
  board.keys({"Right"});
  const DrawList focused = board.drawn();
  const std::vector<DrawRect> ring = ring_of(focused);
  ASSERT_EQ(ring.size(), 2U);  // the dark band and the bright one inside it
  ASSERT_EQ(std::get<DrawRect>(focused.commands.back()), ring.back()) << "drawn last";
  EXPECT_EQ(ring.back().color, kFocusRingColor);
  EXPECT_EQ(ring.front().color, kFocusRingEdge);
  // Outside A1 (300, 250, 120 x 80) all round, rounder than the button by as much.
  const Rect outer = ring.front().rect;
  EXPECT_LT(outer.x, 300);
  EXPECT_LT(outer.y, 250);
  EXPECT_GT(outer.x + outer.w, 420);
  EXPECT_GT(outer.y + outer.h, 330);
  // The corner must widen by the same distance as the edge, or the ring would not follow the
  // button's curve: with outer.x at 292, the radius has to be the button's rounding plus 8.
  EXPECT_DOUBLE_EQ(ring.front().corner_radius - board.buttons["A1"]->rounding(), 300 - outer.x);

  // Hiding the focused button takes the ring away but keeps its place. A fresh entry without A1
  // would land on B1, as the removal test below shows, so reaching A2 proves the move started
  // where A1 stood.
  board.buttons["A1"]->set_visible(false);
  EXPECT_TRUE(ring_of(board.drawn()).empty());
  board.keys({"Right"});
  EXPECT_EQ(board.focused(), "A2") << "the move goes on from where the hidden one stood";
}

TEST(Focus, RingGrowsWithWhatItSurrounds) {
  struct Widths {
    double outer_stroke;
    double gap;
    double radius;
  };
  // Measures the ring round A1 at one scale. The gap runs from the inner edge of the outer band to
  // the button: a rectangle at x 292 with a stroke of 5, beside a button at x 300, leaves 300 -
  // 297 = 3.
  const auto widths_at = [](double scale) {
    Board board;
    board.screen->scale = {scale, scale};
    board.keys({"Right"});
    const std::vector<DrawRect> ring = ring_of(board.drawn());
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and would not
    // compile in a lambda that returns Widths.
    EXPECT_EQ(ring.size(), 2U);
    const Rect button = board.buttons["A1"]->screen_rect();
    const DrawRect& outer = ring.front();
    return Widths{outer.stroke, button.x - (outer.rect.x + outer.stroke), outer.corner_radius};
  };
  const Widths one = widths_at(1);
  const Widths three = widths_at(3);
  EXPECT_GE(one.outer_stroke, 4);
  EXPECT_GE(one.gap, 1);
  EXPECT_DOUBLE_EQ(three.outer_stroke, 3 * one.outer_stroke);
  EXPECT_DOUBLE_EQ(three.gap, 3 * one.gap);
  EXPECT_DOUBLE_EQ(three.radius, 3 * one.radius);
}

// A panel over the board holding two buttons, shown and hidden as a pause panel is.
struct PanelBoard : Board {
  Panel* panel = nullptr;
  PanelBoard() {
    panel = &screen->add<Panel>("Dialog", Vec2{400, 200}, Color{});
    panel->position = {400, 200};
    panel->z = 10;
    panel->set_visible(false);
    // Positions count from the panel's own corner: 20 + 160 + 40 + 160 + 20 fills its width of
    // 400. Yes is added first, and the tests below expect the focus to start there.
    for (const auto& [name, x] : {std::pair{"Yes", 20.0}, std::pair{"No", 220.0}}) {
      auto& button = panel->add<Button>(name, Vec2{160, 80});
      button.position = {x, 100};
      button.released.connect([this, name = std::string(name)] { ++releases[name]; });
    }
  }
  // Runs a frame after the change, so the screens can react to it before a test looks at the
  // focus.
  void show(bool shown) {
    panel->set_visible(shown);
    h.frames(1);
  }
};

TEST(Focus, APanelThatOpensWhileKeysAreInUseTakesTheFocusAtOnceAndGivesItBack) {
  PanelBoard board;
  board.keys({"Right", "Down"});
  ASSERT_EQ(board.focused(), "B1");
  board.show(true);
  EXPECT_EQ(board.focused(), "Yes") << "no key needed to see it";
  // The first Right moves to No. The second Right, Down and Up then change nothing, although
  // Corner and the B row lie that way outside the panel.
  board.keys({"Right", "Right", "Down", "Up"});
  EXPECT_EQ(board.focused(), "No") << "the arrows keep inside the panel";
  board.keys({"Left", "Return"});
  EXPECT_EQ(board.releases, (std::map<std::string, int>{{"Yes", 1}}));
  board.show(false);
  EXPECT_EQ(board.focused(), "B1") << "back where the player stood";
}

// A panel opened from another, as the options are from the pause panel: closing the upper
// one gives the focus back to the button that opened it, and the lower one's choice of
// where its focus starts is kept.
TEST(Focus, APanelOverAPanelGivesTheFocusBackToWhatOpenedIt) {
  struct Chosen : Panel {
    using Panel::Panel;
    Element* start = nullptr;
    Element* first_focus() override { return start; }
  };
  PanelBoard board;
  auto& upper = board.screen->add<Chosen>("Upper", Vec2{400, 200}, Color{});
  upper.position = {400, 200};
  upper.z = 20;
  upper.set_visible(false);
  for (const auto& [name, x] : {std::pair{"Back", 20.0}, std::pair{"Other", 220.0}}) {
    upper.add<Button>(name, Vec2{160, 80}).position = {x, 100};
  }
  // The last button added is Other, so the test can tell the panel's own choice from a plain start
  // on the first button.
  upper.start = upper.children().back().get();
  board.keys({"Right"});
  board.show(true);
  // Moves off Yes, where this panel's focus starts, so that coming back to No later shows a
  // remembered place and not a new start.
  board.keys({"Right"});
  ASSERT_EQ(board.focused(), "No");
  upper.set_visible(true);
  board.h.frames(1);
  EXPECT_EQ(board.focused(), "Other") << "where the panel says its focus starts";
  upper.set_visible(false);
  board.h.frames(1);
  EXPECT_EQ(board.focused(), "No") << "back on the button of the panel below";
  board.show(false);
  EXPECT_EQ(board.focused(), "A1") << "back where the player stood before both";
}

TEST(Focus, APanelThatOpensUnderThePointerShowsTheRingOnItsFirstButtonAtTheFirstKey) {
  for (const char* first : {"Left", "Right", "Up", "Down", "Return", "space"}) {
    PanelBoard board;
    board.keys({"Right", "Down"});  // the ring on B1, then the player takes the mouse
    // A click at (5, 5) meets no button, so it releases nothing; it just makes the pointer the
    // last thing the player used.
    board.h.screens().pointer(PointerEvent::Phase::Press, {5, 5});
    board.h.screens().pointer(PointerEvent::Phase::Release, {5, 5});
    board.show(true);
    EXPECT_EQ(board.focused(), "B1") << "the ring stays put for a player on the mouse";
    EXPECT_TRUE(ring_of(board.drawn()).empty()) << "and does not show outside the open panel";
    // Whichever key comes first brings the focus to Yes and does no more: Return and space do not
    // press it, and Right does not step on to No.
    board.keys({first});
    EXPECT_EQ(board.focused(), "Yes") << first;
    EXPECT_TRUE(board.releases.empty()) << first << " pressed something unseen";
    EXPECT_EQ(ring_of(board.drawn()).size(), 2U) << first;
  }
}

TEST(Focus, ForgetsAnElementThatLeavesAndTheScreenItWasOn) {
  Board board;
  board.keys({"Right"});
  // The removal is queued, so a frame has to run before the focus lets go. The buttons map still
  // holds the old pointer, which must not be used after that.
  board.buttons["A1"]->queue_remove();
  board.h.frames(1);
  EXPECT_EQ(board.focused(), "");
  board.keys({"Right"});
  EXPECT_EQ(board.focused(), "B1") << "a fresh entry from the left edge";
  board.h.screens().reload();
  board.h.frames(1);
  EXPECT_EQ(board.focused(), "");
  board.keys({"Return"});  // nothing focused on the fresh screen: nothing happens
}

TEST(Hover, HighlightsWhatThePointerWouldReach) {
  Board board;
  Button& plain = *board.buttons["A1"];
  Button& pictured = *board.buttons["A2"];
  pictured.image = "cards/back.png";
  const auto colour_of = [&](Vec2 at) {
    // Moves the pointer and then draws; the checks of hovered() in both hover tests likewise come
    // after a draw.
    board.h.screens().pointer_moved(at);
    const DrawList out = board.drawn();
    return std::get<DrawRect>(out.commands[1]).color;  // A1's rectangle: Corner is drawn first
  };
  const Color rest = colour_of({10, 10});
  const Color over = colour_of({350, 280});
  EXPECT_EQ(board.h.screens().hovered(), &plain);
  EXPECT_GT(over.r + over.g + over.b, rest.r + rest.g + rest.b);
  board.h.screens().pointer_moved(std::nullopt);
  board.drawn();
  EXPECT_EQ(board.h.screens().hovered(), nullptr) << "the pointer left the window";

  // An image button gets a veil over its picture.
  board.h.screens().pointer_moved(Vec2{550, 280});
  DrawList out = board.drawn();
  EXPECT_EQ(board.h.screens().hovered(), &pictured);
  // Corner, A1 and B1 draw one command each, at 0 to 2, which puts A2's picture at 3.
  ASSERT_TRUE(std::holds_alternative<DrawImage>(out.commands[3]));
  EXPECT_TRUE(std::holds_alternative<DrawRect>(out.commands[4]));
}

TEST(Hover, NothingWhereAClickWouldDoNothing) {
  struct Case {
    const char* what;
    std::function<void(Board&)> change;
  };
  const std::vector<Case> cases = {
      {"disabled", [](Board& b) { b.buttons["A2"]->disabled = true; }},
      {"held by the pause", [](Board& b) { b.h.screens().set_paused(true); }},
      {"under a panel",
       [](Board& b) {
         auto& cover = b.screen->add<Panel>("Cover", Vec2{300, 300}, Color{});
         cover.position = {500, 200};
         cover.z = 5;
       }},
  };
  for (const Case& c : cases) {
    Board board;
    c.change(board);
    // This point reaches A2 in the test above, so a null result here comes from the case's change.
    // In the last case the cover, 500 to 800 across and 200 to 500 down, takes the point instead.
    board.h.screens().pointer_moved(Vec2{550, 280});
    board.drawn();
    EXPECT_EQ(board.h.screens().hovered(), nullptr) << c.what;
  }
}

}  // namespace
