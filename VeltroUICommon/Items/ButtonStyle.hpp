#pragma once

namespace veltroui {

// The look of a button row's button.
enum class ButtonStyle {
    primary,    // filled in the brand colour
    secondary,  // outlined
    tertiary,   // text only
    inactive,   // greyed
};

} // namespace veltroui
