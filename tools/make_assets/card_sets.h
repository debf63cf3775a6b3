#pragma once
// The five card sets: where their faces go, their motifs and the colours that give each its mood.
#include <array>
#include <span>
#include <string_view>

#include "color.h"
#include "motif.h"

namespace make_assets {

/// Which procedural backdrop a set's faces share.
enum class Backdrop { kForest, kLava, kWater, kIce, kAir };

struct CardSet {
  std::string_view folder;  ///< under sprites/cards/; the air set's folder is capitalised
  std::string_view stem;    ///< file names are <stem>card<1..12>.JPG
  Backdrop backdrop;
  Color top;     ///< background gradient, top of the card
  Color bottom;  ///< background gradient, bottom of the card
  Color detail;  ///< the backdrop's texture (cracks, ripples, clouds...)
  Color border;
  Color medallion_top;  ///< the light disc behind the symbol
  Color medallion_bottom;
  Color medallion_rim;
  std::span<const Motif> (*motifs)();  ///< the twelve, in face order
};

std::span<const CardSet> card_sets();

}  // namespace make_assets
