/*
 * Runs the question whether to cancel one pending agreement, from loading the contracts to the
 * alert that closes the screen. presentScene starts a load, whose answer goes through
 * showContracts; that picks the contract by the screen's sequence number, keeps the device name
 * and has the view manager draw the rows. The rows' buttons come back as noClicked and yesClicked,
 * and a successful Yes ends in showCancelled. Answers arrive later, so the blocks hold the
 * presenter weakly, and those of a load also carry its pass, which tells an overtaken load from
 * the current one.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CancelAgreements/ZuvaPendingAgreementCancellationViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include <algorithm>

namespace veltro {

namespace {

using CancellationAnalytics = AnalyticsConstants;
constexpr const char* kYesTap = "pendingAgreement.cancel";

// Makes an owned string from the constant, since a string_view does not turn into a std::string
// implicitly.
std::string cancellationText(std::string_view value) { return std::string(value); }

} // namespace

ZuvaPendingAgreementCancellationPresenter::ZuvaPendingAgreementCancellationPresenter() = default;
ZuvaPendingAgreementCancellationPresenter::~ZuvaPendingAgreementCancellationPresenter() = default;

// The base holds the weak pointer to this same object, so a static cast back to the own type is
// enough. The result is null once no owner is left.
std::shared_ptr<ZuvaPendingAgreementCancellationPresenter> ZuvaPendingAgreementCancellationPresenter::self() {
    return std::static_pointer_cast<ZuvaPendingAgreementCancellationPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ZuvaPendingAgreementCancellationViewController>
ZuvaPendingAgreementCancellationPresenter::viewController() const {
    return std::dynamic_pointer_cast<ZuvaPendingAgreementCancellationViewController>(viewControllerObject());
}

// Handing in null goes back to the default, where contractInteractor() makes a new interactor for
// each call.
void ZuvaPendingAgreementCancellationPresenter::setContractInteractor(
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor) {
    contractInteractor_ = std::move(interactor);
}

std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol>
ZuvaPendingAgreementCancellationPresenter::contractInteractor() const {
    if (contractInteractor_) return contractInteractor_;
    return std::make_shared<rizirara::SubscriptionContractInteractor>();
}

void ZuvaPendingAgreementCancellationPresenter::presentScene() { getSubscriptionContract(); }

void ZuvaPendingAgreementCancellationPresenter::getSubscriptionContract() {
    // The new pass overtakes an earlier load still on its way: with two quick appearances, only
    // the second load's answer may change the page.
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<ZuvaPendingAgreementCancellationPresenter> weak = self();
    contractInteractor()->getSubscriptionContract(
        std::nullopt,
        answerFor<std::shared_ptr<rizirara::SubscriptionContractEntity>>(pass, [weak, pass](auto entity) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // The page is filled inside the block handed to indicateNotLoading, so the rows and
            // the loading indicator do not compete. showContracts checks the pass itself, as
            // another load may have begun by the time the block runs.
            presenter->indicateNotLoading([weak, pass, entity] {
                if (auto shown = weak.lock()) shown->showContracts(pass, entity);
            });
        }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass, [weak, pass](auto error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->indicateNotLoading([weak, pass, error] {
                auto shown = weak.lock();
                // Checked again at this point, since the block may run after a newer load has
                // begun, and an old failure must not close a page that is being loaded anew.
                if (shown && shown->isCurrentLoadPass(pass)) {
                    shown->failLoad(pass, error ? error : PaymentFormLoads::internalError(), true);
                }
            });
        }),
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

void ZuvaPendingAgreementCancellationPresenter::showContracts(
    LoadPass pass, std::shared_ptr<rizirara::SubscriptionContractEntity> entity) {
    if (!isCurrentLoadPass(pass)) return;
    subscriptionContractEnity_ = entity;
    auto screen = viewController();
    // Read when the answer arrives, not when the request was sent, so the number the screen holds
    // now decides which contract is shown.
    const auto wanted = screen ? screen->sequenceNumber() : std::nullopt;
    // Points into the entity's own list of contracts. The entity is held for the whole call, so
    // the pointer stays valid here, but it must not be kept beyond it.
    const rizirara::SubscriptionContractEntity::Contract* pending = nullptr;
    // A screen that was given no number matches nothing, not a contract that
    // has no number either: such a pair would show a question whose Yes has no
    // number to cancel by, so a missing number is the internal error and the
    // screen leaves, as it does for a number no contract has.
    if (entity && wanted) {
        const auto& contracts = entity->contracts;
        // With contracts numbered 1 and 3 and a wanted number of 3, the search passes the first
        // and stops at the second. Only the first match is looked at: if it fails the check below,
        // the load fails.
        const auto found = std::find_if(contracts.begin(), contracts.end(),
                                        [&](const auto& contract) { return contract.sequenceNumber == wanted; });
        // Only an agreement still pending, and that the server lets go, can be
        // cancelled: the number may come from a link, which can name any lease of
        // the line, and a Yes on a signed agreement would ask the gateway to undo it.
        if (found != contracts.end() && found->hasPendingIBPPO() && found->canCancelIBPPO) pending = &*found;
    }
    if (!pending) {
        failLoad(pass, PaymentFormLoads::internalError(), true);
        return;
    }
    // Reported only once a contract has passed the checks: an answer that arrived but holds
    // nothing to cancel counts as a failed load.
    loadSucceeded(pass);
    // An agreement whose device has no name is still one the person may
    // cancel: the question names the device in general words, where a question
    // left as the layout's placeholder and a Yes that did nothing would leave
    // no way to cancel it and no word why.
    deviceName_ = pending->itemName ? *pending->itemName : getLocalizedString("Account.Zuva.Pending.Agreement.Device");
    // deviceName_ must be set before this call, because displayCells puts it into the question.
    // The manager lives only for this statement; the button actions it installs hold the presenter
    // weakly and do not refer to the manager.
    std::make_shared<ZuvaPendingAgreementCancellationViewManager>(self())->displayCells();
}

void ZuvaPendingAgreementCancellationPresenter::noClicked() {
    reportNOCLickedAnalytics();
    if (auto screen = viewController()) screen->popVC(true);
}

void ZuvaPendingAgreementCancellationPresenter::yesClicked() {
    auto screen = viewController();
    // deviceName_ has a value only after a load has found an agreement that may be cancelled, so
    // testing it also keeps a Yes from being sent before that.
    if (!screen || !screen->sequenceNumber() || !deviceName_) return;
    // Copied at the tap, so the request names the agreement the person answered for even if the
    // screen's number is changed afterwards.
    const int sequenceNumber = *screen->sequenceNumber();
    std::weak_ptr<ZuvaPendingAgreementCancellationPresenter> weak = self();
    // The tap ends when done is called, so the early returns and both answers call it. A new way
    // out of these blocks must do the same, or the guarded tap would never be told that it is
    // over.
    runGuardedTap(kYesTap, [weak, sequenceNumber](std::function<void()> done) {
        auto presenter = weak.lock();
        if (!presenter) return done();
        presenter->contractInteractor()->deleteLoanContract(
            sequenceNumber,
            [weak, done](bool) {
                auto presenter = weak.lock();
                if (!presenter) return done();
                presenter->reportYesClickedAnalytics();
                presenter->indicateNotLoading([weak, done] {
                    // No pass is checked here: the cancellation has happened, and it has to be
                    // told even if the page began another load meanwhile.
                    if (auto shown = weak.lock()) shown->showCancelled();
                    done();
                });
            },
            [weak, done](std::shared_ptr<ErrorEntity> error) {
                auto presenter = weak.lock();
                if (!presenter) return done();
                presenter->indicateNotLoading([weak, error, done] {
                    if (auto shown = weak.lock()) {
                        // Goes through handleError and not failLoad, since the load behind the
                        // page succeeded and only the tap failed.
                        shown->handleError(error ? error : PaymentFormLoads::internalError(), shown->viewController(),
                                           false);
                    }
                    done();
                });
            },
            PaymentFormLoads::loadingBlock(presenter->appBaseWeak(), true));
    });
}

void ZuvaPendingAgreementCancellationPresenter::showCancelled() {
    auto screen = viewController();
    if (!screen) return;
    // Weak, so that the alert's closing block does not keep the screen alive; if the screen has
    // gone by then, there is nothing left to pop.
    std::weak_ptr<ZuvaPendingAgreementCancellationViewController> weakScreen = screen;
    // The name put into the message is the one from the last successful load. yesClicked has
    // already required it, so the empty fallback is only a guard.
    veltroui::BaseAlertController::showSimpleAlert(
        getLocalizedString("Account.Zuva.Pending.Agreement.Cancelled"),
        StringFormatting::format(getLocalizedString("Account.Zuva.Pending.Agreement.Cancelled.Message"),
                                 {deviceName_.value_or("")}),
        getLocalizedString("OK"), std::nullopt, screen, [weakScreen] {
            if (auto shown = weakScreen.lock()) shown->popVC(true);
        });
}

void ZuvaPendingAgreementCancellationPresenter::reportNOCLickedAnalytics() {
    trackAction(cancellationText(CancellationAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                cancellationText(CancellationAnalytics::ZuvaConstants::PAGE_NAME_CLICKED_NO_CANCEL_AGREEMENT),
                cancellationText(CancellationAnalytics::AccountPreferencesConstants::PAGE_NAME_CANCEL_ZUVA_INSTALLMENT_AGREEMENT));
}

// Runs after the server has confirmed the cancellation, not at the tap itself, and so tracks a
// confirmation page, where No tracks an action at once.
void ZuvaPendingAgreementCancellationPresenter::reportYesClickedAnalytics() {
    trackPage(cancellationText(CancellationAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              cancellationText(CancellationAnalytics::ZuvaConstants::PAGE_NAME_CANCEL_ZUVA_INSTALLMENT_AGREEMENT_Confirmation));
}

} // namespace veltro
