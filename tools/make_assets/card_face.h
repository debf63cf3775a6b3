#pragma once
// Card faces. The background (gradient, texture, border, medallion) is the same for all twelve
// faces of a set, so it is painted once and copied for each symbol.
//
//   const Canvas base = paint_face_background(set);
//   const Canvas face = paint_face(set, base, 4);  // the fifth motif, <stem>card5
#include <vector>

#include "canvas.h"
#include "card_sets.h"

namespace make_assets {

/// Opaque: JPEG has no alpha, so the corners outside the rounded card are kCornerFill; the
/// game cuts them away as it loads the face, to the back's radius.
Canvas paint_face_background(const CardSet& set);

/// `index` is 0-based into the set's motifs.
Canvas paint_face(const CardSet& set, const Canvas& background, int index);

/// All twelve faces of a set, in file order.
std::vector<Canvas> paint_faces(const CardSet& set);

/// Behind the rounded corners of the faces, where the back is transparent.
inline constexpr Color kCornerFill = hex(0x1E2028);

}  // namespace make_assets
