/*
 * Runs the plans and services screen: it starts the fetch, wires the line selector, and lays out
 * plan and services once they are there. Drawing is left to a view manager created on first use,
 * which gets the screen's stack and this presenter. The screen is looked up anew for each use and
 * may be absent. Closures that outlast a call hold the presenter weakly, so a pending tap does not
 * keep it alive.
 */
#include "CorvanaApp/Veltro/Presentation/Account/PlansAndServices/PlansAndServicesPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/PlansAndServices/PlansAndServicesViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ErrorDisplayType.hpp"
#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Accounts/Services/ServicesEntity.hpp"
#include "Rizirara/Domain/PlansAndServices/PlanEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Managers/PlansAndServicesViewManager.hpp"

#include <algorithm>

namespace veltro {

namespace {

// Names the tap on the line selector for runGuardedTap.
constexpr const char* kPlansAndServicesLinesTap = "PlansAndServices.lines";

std::string plansAndServicesSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT);
}

} // namespace

// Gives null when no screen is attached or when it is of another class, so callers that use the
// result directly have to test it.
std::shared_ptr<PlansAndServicesViewController> PlansAndServicesPresenter::viewController() const {
    return std::dynamic_pointer_cast<PlansAndServicesViewController>(viewControllerObject());
}

// The same manager is kept from then on, so the selector that presentScene asks for and the later
// layout belong to one object.
std::shared_ptr<veltroui::PlansAndServicesViewManager> PlansAndServicesPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<veltroui::PlansAndServicesViewManager>();
    return viewManager_;
}

std::shared_ptr<platform::StackView> PlansAndServicesPresenter::stackView() const {
    auto screen = viewController();
    return screen ? screen->stackView() : nullptr;
}

// The static cast is unchecked and relies on the base's weak reference pointing to this very
// object.
std::weak_ptr<veltroui::PlansAndServices> PlansAndServicesPresenter::plansAndServicesWeak() {
    return std::static_pointer_cast<PlansAndServicesPresenter>(appBaseWeak().lock());
}

void PlansAndServicesPresenter::presentScene() {
    getCurrentPlansAndServices();
    // A selector that already exists is wired here. Wiring it a second time is harmless, because
    // didCreateSelector installs no second tap on the same content view.
    if (auto selector = viewManager()->selector()) didCreateSelector(selector);
}

void PlansAndServicesPresenter::didCreateSelector(
    const std::shared_ptr<veltroui::SubscriberSelectTableViewCell>& selector) {
    if (!selector) return;
    auto self = std::static_pointer_cast<PlansAndServicesPresenter>(appBaseWeak().lock());
    selector->setDelegate(self);
    // The check compares views and not just whether a tap exists: a new selector has another
    // content view and so gets its own tap, while a repeated call for the same one returns here
    // with only the delegate set again.
    auto content = selector->contentView();
    // One tap, one line list: the selector keeps the one tap it was given.
    if (auto installed = selectorTap_.lock(); installed && installed->view() == content) return;
    std::weak_ptr<PlansAndServicesPresenter> weak = self;
    auto tap = std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
        if (auto presenter = weak.lock()) presenter->showSubscribersList();
    });
    content->addGestureRecognizer(tap);
    selectorTap_ = tap;
}

// The line list is loaded before the guard is entered, so a storyboard that gives no controller
// ends the tap with nothing reported or pushed.
void PlansAndServicesPresenter::showSubscribersList() {
    auto lines = Utils::getStoryboardInitialViewController("Subscribers");
    if (!lines) return;
    std::weak_ptr<PlansAndServicesPresenter> weak =
        std::static_pointer_cast<PlansAndServicesPresenter>(appBaseWeak().lock());
    runGuardedTap(kPlansAndServicesLinesTap, [weak, lines](std::function<void()> done) {
        if (auto presenter = weak.lock()) {
            // Reported before the navigation controller is looked up, so the tap counts even when
            // there is nothing to push onto.
            presenter->reportMDNSelectAnalytics();
            auto screen = presenter->viewController();
            if (auto navigation = screen ? screen->navigationController() : nullptr) {
                navigation->pushViewController(lines, true);
            }
        }
        // Reached on every path, also when the presenter or the navigation controller is gone, so
        // the guarded tap is always told that it has ended.
        done();
    });
}

// Draws only when the stack, the line's plan and the services are all present, and then ignores a
// stored error. With something missing it shows the stored error, and without one it does nothing:
// a plan that is there while the services are still null leaves the screen unchanged.
void PlansAndServicesPresenter::showPlansAndServices() {
    auto stack = stackView();
    auto plan = planEntityList_ ? getSubscriberPlan(*planEntityList_) : nullptr;
    if (stack && plan && serviecsEntity_) {
        viewManager()->layOut(*plan, *serviecsEntity_, *stack, *this);
        return;
    }
    if (errorEntity_) displayError(errorEntity_);
}

// Both shows the error on the screen and tracks it under the services page name.
void PlansAndServicesPresenter::displayError(const std::shared_ptr<ErrorEntity>& error) {
    handleError(error, viewController(), true);
    reportErrorAnalytics(std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_VIEW_SERVICES), error);
}

void PlansAndServicesPresenter::indicatePlansLoading(std::function<void()> work) {
    indicateLoading(getLocalizedString("Usage.Processing"), false, viewController(), std::move(work));
}

void PlansAndServicesPresenter::indicateNotLoading(std::function<void()> completion) {
    // The qualified name is needed: a plain call would choose this same method and recurse without
    // end.
    AppBasePresenter::indicateNotLoading(std::move(completion));
}

// Unlike displayError, this uses the log display type with no controller, and tracks the failure
// under the select-user page name, apart from errors of the plans themselves.
void PlansAndServicesPresenter::subscriberSelectorFailed(const std::shared_ptr<ErrorEntity>& error) {
    ErrorPresenter::make(error, std::nullopt, true)->show(ErrorDisplayType::log, nullptr);
    reportErrorAnalytics(std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PAGENAME_SELECT_USER),
                         error);
}

void PlansAndServicesPresenter::reportMDNSelectAnalytics() {
    trackAction(plansAndServicesSubsection(),
                std::string(AnalyticsConstants::AccountPreferencesConstants::ACTION_NAME_CLICKED_MDN_SELECTOR),
                std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PLANS_AND_SERVICES));
}

void PlansAndServicesPresenter::reportErrorAnalytics(const std::string& pageName,
                                                     const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(plansAndServicesSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
