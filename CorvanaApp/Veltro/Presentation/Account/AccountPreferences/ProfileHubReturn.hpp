#pragma once

#include <memory>

namespace platform {
class ViewController;
}

namespace veltro {

// The way back from the address screens to the profile hub below them.
class ProfileHubReturn {
public:
    // Removes every screen above the topmost profile hub of the screen's
    // navigation stack, animated; nothing without a hub or navigation controller.
    static void dismissToHub(const std::shared_ptr<platform::ViewController>& screen);
    // Pops to the lowest profile hub of the stack, animated; nothing without one.
    static void popToFirstHub(const std::shared_ptr<platform::ViewController>& screen);
};

} // namespace veltro
