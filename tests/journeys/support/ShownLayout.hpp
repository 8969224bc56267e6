#pragma once

#include <map>
#include <string>
#include <vector>

class QWidget;

namespace journeys {

// How the texts and controls in sight are laid out, as a person sees it: a
// word cut short ("Lla" of "Llamar", "Código …") or split inside itself over
// two lines ("-" above "$5.00"), a text or control drawn past the window's
// edge, a text drawn over another text, a control over another, two scroll
// bars side by side. It also keeps what the bar of each screen looked like:
// a screen come back to (from a chooser over it) shows the same bar buttons
// at the same height.
class ShownLayout {
public:
    // What is wrong in the window's layout now, one line each; `screen` names
    // the screen on top and its title, for the bar's memory.
    std::vector<std::string> faults(QWidget* window, const std::string& screen);

private:
    struct Bar {
        int top = 0;
        std::vector<std::string> buttons;
    };
    // The bar of each screen when it was first seen.
    std::map<std::string, Bar> bars_;
};

} // namespace journeys
