/*
 * Loads what the buyout screen needs in one pass and builds the screen once the whole pass has
 * answered. callAPI clears the old data, begins a pass and starts the base's loads, the contracts
 * and the buyout figures in one dispatch group; the group's end leads to loadingEnded, which
 * either reports the error or hands both entities to the view manager. The pass value ties answers
 * to the load that asked for them, so a newer load makes older ones count for nothing. The group
 * finishes only if each enter is matched by one leave, on failure and early return as well.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewManager.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/SubscriptionContract/BuyoutInfoEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

using Analytics = AnalyticsConstants;

ZuvaBuyoutPresenter::ZuvaBuyoutPresenter() = default;
ZuvaBuyoutPresenter::~ZuvaBuyoutPresenter() = default;

std::shared_ptr<ZuvaBuyoutPresenter> ZuvaBuyoutPresenter::self() {
    // The cast is unchecked and relies on basePaymentSelf() returning this same object.
    return std::static_pointer_cast<ZuvaBuyoutPresenter>(basePaymentSelf());
}

std::shared_ptr<BasePaymentViewController> ZuvaBuyoutPresenter::viewController() const {
    return zuvaBuyoutViewController();
}

std::shared_ptr<ZuvaBuyoutViewController> ZuvaBuyoutPresenter::zuvaBuyoutViewController() const {
    return std::dynamic_pointer_cast<ZuvaBuyoutViewController>(viewControllerObject());
}

void ZuvaBuyoutPresenter::setContractInteractor(
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor) {
    contractInteractor_ = std::move(interactor);
}

std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> ZuvaBuyoutPresenter::contractInteractor() const {
    // A new interactor is not stored, so the two loads of one pass each get their own, while one
    // handed in serves both.
    if (contractInteractor_) return contractInteractor_;
    return std::make_shared<rizirara::SubscriptionContractInteractor>();
}

std::shared_ptr<ZuvaBuyoutViewManager> ZuvaBuyoutPresenter::viewManager() {
    // Made on first use and kept over reloads; reset() clears the data but leaves the manager in
    // place.
    if (!viewManager_) viewManager_ = std::make_shared<ZuvaBuyoutViewManager>(self());
    return viewManager_;
}

void ZuvaBuyoutPresenter::presentScene() { callAPI(); }

void ZuvaBuyoutPresenter::reset() {
    resetBasePayment();
    buyoutInfoEntity_.reset();
    subscriptionContractEntity_.reset();
}

void ZuvaBuyoutPresenter::callAPI() {
    // Clearing comes before the loads start, so an entity still null at the end of the pass means
    // that this pass brought none, and old figures cannot stand in for it.
    reset();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    callBasePaymentApis(group, pass);
    getContractInfo(group, pass, loadingBlock());
    getBuyoutInfo(group, pass, loadingBlock());
    std::weak_ptr<ZuvaBuyoutPresenter> weak = self();
    // Registered after the loads have entered the group; set up earlier, on a group still empty,
    // it would fire at once.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        if (auto presenter = weak.lock()) presenter->loadingEnded(pass);
    });
}

void ZuvaBuyoutPresenter::loadingEnded(LoadPass pass) {
    std::weak_ptr<ZuvaBuyoutPresenter> weak = self();
    indicateNotLoading([weak, pass] {
        auto presenter = weak.lock();
        // The pass is checked here, inside the callback, because another load may have begun while
        // the loading indicator was going away.
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        // One failed load is enough to stop the build, even if the other entity arrived.
        if (auto error = presenter->apiError()) {
            presenter->failLoad(pass, error, true);
            presenter->reportErrorAnalytics(error);
            return;
        }
        presenter->loadSucceeded(pass);
        // Both entities are needed: if either is missing, nothing is built and no page view is
        // reported.
        if (!presenter->subscriptionContractEntity_ || !presenter->buyoutInfoEntity_) return;
        presenter->setValues();
        presenter->viewManager()->build(presenter->subscriptionContractEntity_, presenter->buyoutInfoEntity_,
                                        presenter->paymentMethodViewmodel());
        presenter->reportBuyoutPageDisplayed();
    });
}

void ZuvaBuyoutPresenter::getContractInfo(platform::DispatchGroup group, LoadPass pass,
                                          rizirara::ShowStatusBlock status) {
    // Entered before the request, so the group cannot finish even if the answer comes at once. The
    // same leave goes to the success and the failure handler, of which one is to run.
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<ZuvaBuyoutPresenter> weak = self();
    contractInteractor()->getSubscriptionContract(
        std::nullopt,
        answerFor<std::shared_ptr<rizirara::SubscriptionContractEntity>>(
            pass, [weak](auto contracts) { if (auto p = weak.lock()) p->subscriptionContractEntity_ = std::move(contracts); },
            leave),
        keepLoadError(pass, leave),
        std::move(status));
}

void ZuvaBuyoutPresenter::getBuyoutInfo(platform::DispatchGroup group, LoadPass pass,
                                        rizirara::ShowStatusBlock status) {
    group.enter();
    auto screen = zuvaBuyoutViewController();
    // The group was already entered, so this path must leave it too, or loadingEnded would not be
    // reached. No error is set here; the figures just stay null.
    if (!screen) {
        group.leave();
        return;
    }
    if (!screen->sequenceNumber()) {
        // No lease to ask about: nothing can be shown, and the screen leaves
        // after the error.
        setApiError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
        // The error is stored before leaving, so loadingEnded finds it when this is the last load
        // to finish.
        group.leave();
        return;
    }
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<ZuvaBuyoutPresenter> weak = self();
    contractInteractor()->getBuyoutInfo(
        *screen->sequenceNumber(),
        answerFor<std::shared_ptr<rizirara::BuyoutInfoEntity>>(
            pass, [weak](auto figures) { if (auto p = weak.lock()) p->buyoutInfoEntity_ = std::move(figures); }, leave),
        keepLoadError(pass, leave),
        std::move(status));
}

void ZuvaBuyoutPresenter::cancelClicked() {
    if (auto screen = zuvaBuyoutViewController()) screen->popVC(true);
}

void ZuvaBuyoutPresenter::agreeClicked() { proceedWithPayment(); }

void ZuvaBuyoutPresenter::manageRightButton() {
    // The base goes first, so that the state set below for Continue is the one that stays.
    BasePaymentPresenter::manageRightButton();
    // Continue is off while a payoff is in flight, even with a valid payment, so a second tap
    // cannot start another. The button is null until the view manager has handed it over.
    if (authorizeButton) authorizeButton->setEnabled(isValidPayment() && !isPayoffInFlight());
}

void ZuvaBuyoutPresenter::reportBuyoutPageDisplayed() {
    trackPage(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              std::string(Analytics::ZuvaConstants::PAGE_NAME_OWN_IT_NOW),
              {{std::string(Analytics::KeyDefinitions::KEY_APP_SELF_SERVICE_INITIATION),
                std::string(Analytics::KeyValues::KEY_VALUE_TRUE)},
               {std::string(Analytics::KeyDefinitions::KEY_APP_SELF_SERVICE_TYPE),
                std::string(Analytics::ZuvaConstants::ID_LUMP_SUM_PURCHASE)}});
}

void ZuvaBuyoutPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              std::string(Analytics::ZuvaConstants::PAGE_NAME_LUMP_SUMP_ERROR), {}, errorEntity);
}

} // namespace veltro
