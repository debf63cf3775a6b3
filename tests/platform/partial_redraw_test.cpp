// Redrawing only what changed must leave exactly the pixels a whole redraw would, and a
// frame equal to the last must not be drawn at all.
#include "platform/backends/sdl/draw/partial_redraw.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/backends/sdl/pictures/png_file.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// A software surface and its renderer, as the window's surface and renderer would be.
struct Target {
  explicit Target(const fs::path& root) : caches(root) {
    surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth * 2, kHeight * 2, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    caches.target = surface.get();  // as the window's software renderer draws
  }
  ~Target() { caches.drop_textures(); }
  bool same_pixels(const Target& other) {
    SDL_RenderFlush(renderer.get());
    SDL_RenderFlush(other.renderer.get());
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      const auto* theirs = static_cast<const Uint8*>(other.surface->pixels) + y * surface->pitch;
      if (std::memcmp(row, theirs, static_cast<std::size_t>(surface->w) * 4) != 0) {
        ADD_FAILURE() << "first difference in row " << y;
        return false;
      }
    }
    return true;
  }

  SurfacePtr surface;
  RendererPtr renderer;
  DrawCaches caches;
};

int area_of(const std::vector<SDL_Rect>& rects) {
  int total = 0;
  for (const SDL_Rect& each : rects) total += each.w * each.h;
  return total;
}

class PartialRedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("memory-run-partial-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_);
    // Every pixel its own colour, so a copy sampled a texel off shows.
    PixelImage ramp{16, 16, {}};
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        ramp.pixels.push_back({static_cast<Uint8>(x * 16), static_cast<Uint8>(y * 16),
                               static_cast<Uint8>((x * y) % 256), 255});
      }
    }
    ASSERT_TRUE(write_png(ramp, (root_ / "ramp.png").string()));
    // Opaque but for its two top rows, clear and half clear, and a soft last row.
    PixelImage banded = ramp;
    for (int x = 0; x < 16; ++x) {
      banded.pixels[x].a = 0;
      banded.pixels[16 + x].a = 128;
      banded.pixels[15 * 16 + x].a = static_cast<Uint8>(x * 16);
    }
    ASSERT_TRUE(write_png(banded, (root_ / "banded.png").string()));
  }
  void TearDown() override { fs::remove_all(root_); }

  // A picture stretched over most of the view, a translucent rounded mat partly over
  // it, a text, the picture at its own size, the picture squeezed (as a card turning),
  // and a rounded bar.
  static DrawList base() {
    DrawList frame{{24, 28, 38, 255}, {}};
    frame.commands.push_back(DrawImage{"ramp.png", {20.5, 10, 90.3, 70}, 1});
    frame.commands.push_back(DrawRect{{60, 30, 50, 40}, {255, 255, 255, 100}, 8});
    frame.commands.push_back(DrawText{"12", {120, 20, 60, 30}, 20, {250, 240, 200, 255}});
    frame.commands.push_back(DrawImage{"ramp.png", {150, 80, 16, 16}, 0.8});
    frame.commands.push_back(DrawImage{"ramp.png", {112.3, 60, 9.4, 17}, 1});
    frame.commands.push_back(DrawRect{{20, 104, 150, 10}, {90, 200, 120, 255}, 4});
    return frame;
  }

  MediaLibraries libraries_;
  fs::path root_;
};

TEST_F(PartialRedrawTest, AChangeRedrawnInPartLeavesTheWholeRedrawsPixels) {
  struct Case {
    const char* name;
    std::function<void(DrawList&)> change;
    bool partial;  // whether less than the whole view is redrawn
  };
  const Case cases[] = {
      {"the mat moves over the stretched picture",
       [](DrawList& f) { std::get<DrawRect>(f.commands[1]).rect.x = 90; }, true},
      {"the text changes", [](DrawList& f) { std::get<DrawText>(f.commands[2]).text = "11"; },
       true},
      {"the small picture fades",
       [](DrawList& f) { std::get<DrawImage>(f.commands[3]).alpha = 0.3; }, true},
      {"the stretched picture narrows",
       [](DrawList& f) { std::get<DrawImage>(f.commands[0]).rect.w = 40; }, true},
      {"a command goes", [](DrawList& f) { f.commands.pop_back(); }, true},
      {"a command comes",
       [](DrawList& f) {
         f.commands.push_back(DrawRect{{5, 100, 30, 10}, {0, 200, 0, 255}});
       },
       true},
      {"the squeezed picture widens",
       [](DrawList& f) { std::get<DrawImage>(f.commands[4]).rect.w = 12.1; }, true},
      {"the bar shortens", [](DrawList& f) { std::get<DrawRect>(f.commands[5]).rect.w = 137.5; },
       true},
      {"two changes far apart",
       [](DrawList& f) {
         std::get<DrawText>(f.commands[2]).text = "13";
         std::get<DrawRect>(f.commands[5]).rect.w = 140;
       },
       true},
      {"the clear colour changes",
       [](DrawList& f) {
         f.clear = {0, 0, 0, 255};
       },
       false},
  };
  for (const double scale : {1.0, 2.0, 1.5}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.name) + " at scale " + std::to_string(scale));
      Target partial(root_);
      Target whole(root_);
      ASSERT_TRUE(partial.renderer && whole.renderer);
      PartialRedraw redraw;
      const int all = partial.surface->w * partial.surface->h;
      EXPECT_EQ(area_of(redraw.draw(partial.renderer.get(), partial.caches, base(), scale)), all);
      DrawList next = base();
      each.change(next);
      const int area = area_of(redraw.draw(partial.renderer.get(), partial.caches, next, scale));
      EXPECT_GT(area, 0);
      EXPECT_EQ(area < all, each.partial);
      draw_frame(whole.renderer.get(), whole.caches, next, scale);
      EXPECT_TRUE(partial.same_pixels(whole));
    }
  }
}

// A highlight put in under a picture shifts every later command by one in the list; those
// commands paint what they painted, and only the highlight's pixels are drawn again.
TEST_F(PartialRedrawTest, ACommandPutInOrTakenOutRedrawsOnlyItsOwnPixels) {
  const DrawRect highlight{{24, 14, 20, 12}, {255, 255, 255, 64}, 4};
  DrawList with = base();
  with.commands.emplace(with.commands.begin() + 1, std::in_place_type<DrawRect>, highlight);
  for (const bool putting_in : {true, false}) {
    SCOPED_TRACE(putting_in ? "put in" : "taken out");
    Target partial(root_);
    Target whole(root_);
    ASSERT_TRUE(partial.renderer && whole.renderer);
    PartialRedraw redraw;
    redraw.draw(partial.renderer.get(), partial.caches, putting_in ? base() : with);
    const DrawList& next = putting_in ? with : base();
    const std::vector<SDL_Rect> rects = redraw.draw(partial.renderer.get(), partial.caches, next);
    ASSERT_EQ(rects.size(), 1U);
    EXPECT_EQ(area_of(rects), 20 * 12);
    draw_frame(whole.renderer.get(), whole.caches, next);
    EXPECT_TRUE(partial.same_pixels(whole));
  }
}

// What a later opaque command paints over is left undrawn; that must change no pixel,
// whole or in part, whatever the picture's edges, its alpha and its scale.
TEST_F(PartialRedrawTest, LeavingOutWhatIsPaintedOverChangesNoPixel) {
  DrawList frame = base();
  frame.commands.push_back(DrawImage{"ramp.png", {30.4, 12.6, 16, 16}, 1});        // own size
  frame.commands.push_back(DrawImage{"ramp.png", {40.5, 20.25, 37.3, 41.7}, 1});   // grown
  frame.commands.push_back(DrawImage{"banded.png", {70.2, 40.7, 33.1, 50.4}, 1});  // soft top
  frame.commands.push_back(DrawImage{"banded.png", {120.6, 30.3, 16, 16}, 1});
  frame.commands.push_back(DrawImage{"ramp.png", {90, 70, 30, 30}, 0.99});  // translucent
  frame.commands.push_back(DrawRect{{10, 60, 60, 40}, {40, 90, 200, 255}, 9.6});
  frame.commands.push_back(DrawImage{"ramp.png", {100.5, 8, 60.5, 9}, 1});  // shrunk by SDL
  const SDL_Rect clips[] = {{0, 0, 0, 0}, {33, 17, 71, 53}, {0, 61, 130, 19}};
  for (const double scale : {1.0, 1.5, 2.0}) {
    for (const SDL_Rect& clip : clips) {
      SCOPED_TRACE("scale " + std::to_string(scale) + ", clip " + std::to_string(clip.x) + "," +
                   std::to_string(clip.y));
      Target skipping(root_);
      Target drawing_all(root_);
      ASSERT_TRUE(skipping.renderer && drawing_all.renderer);
      drawing_all.caches.skip_hidden = false;
      const SDL_Rect* area = clip.w > 0 ? &clip : nullptr;
      for (Target* each : {&skipping, &drawing_all}) {
        draw_frame(each->renderer.get(), each->caches, base(), scale);  // what a clip keeps
        draw_frame(each->renderer.get(), each->caches, frame, scale, area);
      }
      EXPECT_TRUE(skipping.same_pixels(drawing_all));
    }
  }
}

// A command without a number in its place, or with edges past what an int holds, draws
// what a sound one would, whole and in part: nothing where it is nowhere or far off, all
// of the view where it covers it, and for a rounding past any size a bar as round as it
// can be. Each is drawn over the base, then again as the bar shortens.
TEST_F(PartialRedrawTest, ACommandFarOffOrWithoutANumberDrawsAsASoundOne) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr Color kGreen{0, 200, 0, 255};
  const auto add = [](DrawCommand command) {
    return [command](DrawList& f) { f.commands.push_back(command); };
  };
  const auto nothing = [](DrawList&) {};
  const auto bar_rounded = [](double radius) {
    return [radius](DrawList& f) { std::get<DrawRect>(f.commands[5]).corner_radius = radius; };
  };
  struct Case {
    const char* name;
    std::function<void(DrawList&)> wild;
    std::function<void(DrawList&)> sound;
  };
  const Case cases[] = {
      {"a picture at no place", add(DrawImage{"ramp.png", {kNaN, 10, 40, 40}, 1}), nothing},
      {"a grown picture of no width", add(DrawImage{"ramp.png", {10, 10, kNaN, 40}, 1}), nothing},
      {"a picture far past the left", add(DrawImage{"ramp.png", {-1e12, 10, 40, 40}, 1}), nothing},
      {"a picture far below", add(DrawImage{"ramp.png", {10, 3e9, 40, 40}, 1}), nothing},
      // 2^32 + 10: cut down to an int, that edge would come back on screen.
      {"a rect far past the right", add(DrawRect{{4294967306.0, 10, 20, 20}, kGreen}), nothing},
      {"a rect over everything, its edges far past an int",
       add(DrawRect{{-3e9, -3e9, 6e9, 6e9}, kGreen}),
       add(DrawRect{{-1, -1, 2 * kWidth + 2, 2 * kHeight + 2}, kGreen})},
      {"a bar rounded past any size", bar_rounded(1e300), bar_rounded(5)},
      {"a bar rounded by no number", bar_rounded(kNaN), bar_rounded(0)},
  };
  const auto shorten_bar = [](DrawList& f) { std::get<DrawRect>(f.commands[5]).rect.w = 137.5; };
  for (const double scale : {1.0, 2.0}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.name) + " at scale " + std::to_string(scale));
      Target partial(root_);
      Target whole(root_);
      ASSERT_TRUE(partial.renderer && whole.renderer);
      PartialRedraw redraw;
      DrawList wild = base();
      DrawList sound = base();
      each.wild(wild);
      each.sound(sound);
      for (const bool shortened : {false, true}) {
        if (shortened) {
          shorten_bar(wild);
          shorten_bar(sound);
        }
        redraw.draw(partial.renderer.get(), partial.caches, wild, scale);
        draw_frame(whole.renderer.get(), whole.caches, sound, scale);
        EXPECT_TRUE(partial.same_pixels(whole)) << (shortened ? "shortened" : "first drawn");
      }
    }
  }
}

TEST_F(PartialRedrawTest, AnUnchangedFrameIsNotDrawnUntilTheTargetIsForgotten) {
  Target target(root_);
  ASSERT_TRUE(target.renderer);
  PartialRedraw redraw;
  redraw.draw(target.renderer.get(), target.caches, base());
  EXPECT_TRUE(redraw.draw(target.renderer.get(), target.caches, base()).empty());
  EXPECT_EQ(redraw.rasterized(), 1);
  redraw.forget();
  const int after = area_of(redraw.draw(target.renderer.get(), target.caches, base()));
  EXPECT_EQ(after, target.surface->w * target.surface->h);
  EXPECT_EQ(redraw.rasterized(), 2);
}

}  // namespace
}  // namespace platform::sdl
