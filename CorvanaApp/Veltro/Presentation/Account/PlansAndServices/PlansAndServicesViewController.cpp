/*
 * Shows a vertical stack inside a scroll view and leaves the filling of it to the presenter. The
 * stack exists from construction and joins the view tree when the view loads; each appearance then
 * asks the presenter to load. Page tracking goes through the same presenter, and both paths do
 * nothing of their own when it is missing.
 */
#include "CorvanaApp/Veltro/Presentation/Account/PlansAndServices/PlansAndServicesViewController.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/PlansAndServices/PlansAndServicesPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// Built here rather than in viewDidLoad, so stackView() hands out a stack even before the view has
// loaded.
PlansAndServicesViewController::PlansAndServicesViewController() : stackView_(std::make_shared<platform::StackView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
}

std::shared_ptr<PlansAndServicesViewController> PlansAndServicesViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<PlansAndServicesViewController>();
    screen->setPresenterObject(std::make_shared<PlansAndServicesPresenter>());
    return screen;
}

// The base class keeps the presenter object under a more general type. With none set, or one of
// another type, the cast gives null, so the callers here test the result first.
std::shared_ptr<PlansAndServicesPresenter> PlansAndServicesViewController::presenter() const {
    return std::dynamic_pointer_cast<PlansAndServicesPresenter>(presenterObject());
}

std::optional<std::string> PlansAndServicesViewController::navigationTitle() {
    return getLocalizedString("PAS.Title");
}

void PlansAndServicesViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto scroll = std::make_shared<platform::ScrollView>();
    scroll->addSubview(stackView_);
    view()->addSubview(scroll);
}

void PlansAndServicesViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    if (auto loader = presenter()) loader->presentScene();
}

void PlansAndServicesViewController::reportAnalytics() {
    AppBaseViewController::reportAnalytics();
    if (auto reporter = presenter()) {
        reporter->trackPage(
            std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
            std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PLANS_AND_SERVICES));
    }
}

} // namespace veltro
