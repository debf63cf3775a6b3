#include "backdrops.h"

#include <algorithm>
#include <cmath>

#include "card_layout.h"
#include "noise.h"
#include "sdf.h"

namespace make_assets {
namespace {

constexpr std::uint32_t kSeed = 0x4D52u;
constexpr float kTau = 6.28318531f;

float depth(Vec2 p) { return p.y / kCardHeight; }  // 0 at the top edge, 1 at the bottom

// Leaves drifting over a dappled floor, some in shadow, some catching the light.
Color forest(const CardSet& set, Vec2 p, Color c) {
  const float n = fractal_noise(p / 19.0f, kSeed, 4);
  c = mix(c, shade(c, -0.25f), smoothstep(0.45f, 0.3f, n));
  c = mix(c, set.detail, smoothstep(0.58f, 0.75f, n) * 0.22f * (1.0f - depth(p) * 0.6f));
  for_each_nearby(p, 30.0f, kSeed + 11u, [&](Vec2 off, float a, float size, float tone) {
    const float length_px = 9.0f + 6.0f * size;
    const Vec2 q = rotate(off, a * kTau) / length_px;
    const float leaf = sd_vesica(q, 0.62f, 0.42f) * length_px;
    const float vein = sd_segment(q, {0.0f, -0.45f}, {0.0f, 0.45f}) * length_px - 0.35f;
    // Mostly shadowed leaves, some sunlit, a few fallen brown ones.
    const Color ink = tone > 0.75f  ? shade(set.detail, -0.3f)
                      : tone > 0.5f ? hex(0x6B4A2B)
                                    : shade(set.bottom, -0.4f);
    const float a_leaf = coverage(leaf) * (tone > 0.75f ? 0.3f : 0.5f);
    c = mix(c, ink, a_leaf * (1.0f - 0.5f * coverage(vein)));
  });
  return c;
}

// Cooled rock split by seams: thin and dim near the top, wide and white-hot at the bottom.
// The warp bends the cell borders into cracks; the pulse varies brightness, never width,
// so a seam never breaks into dashes.
Color lava(const CardSet& set, Vec2 p, Color c) {
  const Vec2 warp{fractal_noise(p / 26.0f, kSeed + 8u, 3), fractal_noise(p / 26.0f, kSeed + 9u, 3)};
  const CellDistances cells = cell_noise((p + warp * 22.0f) / 24.0f, kSeed);
  const float gap = cells.second - cells.first;
  const float heat = 0.15f + 0.85f * smoothstep(0.15f, 1.0f, depth(p));
  const float pulse = 0.6f + 0.4f * value_noise(p / 12.0f, kSeed + 7u);
  const float width = 0.025f + 0.045f * heat;
  const float grain = fractal_noise(p / 3.0f, kSeed + 3u, 2);
  c = shade(c, -0.3f * cells.cell_value - 0.15f * grain);
  const float glow = (1.0f - smoothstep(0.0f, width * 5.0f, gap)) * heat * pulse;
  const float core = (1.0f - smoothstep(width * 0.4f, width, gap)) * (0.35f + 0.65f * heat);
  c = mix(c, shade(set.detail, -0.3f), glow * 0.5f);
  return mix(c, mix(set.detail, hex(0xFFE08A), heat * pulse), core * pulse);
}

float bubbles(Vec2 p) {
  float ring = 0.0f;
  for_each_nearby(p, 24.0f, kSeed + 21u, [&](Vec2 off, float present, float size, float) {
    if (present > 0.3f) return;
    const float r = 1.6f + 2.6f * size;
    ring = std::max(ring, coverage(std::abs(length(off) - r) - 0.45f) * 0.8f +
                              coverage(length(off - Vec2{-r * 0.35f, -r * 0.35f}) - 0.8f) * 0.6f);
  });
  return std::min(ring, 1.0f) * (0.3f + 0.7f * (1.0f - depth(p)));
}

/// Soft bright net of one caustic layer, 1 on its lines.
float caustic_layer(Vec2 p, float scale_px, std::uint32_t seed) {
  const Vec2 warp{fractal_noise(p / 30.0f, seed + 5u, 2), fractal_noise(p / 30.0f, seed + 6u, 2)};
  const CellDistances cells = cell_noise((p + warp * 18.0f) / scale_px, seed);
  return 1.0f - smoothstep(0.0f, 0.22f, cells.second - cells.first);
}

// Caustic light on the shallows, slanting rays from the surface, and a few rising bubbles.
// Two caustic layers multiplied brighten where they cross, as light through waves does.
Color water(const CardSet& set, Vec2 p, Color c) {
  const float a = caustic_layer(p, 16.0f, kSeed);
  const float b = caustic_layer(p + Vec2{7.0f, 3.0f}, 23.0f, kSeed + 40u);
  const float caustic = a * a * 0.5f + b * b * 0.35f + a * b * 0.6f;
  const float ray = smoothstep(0.55f, 0.9f, value_noise({(p.x + p.y * 0.4f) / 9.0f, 0.5f}, kSeed));
  const float shallow = 1.0f - depth(p);
  c = mix(c, set.detail, ray * shallow * 0.16f);
  c = mix(c, set.detail, std::min(caustic, 1.0f) * (0.06f + 0.26f * shallow));
  return mix(c, set.detail, bubbles(p));
}

// Frost: crystal facets of slightly different brightness, fine edges, and a few glints.
Color ice(const CardSet& set, Vec2 p, Color c) {
  const CellDistances cells = cell_noise(Vec2{p.x * 0.8f + p.y * 0.45f, p.y * 0.9f} / 22.0f, kSeed);
  const float edge = 1.0f - smoothstep(0.0f, 0.05f, cells.second - cells.first);
  c = mix(c, cells.cell_value > 0.5f ? set.detail : hex(0x8FC6DC),
          std::abs(cells.cell_value - 0.5f) * 0.45f);
  c = mix(c, set.detail, edge * 0.85f);
  float glint = 0.0f;
  for_each_nearby(p, 26.0f, kSeed + 31u, [&](Vec2 off, float present, float size, float) {
    if (present > 0.35f) return;
    const float r = 2.5f + 4.0f * size;
    const float d = std::min(sd_rhombus(off, {r, r * 0.16f}), sd_rhombus(off, {r * 0.16f, r}));
    glint = std::max(glint, coverage(d));
  });
  return mix(c, set.detail, glint);
}

// Drifting clouds, stretched sideways, denser towards the bright horizon at the bottom.
Color air(const CardSet& set, Vec2 p, Color c) {
  const float n = fractal_noise(Vec2{p.x / 34.0f, p.y / 15.0f}, kSeed, 5);
  const float cloud = smoothstep(0.5f, 0.68f, n + 0.12f * depth(p));
  const float underside = smoothstep(
      0.5f, 0.62f,
      fractal_noise(Vec2{p.x / 34.0f, (p.y - 2.5f) / 15.0f}, kSeed, 5) + 0.12f * depth(p));
  c = mix(c, shade(c, -0.08f), underside * 0.6f);
  return mix(c, set.detail, cloud * 0.8f);
}

}  // namespace

Color apply_backdrop(const CardSet& set, Vec2 p_px, Color base) {
  switch (set.backdrop) {
    case Backdrop::kForest:
      return forest(set, p_px, base);
    case Backdrop::kLava:
      return lava(set, p_px, base);
    case Backdrop::kWater:
      return water(set, p_px, base);
    case Backdrop::kIce:
      return ice(set, p_px, base);
    case Backdrop::kAir:
      return air(set, p_px, base);
  }
  return base;
}

}  // namespace make_assets
