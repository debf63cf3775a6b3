#pragma once
// An animation is named data: a length and tracks, each moving one property of one
// element (by path from the animator's parent) through keyframes.
#include <string>
#include <vector>

#include "platform/core/time.h"

namespace platform {

class Element;

enum class Property { PositionX, PositionY, ScaleX, ScaleY, Alpha, Visible, Z };

enum class Interpolation {
  Linear,
  Discrete,  // holds each key's value until the next key
  Sine,      // ease in and out between keys
  EaseIn,    // cubic: sets off slowly, arrives at full speed (a card closing to its edge)
  EaseOut,   // cubic: sets off at full speed, settles gently (a card opening)
  BackOut,   // overshoots the next key a little and settles back on it (a panel landing)
};

struct Keyframe {
  Micros at = 0;
  double value = 0;
};

struct Track {
  std::string target;  // path from the animator's parent; "" for the parent itself
  Property property = Property::Alpha;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<Keyframe> keys;  // in time order

  double value_at(Micros t) const;
};

struct Animation {
  Micros length = 0;
  std::vector<Track> tracks;
};

void apply_property(Element& element, Property property, double value);

}  // namespace platform
