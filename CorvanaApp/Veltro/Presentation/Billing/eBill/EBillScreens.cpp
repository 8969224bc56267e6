/*
 * Holds what paperless-billing screens can share: the title that fits the enrolment state, a
 * loading indicator wrapped around a request, and a guarded load of the settings. loadSettings()
 * begins a load pass on the presenter it is given, sends the request through statusBlock(), and
 * hands the result to the caller's functions. It keeps no state of its own; the pass lives in the
 * presenter.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreens.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "Rizirara/Domain/Ebill/EBillInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// Returns a key, not display text; setTitle() looks the words up.
std::string EBillScreens::titleKey(const rizirara::EBillEntity& settings) {
    return settings.isEnrolledInEBill() ? "Manage.eBill.Title" : "EBill.Enroll.Title";
}

void EBillScreens::setTitle(const std::shared_ptr<platform::ViewController>& screen,
                            const rizirara::EBillEntity& settings) {
    // A null screen is accepted and ignored.
    if (screen) screen->setTitle(getLocalizedString(titleKey(settings)));
}

rizirara::ShowStatusBlock EBillScreens::statusBlock(std::weak_ptr<AppBasePresenter> presenter, bool blockUI) {
    // The presenter is held weakly, so a stored block does not keep it alive. If it has gone the
    // work still runs, without an indicator, because the work is what sends the request.
    return [presenter = std::move(presenter), blockUI](std::function<void()> work) {
        if (auto shown = presenter.lock()) {
            shown->indicateLoading(getLocalizedString("Usage.Processing"), blockUI, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

void EBillScreens::loadSettings(const std::shared_ptr<AppBasePresenter>& presenter,
                                std::function<void(const rizirara::EBillEntity&)> loaded,
                                std::function<void(const std::shared_ptr<ErrorEntity>&)> failed) {
    // Without a presenter there is no pass to begin, and neither of the caller's functions is
    // called.
    if (!presenter) return;
    const auto pass = presenter->beginLoadPass();
    std::weak_ptr<AppBasePresenter> weak = presenter;
    rizirara::EBillInteractorImpl().getEbill(
        presenter->answerFor<std::shared_ptr<rizirara::EBillEntity>>(
            pass,
            [weak, pass, loaded](std::shared_ptr<rizirara::EBillEntity> settings) {
                auto owner = weak.lock();
                if (!owner) return;
                owner->indicateNotLoading([weak, pass, settings, loaded] {
                    auto shown = weak.lock();
                    // Tested after the indicator is down, not before: a newer pass may have begun
                    // in the meantime, and its result must not be overtaken by this older one.
                    if (!shown || !settings || !shown->isCurrentLoadPass(pass)) return;
                    // The pass is closed before the caller runs, so loaded() works with a
                    // presenter whose load is already marked as done.
                    shown->loadSucceeded(pass);
                    if (loaded) loaded(*settings);
                });
            }),
        presenter->answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak, pass, failed](std::shared_ptr<ErrorEntity> error) {
                auto owner = weak.lock();
                if (!owner) return;
                owner->indicateNotLoading([weak, pass, error] {
                    // failLoad() gets the pass along with the error, so the failure is tied to the
                    // load it came from.
                    if (auto shown = weak.lock()) shown->failLoad(pass, error, true);
                });
                // The screen's error page view is reported here, before the
                // indicator has gone and the error is told: the indicator's
                // closure holds the presenter weakly, and a failure must reach
                // analytics even when the screen is closed while the indicator
                // fades.
                if (failed) failed(error);
            }),
        statusBlock(weak));
}

} // namespace veltro
