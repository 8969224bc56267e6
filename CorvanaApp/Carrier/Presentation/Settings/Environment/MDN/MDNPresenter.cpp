#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/Environment/MDN/MDNSetViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/MDNInteracter.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"

namespace veltro {

std::shared_ptr<MDNSetViewController> MDNPresenter::setViewController() const {
    return std::dynamic_pointer_cast<MDNSetViewController>(viewControllerObject());
}

void MDNPresenter::presentCurrentMDN() {
    auto page = setViewController();
    if (!page) return;
    page->setMDNNumber(MDNInteracter().getCurrentMDN().mdnNumber);
}

void MDNPresenter::changeMDNStoppingSharing(const std::string& number) {
    auto defaults = platform::UserDefaults::standard();
    const std::string preference(UserDefaultsConstants::locationSDKPreference);
    const bool hadChoice = static_cast<bool>(defaults->object(preference));
    MDNInteracter().changeMDN(number);
    // Without the stored choice the switch reads off: collection must not run on.
    if (hadChoice && !defaults->object(preference)) {
        if (auto delegate = AppDelegate::shared()) delegate->stopLocationSDK();
    }
}

void MDNPresenter::newChangeMDN(const std::string& number) {
    const std::string previous = MDNInteracter().getCurrentMDN().mdnNumber;
    changeMDNStoppingSharing(number);
    std::weak_ptr<MDNPresenter> weak = std::static_pointer_cast<MDNPresenter>(appBaseWeak().lock());
    rizirara::AuthenticationInteractorImpl().magLogin(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->indicateNotLoading([weak] {
                if (auto presenter = weak.lock()) presenter->launchMagLogin();
            });
        },
        [weak, previous](std::shared_ptr<ErrorEntity> error) {
            auto self = weak.lock();
            if (!self) {
                changeMDNStoppingSharing(previous);
                return;
            }
            self->indicateNotLoading([weak, previous, error] {
                changeMDNStoppingSharing(previous);
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->handleError(error, presenter->setViewController(), false);
                presenter->reportErrorAnalytics(std::string(AnalyticsConstants::TabLevelConstants::PAGE_NAME_ACCOUNT),
                                                error);
            });
        },
        [weak](std::function<void()> work) {
            if (auto self = weak.lock()) {
                self->indicateLoading({}, false, nullptr, std::move(work));
            } else if (work) {
                work();
            }
        });
}

void MDNPresenter::reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT), pageName, {},
              errorEntity);
}

} // namespace veltro
