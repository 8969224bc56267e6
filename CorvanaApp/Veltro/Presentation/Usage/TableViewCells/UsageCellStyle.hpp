#pragma once

namespace veltro {

// The looks of a line inside an opened usage card.
enum class UsageCellStyle {
    BOLD,
    LIGHT,
    LARGE_TOP_SPACE,
    BLACK,
    DEFAULT,
};

} // namespace veltro
