/*
 * Loads the line's contracts, hands them to a view manager for layout, and opens the document
 * viewer or the cancellation screen on a tap. Each load runs under its own pass, and an answer is
 * used only while that pass is the current one, so a slow earlier answer cannot replace a newer
 * page. Both ways out of the screen share one guarded push.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

ZuvaViewAgreementsPresenter::ZuvaViewAgreementsPresenter() = default;
ZuvaViewAgreementsPresenter::~ZuvaViewAgreementsPresenter() = default;

std::shared_ptr<ZuvaViewAgreementsPresenter> ZuvaViewAgreementsPresenter::self() {
    // Null once the presenter is no longer owned. The cast is unchecked, so it relies on the
    // base's weak pointer referring to an object of this class.
    return std::static_pointer_cast<ZuvaViewAgreementsPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ZuvaViewAgreementsViewController> ZuvaViewAgreementsPresenter::viewController() const {
    return std::dynamic_pointer_cast<ZuvaViewAgreementsViewController>(viewControllerObject());
}

void ZuvaViewAgreementsPresenter::setContractInteractor(
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor) {
    contractInteractor_ = std::move(interactor);
}

void ZuvaViewAgreementsPresenter::presentScene() { getSubscriptionContract(PaymentFormLoads::loadingBlock(appBaseWeak())); }

void ZuvaViewAgreementsPresenter::getSubscriptionContract(rizirara::ShowStatusBlock showStatusBlock) {
    // Begun before the request, so that both answers can be matched to this load. If load 2 starts
    // while load 1 is waiting, the answer to load 1 is no longer current.
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<ZuvaViewAgreementsPresenter> weak = self();
    auto interactor = contractInteractor_ ? contractInteractor_
                                          : std::make_shared<rizirara::SubscriptionContractInteractor>();
    interactor->getSubscriptionContract(
        std::nullopt,
        answerFor<std::shared_ptr<rizirara::SubscriptionContractEntity>>(pass, [weak, pass](auto entity) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->indicateNotLoading([weak, pass, entity] {
                auto shown = weak.lock();
                // Checked again because this block runs as the completion of the loading
                // indicator, and another load may have begun since the answer came in.
                if (!shown || !shown->isCurrentLoadPass(pass)) return;
                shown->loadSucceeded(pass);
                shown->reportZuvaViewAgreementsAnalytics();
                // The entity is stored before the manager lays out the cells, since the manager is
                // given only the presenter and no contracts. A new manager is made for each
                // successful load and replaces the last one.
                shown->subscriptionContractEnity_ = entity;
                shown->zuvaViewAgreementsViewManager_ = std::make_shared<ZuvaViewAgreementsViewManager>(shown);
                shown->zuvaViewAgreementsViewManager_->displayCells();
            });
        }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass, [weak, pass](auto error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->indicateNotLoading([weak, pass, error] {
                auto shown = weak.lock();
                if (shown && shown->isCurrentLoadPass(pass)) {
                    // A failure that arrives without an error object is shown as the internal
                    // error, so the failed load has something to report.
                    shown->failLoad(pass, error ? error : PaymentFormLoads::internalError(), true);
                }
            });
        }),
        std::move(showStatusBlock));
}

// The next screen is made only once a navigation controller is found. When the screen, the
// navigation or the made controller is null, nothing is pushed, but done still runs to end the
// guarded tap.
void ZuvaViewAgreementsPresenter::pushGuarded(const std::string& action,
                                              std::function<std::shared_ptr<platform::ViewController>()> make) {
    std::weak_ptr<ZuvaViewAgreementsPresenter> weak = self();
    runGuardedTap(action, [weak, make](std::function<void()> done) {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        auto navigation = screen ? screen->navigationController() : nullptr;
        auto next = navigation ? make() : nullptr;
        if (next) navigation->pushViewController(next, true);
        done();
    });
}

void ZuvaViewAgreementsPresenter::launchViewAgreements() {
    if (!viewController()) return;
    // Copied at the tap, so the viewer gets this contract even if the field changes before the
    // screen is made.
    const auto wanted = contractID_;
    pushGuarded("viewAgreements.document", [wanted]() -> std::shared_ptr<platform::ViewController> {
        auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(
            Utils::getStoryboardInitialViewController(AgreementsPresenter::kStoryboard));
        // Set before the push, so the viewer has its contract when it comes on screen. If the
        // storyboard gives another type of screen, the cast is null and nothing is pushed.
        if (viewer) viewer->setContractID(wanted);
        return viewer;
    });
}

// The number goes straight to the cancellation screen and is not kept here: a tap on the contract
// numbered 3 opens that screen with 3.
void ZuvaViewAgreementsPresenter::cancelClicked(int sequenceNumber) {
    if (!viewController()) return;
    pushGuarded("viewAgreements.cancel", [sequenceNumber]() -> std::shared_ptr<platform::ViewController> {
        auto cancellation = std::dynamic_pointer_cast<ZuvaPendingAgreementCancellationViewController>(
            Utils::getStoryboardInitialViewController(ZuvaPendingAgreementCancellationViewController::kStoryboard));
        if (cancellation) cancellation->setSequenceNumber(sequenceNumber);
        return cancellation;
    });
}

// Called from the success path of a load, so a failed or outdated load does not count as a page
// view, while a repeated successful load counts again.
void ZuvaViewAgreementsPresenter::reportZuvaViewAgreementsAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_VIEW_AGREEMENTS));
}

} // namespace veltro
