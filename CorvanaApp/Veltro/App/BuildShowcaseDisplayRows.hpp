#pragma once

#include <memory>

namespace platform {
class ViewController;
}

namespace veltro {

// The application's own display rows on two screens of the showcase: every
// list-row cell in its styles in a list-row table, and the views that pages
// stack (address summary, switcher, single-choice cards, choice buttons).
class BuildShowcaseDisplayRows {
public:
    static std::shared_ptr<platform::ViewController> makeRowsScreen();
    static std::shared_ptr<platform::ViewController> makeViewsScreen();
};

} // namespace veltro
