#pragma once

#include <initializer_list>
#include <memory>

namespace platform {
class View;
class ViewController;
class Window;
} // namespace platform

namespace testsupport {

// A shown window whose root screen holds the given views. The drivers act
// only on what a person could see, so a test of a single view puts it here.
class ShownScreen {
public:
    explicit ShownScreen(std::initializer_list<std::shared_ptr<platform::View>> views = {});
    explicit ShownScreen(const std::shared_ptr<platform::View>& view) : ShownScreen({view}) {}
    void add(const std::shared_ptr<platform::View>& view);

    std::shared_ptr<platform::Window> window;
    std::shared_ptr<platform::ViewController> screen;
};

} // namespace testsupport
