#pragma once

namespace veltroui {

// Divider looks, named by position by the callers.
enum class DividerStyle {
    fullWidth,     // 0: hairline across the row
    inset,         // 1: hairline with side margins
    thick,         // 2: a band four points high between stacked views; a hairline as a list row
    sectionBreak,  // 3: a one-point line with space above and below
};

} // namespace veltroui
