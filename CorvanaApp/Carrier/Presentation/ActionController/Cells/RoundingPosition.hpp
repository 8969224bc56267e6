#pragma once

#include <optional>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Which corners of an action sheet text row are rounded, by the row's place in its group.
enum class RoundingPosition {
    top = 0,     // top-left and top-right
    bottom = 1,  // bottom-left and bottom-right
    all = 2,     // all four
    none = 3,    // none
};

// The position of a raw value (0 to 3); any other value is none of them.
std::optional<RoundingPosition> roundingPositionFromRawValue(int rawValue);
int rawValue(RoundingPosition position);

} // namespace veltro
