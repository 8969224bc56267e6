/*
 * Loads the page in two chained requests, the subscribers first and the usage from within their
 * answer, then has the sections built and passes them to the screen. Both requests share one
 * loading callback and one failure callback. Each load begins a pass that its answers carry, so an
 * answer whose pass is no longer current is dropped. The callbacks hold the presenter weakly and
 * do not keep it alive.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanUsageLandingViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanUsageViewController.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"
#include "Rizirara/Domain/Usage/UsageLandingInteractor.hpp"

namespace veltro {

std::shared_ptr<PreviousPlanUsageViewController> PreviousPlanPresenter::viewController() const {
    // Null when the stored object is null or of another type, which is why the usage answer tests
    // the result before displaying.
    return std::dynamic_pointer_cast<PreviousPlanUsageViewController>(viewControllerObject());
}

void PreviousPlanPresenter::presentScene() { getUsage(); }

void PreviousPlanPresenter::getUsage() {
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    // The request arrives as `work` and is handed on to the loading indicator; once the presenter
    // is gone, it is dropped without being run here.
    const auto loading = [weak](std::function<void()> work) {
        if (auto self = weak.lock()) self->indicateLoading({}, false, nullptr, std::move(work));
    };
    const auto failed = answerFor<std::shared_ptr<ErrorEntity>>(pass, [weak, pass](std::shared_ptr<ErrorEntity> error) {
        if (auto self = std::static_pointer_cast<PreviousPlanPresenter>(weak.lock())) self->loadFailed(pass, error);
    });
    std::shared_ptr<rizirara::SubscribersInteractor> lines = std::make_shared<rizirara::SubscribersInteractorImpl>();
    lines->getSubscribers(
        answerFor<rizirara::SubscriberEntityList>(
            pass,
            [weak, pass, failed, loading](rizirara::SubscriberEntityList subscribers) {
                // The subscribers are captured along with the request because the builder needs
                // both results at the same time.
                rizirara::UsageLandingInteractor().getUsage(
                    [weak, pass, subscribers](std::shared_ptr<rizirara::UsageEntity> usage) {
                        auto self = std::static_pointer_cast<PreviousPlanPresenter>(weak.lock());
                        // This callback is not wrapped in answerFor as the others are, so it tests
                        // the presenter and the pass itself.
                        if (!self || !self->isCurrentLoadPass(pass)) return;
                        self->indicateNotLoading([weak, pass, usage, subscribers] {
                            auto presenter = std::static_pointer_cast<PreviousPlanPresenter>(weak.lock());
                            // Tested again because this block runs when indicateNotLoading calls
                            // it, and by then the presenter may be gone or another pass current.
                            if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
                            // Comes before the screen is looked up, so the pass is marked as
                            // succeeded even if there is no screen to fill.
                            presenter->loadSucceeded(pass);
                            auto screen = presenter->viewController();
                            if (!screen) return;
                            screen->displayPreviousPlanUsageItems(
                                PreviousPlanUsageLandingViewModelBuilder().build(usage, subscribers));
                        });
                    },
                    failed, loading);
            }),
        failed, loading);
}

void PreviousPlanPresenter::loadFailed(LoadPass pass, const std::shared_ptr<ErrorEntity>& error) {
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    indicateNotLoading([weak, pass, error] {
        if (auto self = weak.lock()) self->failLoad(pass, error, true);
    });
    // Stands outside the block above, so the report does not depend on when that block runs.
    reportErrorAnalytics(std::string(AnalyticsConstants::UsageConstants::PAGE_NAME_USAGE_MID_PLAN_CHANGE), error);
}

void PreviousPlanPresenter::reportErrorAnalytics(const std::string& pageName,
                                                 const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_USAGE), pageName, {},
              errorEntity);
}

} // namespace veltro
