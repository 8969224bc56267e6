#pragma once

#include "Platform/UI/Font.hpp"

namespace veltroui {

// Named fonts of the palette.
class Fonts {
public:
    // The face of every font of the palette.
    static constexpr const char* face = "Helvetica Neue";

    static platform::Font semiboldRegular();
    static platform::Font semiboldLarge();
    static platform::Font regularRegular();
    static platform::Font regularMedium();
    static platform::Font lightXXXLarge();
    static platform::Font lightXXLarge();
    static platform::Font lightLarge();
    static platform::Font lightRegular();
    static platform::Font regularXXLarge();
    static platform::Font thinXXLarge();
    static platform::Font thinRegular();
};

} // namespace veltroui
