#pragma once

#include <memory>
#include <string>

namespace platform {

class View;
class ViewController;
class Window;

// The visible screen as plain text, for terminals: the navigation bar's title
// and buttons, the screen's texts, buttons, fields (secret ones masked),
// switches and table rows, the tab bar, and any presented screen or alert.
class OutlineRenderer {
public:
    static std::string render(const Window& window);
    static std::string renderController(const std::shared_ptr<ViewController>& controller);
    static std::string renderView(const std::shared_ptr<View>& view);
};

} // namespace platform
