/*
 * Joins the screen to its table manager and presenter and has the presenter refill the rows on
 * every appearance. Once on screen, it takes a survey form lying directly beneath it out of the
 * navigation stack, so that going back skips the form.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashPresenter.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ChatSplashViewController> ChatSplashViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ChatSplashViewController>();
    screen->useSceneTable(std::make_shared<ListRowTableViewManager>());
    screen->setPresenterObject(std::make_shared<ChatSplashPresenter>());
    return screen;
}

std::shared_ptr<ChatSplashPresenter> ChatSplashViewController::presenter() const {
    return std::dynamic_pointer_cast<ChatSplashPresenter>(presenterObject());
}

void ChatSplashViewController::viewWillAppear(bool animated) {
    ListRowViewController::viewWillAppear(animated);
    if (auto splash = presenter()) splash->presentScene();
    view()->setBackgroundColor(platform::Color::white());
    if (auto manager = tableViewManager(); manager && manager->tableView()) {
        manager->tableView()->setBackgroundColor(platform::Color::white());
    }
}

void ChatSplashViewController::viewDidAppear(bool animated) {
    ListRowViewController::viewDidAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    auto stack = navigation->viewControllers();
    // The size is tested first because size() - 2 is unsigned and would wrap round for a single
    // screen. With [support, survey, splash] the entry at index 1 is the survey, and [support,
    // splash] is set back without animation. The stack is a copy, so erasing alone changes
    // nothing.
    if (stack.size() >= 2 && std::dynamic_pointer_cast<ChatSurveyViewController>(stack[stack.size() - 2])) {
        stack.erase(stack.end() - 2);
        navigation->setViewControllers(std::move(stack), false);
    }
}

std::optional<std::string> ChatSplashViewController::navigationTitle() { return getLocalizedString("Chat.Title"); }

} // namespace veltro
