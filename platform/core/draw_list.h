#pragma once
// What a frame shows, as plain data: the core fills it, a backend alone reads it.
#include <string>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

struct DrawRect {
  Rect rect;
  Color color;
  double corner_radius = 0;
  double stroke = 0;  // a band this wide just inside the edge, the middle left as it was; 0: filled
  friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

struct DrawImage {
  std::string path;  // as the game names it, relative to the asset root
  Rect rect;
  double alpha = 1;
  Color tint{255, 255, 255, 255};  // multiplies the picture's colours; white leaves them
  // The corners' radius as a share of the picture's own width, so a squeezed or grown
  // picture keeps its shape and every copy of it the same curve; 0: square.
  double corner_share = 0;
  friend bool operator==(const DrawImage&, const DrawImage&) = default;
};

enum class TextAlign { Left, Centre };

struct DrawText {
  std::string text;  // markup already stripped
  Rect box;
  int size_px = 24;
  Color color;
  TextAlign align = TextAlign::Left;
  // A rounded plate under the text, sized to it as drawn, so the text reads on any
  // picture; none while transparent. Its margin and corner are pixels, like size_px.
  Color backing{0, 0, 0, 0};
  double backing_margin = 0;
  friend bool operator==(const DrawText&, const DrawText&) = default;
};

using DrawCommand = std::variant<DrawRect, DrawImage, DrawText>;

struct DrawList {
  Color clear{24, 28, 38, 255};
  std::vector<DrawCommand> commands;
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace platform
