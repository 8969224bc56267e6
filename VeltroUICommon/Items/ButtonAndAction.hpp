#pragma once

#include "Rizirara/Domain/ActionList/Action.hpp"

#include <functional>
#include <optional>
#include <string>

namespace veltroui {

// A button of an action sheet and what it does.
struct ButtonAndAction {
    std::string buttonTitle{};
    rizirara::Action actionType = rizirara::Action::NONE;
    std::optional<std::string> actionURI{};
    std::function<void()> executeBlock{};
    // A plain closing row: the sheet only goes away.
    std::optional<bool> justPop{};
};

} // namespace veltroui
