/*
 * Holds the one hooks object the whole process shares, together with the default body of each
 * hook. Callers go through shared(), so a call made before an install lands on a plain
 * AppScreenHooks. A subclass passed to install() overrides the hooks it serves, and the rest fall
 * back to the bodies here, where false tells the caller that nothing was taken over.
 */
#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"

#include "Platform/UI/NavigationController.hpp"

namespace veltro {

namespace {

// Built on the first call and returned by reference, so that install() can replace the pointer
// itself.
std::shared_ptr<AppScreenHooks>& installedHooks() {
    static std::shared_ptr<AppScreenHooks> hooks = std::make_shared<AppScreenHooks>();
    return hooks;
}

} // namespace

// The reference is borrowed: a later install() may destroy the object behind it, so call shared()
// again instead of keeping it.
AppScreenHooks& AppScreenHooks::shared() { return *installedHooks(); }

void AppScreenHooks::install(std::shared_ptr<AppScreenHooks> hooks) {
    // Null brings the defaults back, which keeps the pointer non-null for shared() to dereference
    // unchecked.
    installedHooks() = hooks ? std::move(hooks) : std::make_shared<AppScreenHooks>();
}

void AppScreenHooks::showError(std::shared_ptr<ErrorEntity>, ErrorDisplayType, const std::shared_ptr<AppBaseViewController>&,
                               bool) {}

bool AppScreenHooks::showSessionOrMaintenanceError(const std::shared_ptr<ErrorEntity>&,
                                                   const std::shared_ptr<AppBaseViewController>&) {
    return false;
}

bool AppScreenHooks::runAction(const std::shared_ptr<veltroui::ListRowItem>&, const std::shared_ptr<platform::ViewController>&) {
    return false;
}

// The completion is dropped without being run.
void AppScreenHooks::showLogin(const std::shared_ptr<platform::ViewController>&, std::function<void()>, std::optional<bool>) {}

void AppScreenHooks::showOverflowMenu(const std::shared_ptr<AppBaseViewController>&, bool) {}

void AppScreenHooks::showFeatureNotSupported(const std::shared_ptr<platform::ViewController>&) {}

void AppScreenHooks::showForceUpdateIfNeeded() {}

bool AppScreenHooks::emergencyMessageShown() { return false; }

// The one default that does real work: a tab gets a navigation stack even with no hooks installed.
std::shared_ptr<platform::NavigationController> AppScreenHooks::makeTabNavigation(
    const std::shared_ptr<platform::ViewController>& root) {
    return platform::NavigationController::make(root);
}

void AppScreenHooks::chatSessionEnded() {}

bool AppScreenHooks::isSignInScreen(const platform::ViewController&) { return false; }

bool AppScreenHooks::isChatScreen(const platform::ViewController&) { return false; }

bool AppScreenHooks::setSignInCompletion(const std::shared_ptr<platform::ViewController>&, std::function<void()>) {
    return false;
}

bool AppScreenHooks::setChatSurveyReason(const std::shared_ptr<platform::ViewController>&, std::optional<std::string>) {
    return false;
}

bool AppScreenHooks::setCampaignContent(const std::shared_ptr<platform::ViewController>&,
                                        std::shared_ptr<rizirara::CampaignContentEntity>) {
    return false;
}

} // namespace veltro
