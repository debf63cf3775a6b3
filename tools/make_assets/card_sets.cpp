#include "card_sets.h"

namespace make_assets {
namespace {

// The twelve symbol colours, picked to stay apart in hue and lightness so that no two
// faces of a set share a colour, and readable with a dark outline on a light disc.
constexpr Color kRed = hex(0xE0312F);
constexpr Color kOrange = hex(0xF5891F);
constexpr Color kYellow = hex(0xF6C61E);
constexpr Color kLime = hex(0x8CC83C);
constexpr Color kGreen = hex(0x1E9A4B);
constexpr Color kTeal = hex(0x12A89C);
constexpr Color kSky = hex(0x33A8EE);
constexpr Color kBlue = hex(0x2B4FD2);
constexpr Color kPurple = hex(0x7B3FC9);
constexpr Color kMagenta = hex(0xD8399B);
constexpr Color kBrown = hex(0x8D5A30);
constexpr Color kCharcoal = hex(0x3B3F4C);

// Order: circle, triangle, square, diamond, star, heart, hexagon, cross, crescent, ring,
// drop, bolt. The heart stays red in every set; the rest are shuffled so each set feels new.
constexpr std::array<CardSet, 5> kSets{{
    {.folder = "forest",
     .stem = "forest",
     .backdrop = Backdrop::kForest,
     .top = hex(0x5C8A3C),
     .bottom = hex(0x203A1E),
     .detail = hex(0xE8F08A),
     .border = hex(0xF1EBCF),
     .medallion_top = hex(0xF6F1DC),
     .medallion_bottom = hex(0xDCD2AE),
     .medallion_rim = hex(0x7A5A34),
     .ink = hex(0xF3EBC8),
     .symbol_colours = {kOrange, kGreen, kBrown, kTeal, kYellow, kRed, kPurple, kBlue, kLime,
                        kMagenta, kSky, kCharcoal}},
    {.folder = "lava",
     .stem = "lava",
     .backdrop = Backdrop::kLava,
     .top = hex(0x3C1A12),
     .bottom = hex(0x110605),
     .detail = hex(0xFF6A1A),
     .border = hex(0xFFD08A),
     .medallion_top = hex(0xEDE3DA),
     .medallion_bottom = hex(0xC9B8AA),
     .medallion_rim = hex(0xFF7A2A),
     .ink = hex(0xFFB65C),
     .symbol_colours = {kOrange, kCharcoal, kGreen, kSky, kYellow, kRed, kBrown, kPurple, kTeal,
                        kMagenta, kBlue, kLime}},
    {.folder = "water",
     .stem = "water",
     .backdrop = Backdrop::kWater,
     .top = hex(0x2E97BE),
     .bottom = hex(0x0A2F55),
     .detail = hex(0xBFF3FF),
     .border = hex(0xE2F7FF),
     .medallion_top = hex(0xF0FAFD),
     .medallion_bottom = hex(0xC3E4EE),
     .medallion_rim = hex(0x1F6F93),
     .ink = hex(0xEAFBFF),
     .symbol_colours = {kGreen, kMagenta, kOrange, kPurple, kYellow, kRed, kSky, kBrown, kCharcoal,
                        kLime, kBlue, kTeal}},
    {.folder = "ice",
     .stem = "ice",
     .backdrop = Backdrop::kIce,
     .top = hex(0xF4FCFF),
     .bottom = hex(0xAEDDEE),
     .detail = hex(0xFFFFFF),
     .border = hex(0xFFFFFF),
     .medallion_top = hex(0xFFFFFF),
     .medallion_bottom = hex(0xDDF2FA),
     .medallion_rim = hex(0x7FC3DD),
     .ink = hex(0x2D6F8C),
     .symbol_colours = {kPurple, kBlue, kMagenta, kGreen, kOrange, kRed, kTeal, kCharcoal, kSky,
                        kBrown, kLime, kYellow}},
    {.folder = "Air",
     .stem = "air",
     .backdrop = Backdrop::kAir,
     .top = hex(0x6FB8EC),
     .bottom = hex(0xDDEFFB),
     .detail = hex(0xFFFFFF),
     .border = hex(0xFFFFFF),
     .medallion_top = hex(0xFCFEFF),
     .medallion_bottom = hex(0xE0EEF9),
     .medallion_rim = hex(0x8DB9DE),
     .ink = hex(0x245C8F),
     .symbol_colours = {kBlue, kOrange, kLime, kMagenta, kYellow, kRed, kBrown, kGreen, kPurple,
                        kTeal, kSky, kCharcoal}},
}};

}  // namespace

std::span<const CardSet> card_sets() { return kSets; }

}  // namespace make_assets
