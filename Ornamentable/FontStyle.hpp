#pragma once

#include <optional>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace ornamentable {

// Named text styles. The order is fixed: callers pass styles by position
// (NavTitle is 4, Body1 is 8).
enum class FontStyle {
    Unknown = 0,
    H1 = 1,
    H2 = 2,
    H3 = 3,
    NavTitle = 4,
    H4 = 5,
    CellTitle = 6,
    SectionTitle = 7,
    Body1 = 8,
    Legal = 9,
    CTATitle = 10,
};

std::string_view rawValue(FontStyle style);
// Exact, case-sensitive match; any other text is no style.
std::optional<FontStyle> fontStyleFromRawValue(std::string_view raw);

} // namespace ornamentable
