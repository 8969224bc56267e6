#pragma once

#include "Platform/UI/ViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The window's root screen: shows one child at a time (the welcome screen,
// then the tab bar) and swaps it whole.
class RootViewController : public platform::ViewController {
public:
    // Keeps the deep link for the welcome screen and shows the first screen of
    // the storyboard "Welcome" (which authenticates the device session anew).
    void loadInitialViewController(std::optional<std::string> deeplinkURL = std::nullopt);
    // Replaces the shown child with `controller`.
    void switchToViewController(const std::shared_ptr<platform::ViewController>& controller);

    std::shared_ptr<platform::ViewController> currentViewController() const;
    const std::optional<std::string>& deeplinkURL() const { return deeplinkURL_; }

private:
    std::optional<std::string> deeplinkURL_;
};

} // namespace veltro
