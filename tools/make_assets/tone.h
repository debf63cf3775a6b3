#pragma once
// The game's short sound effects, synthesised at kSampleRate_hz as mono floats. Each starts
// and ends at silence (no click) and is normalised to a fixed peak.
#include <vector>

namespace make_assets {

/// A card being flicked over: a bright band-passed noise snap over a soft low thump.
std::vector<float> make_flip_sound();

/// A pair found: two quick bell-like notes rising a fifth.
std::vector<float> make_find_sound();

/// No pair: a soft, low, falling blip.
std::vector<float> make_miss_sound();

}  // namespace make_assets
