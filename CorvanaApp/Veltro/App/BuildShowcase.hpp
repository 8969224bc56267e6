#pragma once

#include <memory>

namespace platform {
class Window;
}

namespace veltro {

// What the window shows until the shell's screens exist: the list-row kit's
// rows in their styles, the basic controls, a form of every field kind, and
// the application's display rows and row views, on five tabs.
class BuildShowcase {
public:
    static std::shared_ptr<platform::Window> makeWindow();
};

} // namespace veltro
