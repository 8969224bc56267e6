#pragma once

#include "Platform/Text/JSONParser.hpp"

namespace veltro {

// The one reader of outside JSON text, which the platform layer keeps (its
// geocoder reads the places service's answers with it too).
using JSONParser = platform::JSONParser;

} // namespace veltro
