// The icon as SVG for the hicolor theme's scalable folder: the raster drawing's shapes and
// colours, written out as rectangles, circles and paths.
#include <cmath>
#include <cstdio>
#include <string>

#include "icon.h"
#include "icon_layout.h"

namespace make_assets {
namespace {

using icon::Placement;

// Seven characters and the terminator fill the buffer exactly, and the clamp keeps each channel to
// two digits: 1.2 becomes FF rather than 132. Alpha is dropped, so opacity needs an attribute of
// its own.
std::string colour(Color c) {
  const auto byte = [](float v) { return static_cast<unsigned>(std::lround(clamp01(v) * 255.0f)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

std::string num(float v) {
  // %g drops trailing zeros and float noise, so 0.52f prints as 0.52. It follows the C locale, and
  // SVG needs a decimal point, so a locale with a decimal comma would break the file.
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

// The coordinates are fractions of the filled shape's bounding box, so the gradient fits any size
// and follows the shape's own frame.
std::string gradient(const std::string& id, Color top, Color bottom) {
  return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">" +
         "<stop offset=\"0\" stop-color=\"" + colour(top) + "\"/>" +
         "<stop offset=\"1\" stop-color=\"" + colour(bottom) + "\"/></linearGradient>\n";
}

// SVG applies the rightmost transform first: the card turns about its own centre and then moves.
// `shift` belongs to the move, so shadows fall the same way on screen whatever the tilt.
std::string place(const Placement& card, Vec2 shift = {}) {
  return "translate(" + num(card.centre.x + shift.x) + " " + num(card.centre.y + shift.y) +
         ") rotate(" + num(card.tilt_deg) + ")";
}

std::string rounded_rect(Vec2 half, float corner, const std::string& paint) {
  return "<rect x=\"" + num(-half.x) + "\" y=\"" + num(-half.y) + "\" width=\"" + num(2 * half.x) +
         "\" height=\"" + num(2 * half.y) + "\" rx=\"" + num(corner) + "\" " + paint + "/>\n";
}

// Returns with the card's group still open: back() and front() append their emblem in the same
// frame and must close it. The shadow rectangle names no fill, so it takes SVG's default black.
std::string card(const Placement& card, const std::string& fill, Color frame, float frame_alpha) {
  const Vec2 inset{icon::kFrameInset, icon::kFrameInset};
  return "<g transform=\"" + place(card, icon::kShadowOffset) + "\">" +
         rounded_rect(icon::kHalf, icon::kCorner,
                      "opacity=\"" + num(icon::kShadowAlpha) + "\" filter=\"url(#shadow)\"") +
         "</g>\n<g transform=\"" + place(card) + "\">\n" +
         rounded_rect(icon::kHalf, icon::kCorner, "fill=\"" + fill + "\"") +
         rounded_rect(icon::kHalf - inset, icon::kCorner - icon::kFrameInset / 2.0f,
                      "fill=\"none\" stroke=\"" + colour(frame) + "\" stroke-opacity=\"" +
                          num(frame_alpha) + "\" stroke-width=\"" + num(icon::kFrameWidth) + "\"");
}

std::string back() {
  const Vec2 g = icon::kGem;
  return card(icon::kBack, "url(#indigo)", icon::kGold, 1.0f) + "<path d=\"M0 " + num(-g.y) + " L" +
         num(g.x) + " 0 L0 " + num(g.y) + " L" + num(-g.x) +
         " 0 Z\" fill=\"url(#gold)\" stroke=\"" + colour(shade(icon::kGold, -0.55f)) +
         "\" stroke-width=\"1.6\"/>\n</g>\n";
}

// The heart's own frame is y up with its point at the origin, as its distance function has it.
std::string front() {
  // The rim is a stroke centred on 44 - 3.5 = 40.5 with width 4, covering 38.5 to 42.5, the same
  // band as in paint_front().
  const float r = icon::kMedallionRadius;
  // The heart is shifted in its own units first, then scaled and flipped to y down. Scaling also
  // widens strokes, so the width is divided by 50 to come out as 1.6. Each arc's chord, 0.7071, is
  // twice its radius, which makes it a half circle.
  const float s = icon::kHeartScale;
  return card(icon::kFront, "url(#face)", icon::kFaceBorder, 0.95f) + "<circle r=\"" + num(r) +
         "\" fill=\"url(#medallion)\"/>\n<circle r=\"" + num(r - 3.5f) +
         "\" fill=\"none\" stroke=\"" + colour(icon::kMedallionRim) + "\" stroke-width=\"4\"/>\n" +
         "<path transform=\"scale(" + num(s) + " " + num(-s) + ") translate(0 " +
         num(-icon::kHeartLift) +
         ")\" d=\"M0 0 L0.5 0.5 A0.353553 0.353553 0 0 1 0 1 A0.353553 0.353553 0 0 1 -0.5 0.5 Z\" "
         "fill=\"url(#heart)\" stroke=\"" +
         colour(shade(icon::kHeart, -0.55f)) + "\" stroke-width=\"" + num(1.6f / s) +
         "\"/>\n</g>\n";
}

}  // namespace

// back() and front() refer to the ids defined here, so rename them together. The shadow filter's
// area reaches 20% past the card, 24 units at its 120-unit width, which leaves room for a blur
// with a deviation of 3.
std::string icon_svg() {
  // With the view box equal to the design square, one SVG unit is one design unit.
  const std::string size = num(icon::kDesign);
  // The heart's gradient runs bottom to top: its frame is flipped.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n<defs>\n" +
         "<filter id=\"shadow\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\">"
         "<feGaussianBlur stdDeviation=\"" +
         num(icon::kShadowBlur / 2.0f) + "\"/></filter>\n" +
         "<radialGradient id=\"indigo\" r=\"0.7\"><stop offset=\"0\" stop-color=\"" +
         colour(icon::kIndigoCentre) + "\"/><stop offset=\"1\" stop-color=\"" +
         colour(icon::kIndigoEdge) + "\"/></radialGradient>\n" +
         gradient("gold", shade(icon::kGold, 0.2f), shade(icon::kGold, -0.2f)) +
         gradient("face", icon::kFaceTop, icon::kFaceBottom) +
         gradient("medallion", icon::kMedallionTop, icon::kMedallionBottom) +
         gradient("heart", shade(icon::kHeart, -0.2f), shade(icon::kHeart, 0.2f)) + "</defs>\n" +
         back() + front() + "</svg>\n";
}

}  // namespace make_assets
