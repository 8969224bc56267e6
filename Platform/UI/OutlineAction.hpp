#pragma once

#include "Platform/UI/DriverResult.hpp"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// One thing a person can do on the screen, as the numbered outline lists it:
// what it is, whether it needs text first (a field's new text, a picker's row,
// a number of stars) and the act itself, which goes through UIDriver as a
// click in the window does. The act holds its views weakly: once they are gone
// it is refused.
struct OutlineAction {
    // What the outline shows for it ("[Continue]", "<Email: >", "Billing").
    std::string label;
    // When the act needs text: what to type ("New text for Email").
    std::optional<std::string> asks;
    // The text asked for is a secret (a secure field's): not shown while typed.
    bool secret = false;
    std::function<DriverResult(const std::string& text)> perform;
};

} // namespace platform
