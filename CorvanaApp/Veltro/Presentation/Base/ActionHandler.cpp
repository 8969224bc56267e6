#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"

#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

bool ActionHandler::execute(const std::shared_ptr<veltroui::ListRowItem>& item,
                            const std::shared_ptr<platform::ViewController>& viewController,
                            std::function<void()> completion) {
    if (!item || !viewController) return false;
    return BaseActionHandler::execute(item, viewController, std::move(completion));
}

void ActionHandler::showLogin(const std::shared_ptr<veltroui::ListRowItem>& item,
                              const std::shared_ptr<platform::ViewController>& viewController,
                              std::optional<bool> shouldPopVC, std::function<void()> completionBlock) {
    auto storyboard = platform::Storyboard::named("Login");
    auto login = std::dynamic_pointer_cast<LoginVC>(storyboard ? storyboard->instantiateViewController("LoginVC")
                                                               : nullptr);
    if (!login) {
        showDebugMessage("The sign-in screen is missing from the storyboard Login");
        return;
    }
    login->setHidesBottomBarWhenPushed(true);
    login->setListRowItem(item);
    login->setShouldPopVC(shouldPopVC);
    login->setCompletionBlock(std::move(completionBlock));
    if (auto navigation = viewController ? viewController->navigationController() : nullptr) {
        navigation->pushViewController(login, true);
    }
}

} // namespace veltro
