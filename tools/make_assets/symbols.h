#pragma once
// The twelve face symbols, as signed distances in a y-up frame where each fits a circle of
// radius about 1 centred on the origin. Sizes are tuned by eye so that they carry the same
// visual weight: a circle of radius 1 would look much bigger than a triangle of radius 1.
#include <array>

#include "vec2.h"

namespace make_assets {

enum class Symbol {
  kCircle,
  kTriangle,
  kSquare,
  kDiamond,
  kStar,
  kHeart,
  kHexagon,
  kCross,
  kCrescent,
  kRing,
  kDrop,
  kBolt,
};

inline constexpr int kSymbolCount = 12;

inline constexpr std::array<Symbol, kSymbolCount> kAllSymbols{
    Symbol::kCircle,   Symbol::kTriangle, Symbol::kSquare,  Symbol::kDiamond,
    Symbol::kStar,     Symbol::kHeart,    Symbol::kHexagon, Symbol::kCross,
    Symbol::kCrescent, Symbol::kRing,     Symbol::kDrop,    Symbol::kBolt};

float symbol_distance(Symbol symbol, Vec2 p);

}  // namespace make_assets
