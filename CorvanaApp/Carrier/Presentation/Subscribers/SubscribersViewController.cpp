/*
 * Assembles the line switcher and starts it: makeScene gives the screen its table manager and
 * presenter, and viewDidLoad joins the two before asking the presenter to present. The presenter
 * is found again by a cast each time it is needed, so a screen given a presenter of another class
 * keeps its title but asks for no lines.
 */
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersPresenterImpl.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersTableViewMananger.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<SubscribersViewController> SubscribersViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SubscribersViewController>();
    screen->useSceneTable(std::make_shared<SubscribersTableViewMananger>());
    screen->setPresenterObject(std::make_shared<SubscribersPresenterImpl>());
    return screen;
}

std::shared_ptr<SubscribersPresenterImpl> SubscribersViewController::presenter() const {
    return std::dynamic_pointer_cast<SubscribersPresenterImpl>(presenterObject());
}

void SubscribersViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    auto lines = presenter();
    // The delegate goes in before the scene is presented, so rows that appear during presentScene
    // already have a presenter to take their taps.
    if (auto manager = tableViewManager()) manager->setDelegate(lines);
    if (lines) lines->presentScene();
}

std::optional<std::string> SubscribersViewController::navigationTitle() {
    return getLocalizedString("Subscribers.Select.Screen.Title");
}

void SubscribersViewController::reportAnalytics() {
    ListRowViewController::reportAnalytics();
    if (auto lines = presenter()) {
        lines->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                         std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PAGENAME_SELECT_USER));
    }
}

} // namespace veltro
