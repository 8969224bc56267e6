/*
 * Puts views under a root screen in a visible window; the window is shown before the first view is
 * added, so views join a screen already on display.
 */
#include "tests/support/ShownScreen.hpp"

#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace testsupport {

ShownScreen::ShownScreen(std::initializer_list<std::shared_ptr<platform::View>> views)
    : window(std::make_shared<platform::Window>()), screen(std::make_shared<platform::ViewController>()) {
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    for (const auto& view : views) add(view);
}

void ShownScreen::add(const std::shared_ptr<platform::View>& view) { screen->view()->addSubview(view); }

} // namespace testsupport
