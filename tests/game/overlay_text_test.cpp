// Every text a level draws over its backdrop reads on all five of them: measured on the
// frame's own pixels, the contrast between the text's colour and each pixel behind it
// (the frame drawn again without any text's ink, plates and pills kept) is at least 4.5:1,
// the level asked of body text for readers with low vision. Checked while a streak text
// shows, in the countdown's last seconds and during a freeze, from the smallest window up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "platform/backends/sdl/draw/sdl_draw.h"
#include "platform/backends/sdl/pictures/media_libraries.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "support/game_harness.h"

namespace {

using namespace platform;

double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A software renderer drawing into a surface of the window's size, as the window does.
struct Canvas {
  explicit Canvas(Vec2 size) : caches(MEMORY_RUN_TEST_ASSETS) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_RGB888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    caches.target = surface.get();
  }
  ~Canvas() { caches.drop_textures(); }
  void draw(const DrawList& frame) {
    sdl::draw_frame(renderer.get(), caches, frame);
    SDL_RenderFlush(renderer.get());
  }
  double luminance_at(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + 4 * x, 4);
    return luminance((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
  }

  sdl::SurfacePtr surface;
  sdl::RendererPtr renderer;
  sdl::DrawCaches caches;
};

struct Reading {
  std::string text;
  double worst = 0;  // the lowest contrast against a pixel behind it
  bool in_view = true;
};

// Each fully shown text of the frame, against the pixels behind where its ink goes.
std::vector<Reading> read_texts(Canvas& canvas, const DrawList& frame, Vec2 view) {
  DrawList bare = frame;
  for (DrawCommand& command : bare.commands) {
    if (auto* text = std::get_if<DrawText>(&command)) text->color.a = 0;
  }
  canvas.draw(bare);
  std::vector<Reading> readings;
  for (const DrawCommand& command : frame.commands) {
    const auto* text = std::get_if<DrawText>(&command);
    if (text == nullptr || text->color.a < 255) continue;
    DrawText ink_only = *text;
    ink_only.backing = {0, 0, 0, 0};
    const SDL_Rect ink =
        sdl::footprint(canvas.renderer.get(), canvas.caches, DrawCommand{ink_only}).rect;
    const double own = luminance(text->color.r, text->color.g, text->color.b);
    const std::size_t first = text->text.find_first_not_of(' ');
    const std::size_t last = text->text.find_last_not_of(' ');
    Reading reading{first == std::string::npos ? "" : text->text.substr(first, last - first + 1),
                    100};
    reading.in_view =
        ink.x >= 0 && ink.y >= 0 && ink.x + ink.w <= view.x && ink.y + ink.h <= view.y;
    for (int y = std::max(ink.y, 0); y < std::min(ink.y + ink.h, static_cast<int>(view.y)); ++y) {
      for (int x = std::max(ink.x, 0); x < std::min(ink.x + ink.w, static_cast<int>(view.x)); ++x)
        reading.worst = std::min(reading.worst, contrast(own, canvas.luminance_at(x, y)));
    }
    readings.push_back(reading);
  }
  return readings;
}

TEST(OverlayText, EveryTextReadsOnEveryBackdropAtEverySize) {
  const sdl::MediaLibraries libraries;
  if (!libraries.fonts_ok()) GTEST_SKIP() << "no font engine";
  constexpr double kLeast = 4.5;
  for (const char* level : {"easy_forest", "easy_lava", "easy_water", "easy_ice", "easy_air"}) {
    for (const Vec2 view : {Vec2{800, 600}, Vec2{1280, 720}, Vec2{3840, 2160}}) {
      test_support::GameHarness game(7, test_support::level_config(level));
      game.backend().set_viewport(view);
      game.screens().viewport_changed();
      Canvas canvas(view);
      ASSERT_TRUE(canvas.renderer) << SDL_GetError();
      const std::string where = std::string(level) + " " +
                                std::to_string(static_cast<int>(view.x)) + "x" +
                                std::to_string(static_cast<int>(view.y));
      const auto check = [&](const std::string& moment, const std::string& must_show) {
        DrawList frame;
        game.screens().draw(frame);
        bool shown = must_show.empty();
        for (const Reading& reading : read_texts(canvas, frame, view)) {
          shown = shown || reading.text == must_show;
          EXPECT_GE(reading.worst, kLeast)
              << where << ", " << moment << ": \"" << reading.text << "\"";
          EXPECT_TRUE(reading.in_view)
              << where << ", " << moment << ": \"" << reading.text << "\" leaves the view";
        }
        EXPECT_TRUE(shown) << where << ", " << moment << ": \"" << must_show << "\" not shown";
      };

      const auto [a, b] = game.pairs()[0];
      game.release_card(a);
      game.frames(20);
      game.release_card(b);
      game.frames(15 + 30);  // turned over, and the streak text holds
      check("a find", "Found!");

      game.settle();
      game.level().countdown_seconds_left = 6;
      game.frames(70);  // a tick: the last five seconds
      check("the last seconds", "TIME: 5");

      game.release("Time_freeze");
      game.frames(2);
      check("a freeze", "TIME: 5");
    }
  }
}

}  // namespace
