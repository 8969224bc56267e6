#pragma once

#include "Platform/UI/Font.hpp"

namespace platform {

// What every navigation bar of the application looks like, set once as the
// application launches: the font of its title (17 points bold until set).
// The window's bars read it as they are made.
class NavigationBarAppearance {
public:
    static Font titleFont();
    static void setTitleFont(Font font);
};

} // namespace platform
