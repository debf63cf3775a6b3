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
    {"forest", "forest", Backdrop::kForest, hex(0x5C8A3C), hex(0x203A1E), hex(0xE8F08A),
     hex(0xF1EBCF), hex(0xF6F1DC), hex(0xDCD2AE), hex(0x7A5A34), hex(0xF3EBC8),
     {kOrange, kGreen, kBrown, kTeal, kYellow, kRed, kPurple, kBlue, kLime, kMagenta, kSky,
      kCharcoal}},
    {"lava", "lava", Backdrop::kLava, hex(0x3C1A12), hex(0x110605), hex(0xFF6A1A),
     hex(0xFFD08A), hex(0xEDE3DA), hex(0xC9B8AA), hex(0xFF7A2A), hex(0xFFB65C),
     {kOrange, kCharcoal, kGreen, kSky, kYellow, kRed, kBrown, kPurple, kTeal, kMagenta, kBlue,
      kLime}},
    {"water", "water", Backdrop::kWater, hex(0x2E97BE), hex(0x0A2F55), hex(0xBFF3FF),
     hex(0xE2F7FF), hex(0xF0FAFD), hex(0xC3E4EE), hex(0x1F6F93), hex(0xEAFBFF),
     {kGreen, kMagenta, kOrange, kPurple, kYellow, kRed, kSky, kBrown, kCharcoal, kLime, kBlue,
      kTeal}},
    {"ice", "ice", Backdrop::kIce, hex(0xF4FCFF), hex(0xAEDDEE), hex(0xFFFFFF), hex(0xFFFFFF),
     hex(0xFFFFFF), hex(0xDDF2FA), hex(0x7FC3DD), hex(0x2D6F8C),
     {kPurple, kBlue, kMagenta, kGreen, kOrange, kRed, kTeal, kCharcoal, kSky, kBrown, kLime,
      kYellow}},
    {"Air", "air", Backdrop::kAir, hex(0x6FB8EC), hex(0xDDEFFB), hex(0xFFFFFF), hex(0xFFFFFF),
     hex(0xFCFEFF), hex(0xE0EEF9), hex(0x8DB9DE), hex(0x245C8F),
     {kBlue, kOrange, kLime, kMagenta, kYellow, kRed, kBrown, kGreen, kPurple, kTeal, kSky,
      kCharcoal}},
}};

}  // namespace

std::span<const CardSet> card_sets() { return kSets; }

}  // namespace make_assets
