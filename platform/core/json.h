#pragma once
// JSON everywhere goes through nlohmann-json; this is the one include for it.
#include <nlohmann/json.hpp>

namespace platform {
using Json = nlohmann::json;
/// Key order as inserted, so a written file reads in the order the game built it.
using OrderedJson = nlohmann::ordered_json;
}  // namespace platform
