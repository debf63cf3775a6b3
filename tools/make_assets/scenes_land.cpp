// The backdrops of the three landscape maps: forest, lava and ice.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "noise.h"
#include "scene_painters.h"
#include "scene_tools.h"
#include "scenes.h"

namespace make_assets {
namespace {

float fract(float v) { return v - std::floor(v); }

/// A gently rolling ridge `amplitude_px` either side of `base_px`.
float ridge(float x, float base_px, float amplitude_px, float scale_px, std::uint32_t seed) {
  return base_px + amplitude_px * (2.0f * fractal_noise({x / scale_px, 0.5f}, seed, 3) - 1.0f);
}

/// Pine tops over a ridge, one tree per `spacing_px`, their sides notched into tiers.
Profile treeline(float base_px, float tree_px, float spacing_px, std::uint32_t seed) {
  return profile(kSceneWidth, [=](float x) {
    const float ground = ridge(x, base_px, tree_px * 0.3f, 500.0f, seed);
    float top = ground;
    const int cell = static_cast<int>(std::floor(x / spacing_px));
    for (int c = cell - 2; c <= cell + 2; ++c) {
      const float cx =
          (static_cast<float>(c) + 0.5f + 0.7f * (hash01(c, 0, seed) - 0.5f)) * spacing_px;
      const float h = tree_px * (0.55f + 0.45f * hash01(c, 1, seed));
      const float half_width = h * 0.3f;
      const float dx = std::abs(x - cx);
      if (dx >= half_width) continue;
      const float notch = 0.1f * h * fract(dx / half_width * 3.0f);
      top = std::min(top, ground - h * (1.0f - dx / half_width) + notch);
    }
    return top;
  });
}

}  // namespace

// Misty morning in a pine wood: four treelines fading into the haze towards a low sun.
Canvas paint_forest_scene() {
  const Vec2 sun{kW * 0.7f, kH * 0.3f};
  const std::array<Profile, 4> lines{
      treeline(kH * 0.46f, 70, 24, 11), treeline(kH * 0.56f, 110, 34, 12),
      treeline(kH * 0.7f, 170, 50, 13), treeline(kH * 0.88f, 260, 74, 14)};
  const std::array<Color, 4> tones{hex(0x9DBF8C), hex(0x6F9A5E), hex(0x3F6A37), hex(0x1B3519)};
  const CoarseField mist(kSceneWidth, kSceneHeight, 8, [](Vec2 p) {
    return fractal_noise({p.x / 260.0f, p.y / 90.0f}, 21u, 4);
  });
  const CoarseField rays(kSceneWidth, kSceneHeight, 4, [sun](Vec2 p) {
    const float angle = std::atan2(p.y - sun.y, p.x - sun.x);
    return smoothstep(0.55f, 0.8f, value_noise({angle * 14.0f, 0.5f}, 5u));
  });
  Canvas c = Canvas::laid_out(kSceneWidth, kSceneHeight);
  fill(c, [&](Vec2 p) {
    Color col = mix(hex(0xA9CFA0), hex(0xEEF2C4), clamp01(p.y / (kH * 0.5f)));
    col = mix(col, hex(0xFFF6D0), glow(p, sun, 420.0f));
    const float ray = rays.at(p);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      col = mix(col, tones[i], below(p, lines[i]));
      // Haze between the layers: mist drifts over all but the nearest.
      if (i < 3)
        col = mix(col, hex(0xDDE8C0),
                  smoothstep(0.5f, 0.8f, mist.at(p)) * 0.25f * below(p, lines[i]));
    }
    return mix(col, hex(0xFFF3B8),
               ray * 0.18f * clamp01(1.0f - p.y / kH) * (1.0f - below(p, lines[3])));
  });
  // Fireflies in the wood's shade.
  scatter_lights(c, 90.0f, 0.25f, 3.0f, with_alpha(hex(0xF4F8A8), 0.8f), 31u, kH * 0.62f, kH);
  return c;
}

// Night over a field of volcanoes: glowing cones and streams, a red sky, embers rising.
Canvas paint_lava_scene() {
  struct Cone {
    float x, peak, slope, crater;
  };
  constexpr std::array<Cone, 3> kCones{Cone{kW * 0.22f, kH * 0.3f, 0.9f, 38},
                                       Cone{kW * 0.78f, kH * 0.22f, 0.8f, 46},
                                       Cone{kW * 0.52f, kH * 0.48f, 1.1f, 26}};
  const Profile cones = profile(kSceneWidth, [&](float x) {
    float top = kH * 0.78f;
    for (const Cone& k : kCones) {
      const float dx = std::abs(x - k.x);
      const float side = k.peak + std::max(0.0f, dx - k.crater) * k.slope;
      const float dip = dx < k.crater ? 10.0f * (1.0f - dx / k.crater) : 0.0f;
      top = std::min(top, side + dip + 6.0f * (fractal_noise({x / 40.0f, 1.5f}, 41u, 2) - 0.5f));
    }
    return top;
  });
  const Profile ground =
      profile(kSceneWidth, [](float x) { return ridge(x, kH * 0.82f, 22, 260, 42u); });
  // Where each stream runs, row by row: the wander is a sine of the row, so it is a table.
  std::array<std::array<Profile, 2>, kCones.size()> stream_x;
  for (std::size_t k = 0; k < kCones.size(); ++k) {
    for (const int s : {0, 1}) {
      const float side = s == 0 ? -1.0f : 1.0f;
      stream_x[k][static_cast<std::size_t>(s)] = profile(kSceneHeight, [&](float y) {
        const float fall = std::max(0.0f, y - kCones[k].peak);
        return kCones[k].x + side * (kCones[k].crater * 0.5f + fall * 0.35f) +
               9.0f * std::sin(fall / 23.0f + side);
      });
    }
  }
  const CoarseField smoke(kSceneWidth, kSceneHeight, 8, [](Vec2 p) {
    return fractal_noise({p.x / 220.0f, p.y / 120.0f}, 43u, 4);
  });
  Canvas c = Canvas::laid_out(kSceneWidth, kSceneHeight);
  fill(c, [&](Vec2 p) {
    Color col = mix(hex(0x140404), hex(0x7A200C), smoothstep(0.0f, kH * 0.75f, p.y));
    col = mix(col, hex(0x2A0C08), smoothstep(0.5f, 0.75f, smoke.at(p)) * 0.7f);
    float heat = 0.0f;
    for (const Cone& k : kCones) heat = std::max(heat, glow(p, {k.x, k.peak - 20.0f}, 260.0f));
    col = mix(col, hex(0xFF7A2A), heat * 0.55f);
    const float rock = below(p, cones);
    Color cone = mix(hex(0x2A1210), hex(0x140807), clamp01((p.y - kH * 0.3f) / (kH * 0.5f)));
    for (std::size_t k_i = 0; k_i < kCones.size(); ++k_i) {
      const Cone& k = kCones[k_i];
      // Streams wander down from each crater and cool as they go.
      for (const int s_i : {0, 1}) {
        const float fall = p.y - k.peak;
        if (fall < 0) continue;
        const float centre = stream_x[k_i][s_i].at(p.y);
        const float width = 3.0f + fall * 0.015f;
        const float core = crisp(width - std::abs(p.x - centre));
        const float halo = glow({p.x, 0}, {centre, 0}, width * 5.0f) * 0.4f;
        const float cool = clamp01(1.0f - fall / 300.0f);
        cone = mix(cone, mix(hex(0xC8300C), hex(0xFFD36A), cool), std::max(core, halo) * cool);
      }
    }
    col = mix(col, cone, rock);
    const float land = below(p, ground);
    if (land > 0.0f) {
      const CellDistances cells = cell_noise(p / 46.0f, 44u);
      const float crack = 1.0f - smoothstep(0.0f, 0.06f, cells.second - cells.first);
      Color floor = mix(hex(0x1E0E0B), hex(0x0C0504), cells.cell_value * 0.6f);
      floor = mix(floor, hex(0xFF8A2A), crack * (0.2f + 0.5f * (p.y - kH * 0.8f) / (kH * 0.2f)));
      col = mix(col, floor, land);
    }
    return col;
  });
  scatter_lights(c, 70.0f, 0.2f, 2.6f, hex(0xFFB04A), 45u, 0.0f, kH * 0.8f);  // embers
  return c;
}

// A polar night: an aurora over jagged snowy peaks, a snowfield, and snow falling.
Canvas paint_ice_scene() {
  const auto peaks = [](float base, float amp, float scale, std::uint32_t seed) {
    return profile(kSceneWidth, [=](float x) {
      // Ridged noise: folding the noise about its middle makes sharp crests.
      const float n = 1.0f - std::abs(2.0f * fractal_noise({x / scale, 0.5f}, seed, 3) - 1.0f);
      return base - amp * n * n;
    });
  };
  const Profile far = peaks(kH * 0.64f, 190, 260, 51u);
  const Profile near = peaks(kH * 0.76f, 130, 200, 52u);
  const Profile snowfield =
      profile(kSceneWidth, [](float x) { return ridge(x, kH * 0.84f, 18, 400, 53u); });
  const Profile band = profile(kSceneWidth, [](float x) {
    return kH * 0.24f + 70.0f * std::sin(x / 210.0f) + 30.0f * std::sin(x / 77.0f + 1.0f);
  });
  const Profile streaks = profile(kSceneWidth, [](float x) {
    return 0.55f + 0.45f * value_noise({x / 9.0f, 0.5f}, 54u);
  });
  Canvas c = Canvas::laid_out(kSceneWidth, kSceneHeight);
  fill(c, [&](Vec2 p) {
    Color col = mix(hex(0x081A36), hex(0x3E7FA8), smoothstep(0.0f, kH * 0.7f, p.y));
    const float off = (p.y - band.at(p.x)) / 55.0f;
    float curtain = 0.0f;
    if (std::abs(off) < 4.0f) curtain = std::exp(-off * off) * streaks.at(p.x);
    const float tail = off > 0.0f ? std::exp(-off * 55.0f / 120.0f) * 0.35f : 0.0f;
    col = mix(col, mix(hex(0x5CF0B4), hex(0xA27CF0), clamp01(p.x / kW)),
              clamp01(curtain + tail) * 0.7f);
    for (const auto& [line, lit, shade_col] : {std::tuple{&far, hex(0xB9D3EA), hex(0x6F93B8)},
                                               std::tuple{&near, hex(0xEAF4FB), hex(0x93B4D2)}}) {
      const Profile* const crest_line = line;  // clang 14 cannot capture a structured binding
      const float depth = p.y - line->at(p.x);
      // A face's light is the slope of the crest above it, followed down and to the right
      // as the faces of real peaks run: lit where the crest climbs to the right, so light
      // comes from the left, and in shade on the far sides.
      const auto crest = [&](float at) { return crest_line->at(std::clamp(at, 0.0f, kW - 1.0f)); };
      const float foot = p.x - depth * 0.55f;
      const float slope = crest(foot + 10.0f) - crest(foot - 10.0f);
      const Color face = mix(shade_col, lit, smoothstep(-12.0f, 12.0f, slope));
      const float snowline = smoothstep(0.0f, 90.0f, depth);
      col = mix(col, mix(face, shade(face, -0.25f), snowline * 0.5f), below(p, *line));
    }
    col = mix(col, mix(hex(0xF2F8FC), hex(0xBCD6EA), clamp01((p.y - kH * 0.84f) / (kH * 0.16f))),
              below(p, snowfield));
    return col;
  });
  scatter_lights(c, 46.0f, 0.3f, 1.3f, with_alpha(hex(0xFFFFFF), 0.8f), 55u, 0.0f,
                 kH * 0.3f);                                                               // stars
  scatter_lights(c, 64.0f, 0.35f, 2.4f, with_alpha(hex(0xFFFFFF), 0.75f), 56u, 0.0f, kH);  // snow
  return c;
}

}  // namespace make_assets
