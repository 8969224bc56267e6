#pragma once

#include "Platform/UI/OutlineAction.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class View;
class ViewController;
class Window;

// The visible screen as plain text, for terminals: the navigation bar's title
// and buttons, the screen's texts, buttons, fields (secret ones masked),
// switches and table rows, the tab bar, and any presented screen or alert,
// then what shows for the view being edited (a picker and its bar).
class OutlineRenderer {
public:
    // The outline with a number in front of each thing a person can do now
    // (within reach, as UIDriver sees it), in reading order from 1: buttons,
    // switches, check boxes, fields, rows, segments, tabs, bar buttons, the
    // back button, an alert's buttons, links, pickers. A field, switch or check
    // box is named by its accessible name (a field without one by its
    // placeholder), a button by its title, else its accessible name.
    struct Numbered {
        std::string text;
        std::vector<OutlineAction> actions;  // number n is actions[n - 1]
    };

    static std::string render(const Window& window);
    static Numbered renderNumbered(const Window& window);
    static std::string renderController(const std::shared_ptr<ViewController>& controller);
    static std::string renderView(const std::shared_ptr<View>& view);
};

} // namespace platform
