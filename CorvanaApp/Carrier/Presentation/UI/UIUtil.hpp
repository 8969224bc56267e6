#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class ViewController;
}

namespace veltro {

// Navigation-bar helpers.
class UIUtil {
public:
    // Gives the top screen of the view controller's navigation stack a back
    // button with that title (and action, when given) for the screen pushed
    // above it; nothing without a navigation controller or top screen.
    static void addNavigationBackButton(const std::shared_ptr<platform::ViewController>& viewController,
                                        const std::string& text, std::function<void()> action = {});
};

} // namespace veltro
