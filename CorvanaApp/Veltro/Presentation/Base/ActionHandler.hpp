#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace veltro {

// Carries out what a tapped list-row item asks for. The application's own
// checks and actions (sign-in, step-up, roles, storyboards by action id) come
// with the shared actions; every item they leave goes to the base handling.
class ActionHandler : public BaseActionHandler {
public:
    // False for no item; else what the base handling answers.
    static bool execute(const std::shared_ptr<veltroui::ListRowItem>& item,
                        const std::shared_ptr<platform::ViewController>& viewController,
                        std::function<void()> completion = {});
    // Pushes the sign-in screen (scene "LoginVC" of the storyboard "Login") on
    // the screen's navigation stack with the item, the flag and the
    // completion; nothing without a navigation controller.
    static void showLogin(const std::shared_ptr<veltroui::ListRowItem>& item,
                          const std::shared_ptr<platform::ViewController>& viewController,
                          std::optional<bool> shouldPopVC = std::nullopt, std::function<void()> completionBlock = {});
};

} // namespace veltro
