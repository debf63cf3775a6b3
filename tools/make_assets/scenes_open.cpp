// The backdrops of the two open maps, water and air, and of the menu.
#include <algorithm>
#include <array>
#include <cmath>

#include "card_sets.h"
#include "noise.h"
#include "scene_painters.h"
#include "scene_tools.h"
#include "scenes.h"
#include "sdf.h"

namespace make_assets {
namespace {

/// Rising bubbles: thin rings with a glint, one per `cell_px` in a `share` of the cells.
void paint_bubbles(Canvas& c, float cell_px, float share, std::uint32_t seed) {
  scatter(c, cell_px, share, seed, 0.0f, kH * 0.9f, [&](Vec2 at, float size) {
    const float r = 3.0f + 9.0f * size;
    c.paint(around(at, r + 1.0f), [&](Vec2 p) {
      const float ring =
          std::max(crisp(1.2f - std::abs(length(p - at) - r)),
                   crisp(1.0f - length(p - at + Vec2{r * 0.4f, r * 0.4f}) + r * 0.15f));
      return with_alpha(hex(0xE8FBFF), ring * 0.6f);
    });
  });
}

/// Heights of a cloud bank's tops: overlapping round puffs, one per `cell_px`.
Profile cloud_tops(float base_px, float puff_px, float cell_px, std::uint32_t seed) {
  return profile(kSceneWidth, [=](float x) {
    float top = base_px;
    const int cell = static_cast<int>(std::floor(x / cell_px));
    for (int c = cell - 3; c <= cell + 3; ++c) {
      const float cx = (static_cast<float>(c) + hash01(c, 0, seed)) * cell_px;
      const float r = puff_px * (0.5f + 0.6f * hash01(c, 1, seed));
      const float dx = x - cx;
      if (std::abs(dx) < r) top = std::min(top, base_px + r * 0.35f - std::sqrt(r * r - dx * dx));
    }
    return top;
  });
}

}  // namespace

// Under the sea: light falling in slanting rays, kelp swaying over the sand, bubbles.
Canvas paint_water_scene() {
  struct Kelp {
    float x, top, phase;
  };
  std::vector<Kelp> kelp;
  kelp.reserve(16);
  for (int i = 0; i < 16; ++i) {
    kelp.push_back({(static_cast<float>(i) + hash01(i, 0, 61u)) * kW / 16.0f,
                    kH * (0.45f + 0.3f * hash01(i, 1, 61u)), hash01(i, 2, 61u) * 6.0f});
  }
  const Profile sand = profile(kSceneWidth, [](float x) {
    return kH * 0.86f + 16.0f * std::sin(x / 150.0f) + 10.0f * std::sin(x / 47.0f + 2.0f);
  });
  // Each strand's sway, row by row.
  std::vector<Profile> kelp_x;
  kelp_x.reserve(kelp.size());
  for (const Kelp& k : kelp) {
    kelp_x.push_back(profile(kSceneHeight, [&](float y) {
      const float rise = std::max(0.0f, (y - k.top) / (kH - k.top));
      return k.x + 18.0f * std::sin(y / 60.0f + k.phase) * (1.0f - rise);
    }));
  }
  const CoarseField rays(kSceneWidth, kSceneHeight, 4, [](Vec2 p) {
    return smoothstep(0.5f, 0.85f, value_noise({(p.x + p.y * 0.45f) / 60.0f, 0.5f}, 63u));
  });
  const CoarseField caustic(kSceneWidth, kSceneHeight, 6, [](Vec2 p) {
    const CellDistances cells = cell_noise(Vec2{p.x / 70.0f, p.y / 40.0f}, 62u);
    return 1.0f - smoothstep(0.0f, 0.25f, cells.second - cells.first);
  });
  Canvas c = Canvas::laid_out(kSceneWidth, kSceneHeight);
  fill(c, [&](Vec2 p) {
    const float depth = p.y / kH;
    Color col = mix(hex(0x45B8DC), hex(0x062544), smoothstep(0.0f, 1.0f, depth));
    const float ray = rays.at(p);
    col = mix(col, hex(0xC8F4FF), ray * 0.3f * (1.0f - depth));
    col = mix(col, hex(0xE2FBFF), caustic.at(p) * 0.35f * smoothstep(0.25f, 0.0f, depth));
    for (std::size_t i = 0; i < kelp.size(); ++i) {
      const Kelp& k = kelp[i];
      if (p.y < k.top) continue;
      const float rise = (p.y - k.top) / (kH - k.top);
      const float centre = kelp_x[i].at(p.y);
      const float width = 3.0f + 7.0f * rise;
      col = mix(col, mix(hex(0x1E7A5A), hex(0x0B3A32), rise),
                crisp(width - std::abs(p.x - centre)) * 0.9f);
    }
    col = mix(col, mix(hex(0xC9B27A), hex(0x6D6040), clamp01((p.y - kH * 0.86f) / 90.0f)),
              below(p, sand));
    return col;
  });
  paint_bubbles(c, 80.0f, 0.22f, 64u);
  return c;
}

// High in a clear sky: the sun, banks of cloud below, and a few birds far off.
Canvas paint_air_scene() {
  const Vec2 sun{kW * 0.18f, kH * 0.2f};
  const std::array<Profile, 3> banks{cloud_tops(kH * 0.66f, 70, 60, 71u),
                                     cloud_tops(kH * 0.78f, 100, 85, 72u),
                                     cloud_tops(kH * 0.92f, 140, 120, 73u)};
  const std::array<Color, 3> tones{hex(0xDDEBF7), hex(0xEEF5FC), hex(0xFFFFFF)};
  const CoarseField wisps(kSceneWidth, kSceneHeight, 8, [](Vec2 p) {
    return fractal_noise({p.x / 300.0f, p.y / 50.0f}, 74u, 4);
  });
  Canvas c = Canvas::laid_out(kSceneWidth, kSceneHeight);
  fill(c, [&](Vec2 p) {
    Color col = mix(hex(0x2F7FD0), hex(0xCFE8FA), smoothstep(0.0f, kH * 0.8f, p.y));
    col = mix(col, hex(0xFFF4C8), glow(p, sun, 360.0f) * 0.8f);
    col = mix(col, hex(0xFFFBEA), crisp(56.0f - length(p - sun)));
    col =
        mix(col, hex(0xFFFFFF), smoothstep(0.55f, 0.75f, wisps.at(p)) * 0.45f * (1.0f - p.y / kH));
    for (std::size_t i = 0; i < banks.size(); ++i) {
      // The tops catch the sun; lower down a cloud is in its own shade.
      const float inside = p.y - banks[i].at(p.x);
      const Color body = mix(tones[i], shade(tones[i], -0.12f), smoothstep(10.0f, 120.0f, inside));
      col = mix(col, body, below(p, banks[i]));
    }
    float birds = 0.0f;
    for (const Vec2 b : {Vec2{kW * 0.62f, kH * 0.2f}, Vec2{kW * 0.67f, kH * 0.24f},
                         Vec2{kW * 0.71f, kH * 0.18f}, Vec2{kW * 0.84f, kH * 0.32f}}) {
      const Vec2 q{std::abs(p.x - b.x), p.y - b.y};
      // A bird's wings lie within 12 pixels of its arc's centre and ink 2.2 either side:
      // the arc costs more than the rest of the sky, so it is sought only near there.
      if (std::abs(q.x - 11.0f) > 16.0f || std::abs(q.y - 8.0f) > 16.0f) continue;
      birds = std::max(birds, crisp(2.2f - sd_arc(q - Vec2{11, 8}, 12.0f, -2.7f, -0.5f, 0.0f)));
    }
    return mix(col, hex(0x3B4A66), birds * 0.7f);
  });
  return c;
}

// Deep indigo like the card backs, a faint gold lattice, and the five worlds' motifs drifting
// round the edges as watermarks, leaving the middle calm for the title and the buttons.
Canvas paint_menu_scene() {
  Canvas c = Canvas::laid_out(kSceneWidth, kSceneHeight);
  const Vec2 centre{kW / 2, kH / 2};
  fill(c, [&](Vec2 p) {
    const Vec2 d{(p.x - centre.x) / (kW / 2), (p.y - centre.y) / (kH / 2)};
    Color col = mix(hex(0x30317E), hex(0x0E0F2E), clamp01(length(d) * 0.75f));
    const float u = (p.x + p.y * 1.5f) / 60.0f;
    const float v = (p.x - p.y * 1.5f) / 60.0f;
    const float line =
        std::min(std::abs(u - std::round(u)), std::abs(v - std::round(v))) * 60.0f / 1.8f;
    return mix(col, hex(0xE3B955), clamp01(1.0f - line) * 0.07f);
  });
  int n = 0;
  for (const CardSet& set : card_sets()) {
    for (const int index : {1, 6, 10}) {
      const Motif& m = set.motifs()[static_cast<std::size_t>(index)];
      // Around an ellipse just inside the frame, so the middle stays clear.
      const float a = static_cast<float>(n++) / 15.0f * 6.2831853f + 0.2f;
      const Vec2 at{centre.x + std::cos(a) * kW * 0.42f, centre.y + std::sin(a) * kH * 0.4f};
      const float unit = 34.0f + 14.0f * hash01(n, 0, 81u);
      const float turn = (hash01(n, 1, 81u) - 0.5f) * 0.8f;
      c.paint(around(at, unit * 1.2f), [&](Vec2 p) {
        const Vec2 q = rotate(Vec2{p.x - at.x, at.y - p.y} / unit, turn);
        const float dist = motif_silhouette(m, q) * unit;
        const float body = crisp(0.5f - dist) * 0.1f;
        const float rim = crisp(1.2f - std::abs(dist)) * 0.35f;
        return with_alpha(hex(0xE3B955), std::max(body, rim));
      });
    }
  }
  return c;
}

}  // namespace make_assets
