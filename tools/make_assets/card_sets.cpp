/*
 * Holds the fixed table of card sets, handed out through card_sets(). The entries are constants
 * built at compile time, and `motifs` is a function pointer, so the motif lists themselves are
 * left to a later call. The colours are read by the painters of the body, border and medallion.
 */
#include "card_sets.h"

namespace make_assets {
namespace {

// The initialisers must follow the member order of CardSet. Raise the 5 only together with a new
// entry, or the extra element has empty names and a null `motifs`. icon_layout.h repeats the
// forest gradient, border and medallion colours, so keep both alike.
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
     .motifs = forest_motifs},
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
     .motifs = lava_motifs},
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
     .motifs = water_motifs},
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
     .motifs = ice_motifs},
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
     .motifs = air_motifs},
}};

}  // namespace

// The span points into static storage and stays valid for the whole run.
std::span<const CardSet> card_sets() { return kSets; }

}  // namespace make_assets
