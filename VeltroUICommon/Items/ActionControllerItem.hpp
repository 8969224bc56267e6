#pragma once

#include "VeltroUICommon/Items/ButtonAndAction.hpp"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ViewController;
}

namespace veltroui {

// The description of a pop-up sheet a row opens: the scene it shows, its
// builder and its buttons.
struct ActionControllerItem {
    std::string storyBoardName{};
    std::string viewControllerName{};
    std::any viewModelBuilder{};
    std::string cancelButtonTitle{};
    std::optional<std::string> cancelButtonID{};
    std::optional<std::vector<ButtonAndAction>> buttonsAndActions{};
    std::weak_ptr<platform::ViewController> parentViewController{};
};

} // namespace veltroui
