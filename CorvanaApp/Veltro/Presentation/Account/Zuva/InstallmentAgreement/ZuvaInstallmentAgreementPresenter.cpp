/*
 * Loads, shows and signs the installment agreement for one leased device. presentScene takes the
 * sequence number from the screen and callAPI requests the contracts and the loan side by side; a
 * dispatch group waits for both before loadingEnded shows either the page or the error. Agree and
 * the terms document work on the loan held from that load, and a successful signing redraws the
 * page as its own confirmation without another load. The load pass keeps answers of an overtaken
 * load away from the page, and taps run through runGuardedTap, which is told of their end by done.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/SubscriptionContract/LoanContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

using AgreementAnalytics = AnalyticsConstants;

// Each guarded tap has its own key, so signing and opening the terms are told apart.
constexpr const char* kAgreeTap = "installmentAgreement.agree";
constexpr const char* kTermsTap = "installmentAgreement.terms";

std::string agreementText(std::string_view value) { return std::string(value); }

} // namespace

ZuvaInstallmentAgreementPresenter::ZuvaInstallmentAgreementPresenter() = default;
ZuvaInstallmentAgreementPresenter::~ZuvaInstallmentAgreementPresenter() = default;

std::shared_ptr<ZuvaInstallmentAgreementPresenter> ZuvaInstallmentAgreementPresenter::self() {
    return std::static_pointer_cast<ZuvaInstallmentAgreementPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ZuvaInstallmentAgreementViewController> ZuvaInstallmentAgreementPresenter::viewController() const {
    return std::dynamic_pointer_cast<ZuvaInstallmentAgreementViewController>(viewControllerObject());
}

void ZuvaInstallmentAgreementPresenter::setContractInteractor(
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor) {
    contractInteractor_ = std::move(interactor);
}

std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol>
ZuvaInstallmentAgreementPresenter::contractInteractor() const {
    if (contractInteractor_) return contractInteractor_;
    return std::make_shared<rizirara::SubscriptionContractInteractor>();
}

void ZuvaInstallmentAgreementPresenter::presentScene() {
    auto screen = viewController();
    // Taken anew on each presentation. The load and the taps use this copy, so a change on the
    // screen counts only from the next presentScene.
    sequenceNumber_ = screen ? screen->sequenceNumber() : std::nullopt;
    callAPI(false);
}

// The contract and the loan shown stay held until the new answers replace
// them: the page keeps its rows while it loads again (back from the document
// viewer, say), and an Agree tapped meanwhile signs the loan the page shows.
void ZuvaInstallmentAgreementPresenter::reset() {
    // An error left from the load before would make loadingEnded fail this one even if both
    // requests succeed.
    errorEntity_.reset();
}

void ZuvaInstallmentAgreementPresenter::callAPI(bool confirmation) {
    reset();
    const LoadPass pass = beginLoadPass();
    // Counts the requests still open. With a sequence number there are two, and the notify block
    // waits for both; without one only the contracts are requested, and the error set below makes
    // the load fail even when they arrive.
    platform::DispatchGroup group;
    getContractInfo(group, pass);
    if (sequenceNumber_) {
        getLoanContractInfo(*sequenceNumber_, group, pass);
    } else {
        // Without a lease there is no loan to show.
        errorEntity_ = PaymentFormLoads::internalError();
    }
    std::weak_ptr<ZuvaInstallmentAgreementPresenter> weak = self();
    // Registered after both requests have entered the group. Registered earlier, it could find the
    // group empty and run before a request had been counted.
    group.notify(platform::DispatchQueue::main(), [weak, pass, confirmation] {
        if (auto presenter = weak.lock()) presenter->loadingEnded(pass, confirmation);
    });
}

void ZuvaInstallmentAgreementPresenter::keepError(LoadPass pass, std::shared_ptr<ErrorEntity> error) {
    // errorEntity_ is shared by successive loads, so an error from an overtaken one must not be
    // stored, or it would fail the newer load.
    if (!isCurrentLoadPass(pass)) return;
    // When both requests fail, the error that arrives later replaces the earlier one, and the
    // person sees a single error.
    errorEntity_ = error ? std::move(error) : PaymentFormLoads::internalError();
}

void ZuvaInstallmentAgreementPresenter::getContractInfo(platform::DispatchGroup group, LoadPass pass) {
    // Entered before the request goes out, so even an answer given at once finds its request
    // counted.
    group.enter();
    // The copies of the group share one count. Both the success and the error answer carry this
    // block, because either may be the one that arrives, and a request that never left the group
    // would keep the page loading for good.
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<ZuvaInstallmentAgreementPresenter> weak = self();
    contractInteractor()->getSubscriptionContract(
        std::nullopt,
        answerFor<std::shared_ptr<rizirara::SubscriptionContractEntity>>(
            pass, [weak](auto contracts) { if (auto p = weak.lock()) p->subscriptionContractEntity_ = std::move(contracts); },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [weak, pass](auto error) { if (auto p = weak.lock()) p->keepError(pass, std::move(error)); }, leave),
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

void ZuvaInstallmentAgreementPresenter::getLoanContractInfo(int sequenceNumber, platform::DispatchGroup group,
                                                            LoadPass pass) {
    // Balanced by leave in the same way as in getContractInfo: one enter for this request, one
    // leave from whichever answer comes.
    group.enter();
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<ZuvaInstallmentAgreementPresenter> weak = self();
    contractInteractor()->createLoanContract(
        sequenceNumber,
        answerFor<std::shared_ptr<rizirara::LoanContractEntity>>(
            pass, [weak](auto loan) { if (auto p = weak.lock()) p->loanContractEntity_ = std::move(loan); }, leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [weak, pass](auto error) { if (auto p = weak.lock()) p->keepError(pass, std::move(error)); }, leave),
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

void ZuvaInstallmentAgreementPresenter::loadingEnded(LoadPass pass, bool confirmation) {
    std::weak_ptr<ZuvaInstallmentAgreementPresenter> weak = self();
    indicateNotLoading([weak, pass, confirmation] {
        auto presenter = weak.lock();
        // The pass is checked once more as the block may run late. This is also where a load stops
        // that was still running when an agreement was signed, since agreeTapped begins a new pass
        // on success.
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        // A single error fails the whole load, even if the other request succeeded. The local copy
        // keeps the error alive for the analytics call after failLoad.
        if (auto error = presenter->errorEntity_) {
            presenter->failLoad(pass, error, true);
            presenter->reportErrorAnalytics(error);
            return;
        }
        presenter->loadSucceeded(pass);
        presenter->display(confirmation);
    });
}

void ZuvaInstallmentAgreementPresenter::display(bool confirmation) {
    auto screen = viewController();
    // Without contracts or a screen nothing is drawn, and rows already on the page stay as they
    // are.
    if (!subscriptionContractEntity_ || !screen) return;
    auto builder = std::make_shared<ZuvaInstallmentAgreementViewModelBuilder>(self());
    const auto sections = builder->build(self(), subscriptionContractEntity_, loanContractEntity_, confirmation);
    screen->displayActionListRow(sections);
    // The agreement signed: the same page, its head now saying so.
    if (confirmation && !sections.empty()) {
        screen->tellResult(getLocalizedString("Success") + ". " + getLocalizedString("Installment.Agreement.Accepted.Title"));
    }
}

void ZuvaInstallmentAgreementPresenter::agreeTapped() {
    // Both come from a load, so a tap before the first loan has arrived does nothing.
    if (!loanContractEntity_ || !sequenceNumber_) return;
    auto screen = viewController();
    // May be null; the signing then still goes ahead, only without a button to hand to
    // runGuardedTap.
    auto manager = screen ? screen->tableViewManager() : nullptr;
    std::weak_ptr<ZuvaInstallmentAgreementPresenter> weak = self();
    // Held by the block, so a load that ends while the signing is under way can replace
    // loanContractEntity_ without changing what is signed.
    const auto loan = loanContractEntity_;
    const int sequenceNumber = *sequenceNumber_;
    runGuardedTap(
        kAgreeTap,
        [weak, loan, sequenceNumber](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->contractInteractor()->submitLoanContract(
                loan, sequenceNumber,
                [weak, done](bool) {
                    auto presenter = weak.lock();
                    if (!presenter) return done();
                    // A load still on its way (the page's own, after the document
                    // viewer) must not put the signed agreement back in place of
                    // its confirmation, with Agree offered again.
                    presenter->beginLoadPass();
                    presenter->indicateNotLoading([weak, done] {
                        if (auto shown = weak.lock()) {
                            shown->reportInstallmentAgreementConfirmationAnalytics();
                            // The confirmation is built from what is held: nothing is reloaded.
                            shown->display(true);
                        }
                        // Comes after the page has been redrawn. If the tap ended sooner, a second
                        // Agree could be accepted while the unsigned page still showed.
                        done();
                    });
                },
                [weak, done](std::shared_ptr<ErrorEntity> error) {
                    auto presenter = weak.lock();
                    if (!presenter) return done();
                    // Replaced once, before both uses, so that the person and the analytics get
                    // the same error.
                    if (!error) error = PaymentFormLoads::internalError();
                    // done is handed over, not called here: tapFailed calls it after showing the
                    // error, and calling it here too would end the tap twice.
                    presenter->tapFailed(error, done);
                    presenter->reportErrorAnalytics(error);
                },
                PaymentFormLoads::loadingBlock(presenter->appBaseWeak(), true));
        },
        manager ? manager->rightButton() : nullptr);
}

void ZuvaInstallmentAgreementPresenter::getTermsAndConditions() {
    if (!loanContractEntity_ || !sequenceNumber_) return;
    std::weak_ptr<ZuvaInstallmentAgreementPresenter> weak = self();
    const auto loan = loanContractEntity_;
    const int sequenceNumber = *sequenceNumber_;
    // Opening the document leaves the agreement unchanged, so unlike signing it begins no new
    // pass, and a load on its way may still refresh the page.
    runGuardedTap(kTermsTap, [weak, loan, sequenceNumber](std::function<void()> done) {
        auto presenter = weak.lock();
        if (!presenter) return done();
        presenter->contractInteractor()->getLoanContractDocument(
            sequenceNumber, loan,
            [weak, done](std::filesystem::path file) {
                auto presenter = weak.lock();
                if (!presenter) return done();
                presenter->indicateNotLoading([weak, file, done] {
                    if (auto shown = weak.lock()) shown->showDocument(file);
                    done();
                });
            },
            [weak, done](std::shared_ptr<ErrorEntity> error) {
                auto presenter = weak.lock();
                if (!presenter) return done();
                presenter->tapFailed(error ? error : PaymentFormLoads::internalError(), done);
            },
            PaymentFormLoads::loadingBlock(presenter->appBaseWeak()));
    });
}

// A failed signing or download: the error over the agreement, which stays.
void ZuvaInstallmentAgreementPresenter::tapFailed(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done) {
    std::weak_ptr<ZuvaInstallmentAgreementPresenter> weak = self();
    indicateNotLoading([weak, error, done] {
        // With false as the last argument the agreement stays on screen, and as no load pass is
        // touched, a load still running is not disturbed.
        if (auto shown = weak.lock()) shown->handleError(error, shown->viewController(), false);
        done();
    });
}

void ZuvaInstallmentAgreementPresenter::showDocument(const std::filesystem::path& file) {
    auto viewer = std::dynamic_pointer_cast<AgreementsViewController>(
        Utils::getStoryboardInitialViewController(SalesControllerManager::getLoanAgreementsStoryboard()));
    // The cast also fails when the storyboard's first screen is of another type; nothing is opened
    // then.
    if (!viewer) return;
    viewer->setNavTitle(getLocalizedString("IB.PPO.Navigation.Title"));
    // Title and file are set before the push, so the viewer has them by the time it is shown.
    viewer->setFilepathURL(file);
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) navigation->pushViewController(viewer, false);
}

void ZuvaInstallmentAgreementPresenter::cancelTapped() {
    // Tracked before the page is popped, and also when there is no navigation controller to pop
    // it.
    reportCancelInstallmentAgreementAnalytics();
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (navigation) navigation->popViewController(true);
}

// Goes back to the first screen of the stack, where cancelTapped goes back by one page only.
void ZuvaInstallmentAgreementPresenter::okTapped() {
    if (auto screen = viewController()) screen->popToRootViewController(true);
}

void ZuvaInstallmentAgreementPresenter::enableRightButton() {
    auto screen = viewController();
    auto manager = screen ? screen->tableViewManager() : nullptr;
    if (!manager) return;
    // Sets both the manager's own flag and the button itself. The button may be missing, and then
    // only the flag is set.
    manager->setRightButtonEnabled(true);
    if (auto button = manager->rightButton()) button->setEnabled(true);
}

// Called once the server has accepted the signing, so an Agree that fails is not counted as a
// confirmation.
void ZuvaInstallmentAgreementPresenter::reportInstallmentAgreementConfirmationAnalytics() {
    trackPage(agreementText(AgreementAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              agreementText(AgreementAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_INSTALLMENT_AGREEMENT_CONFIRMATION));
}

// The cancel is told as what it is, on the page it leaves: the action name
// "Clicked MDN Selector" belongs to the line chooser, and a cancel reported
// under it would count as a line chosen.
void ZuvaInstallmentAgreementPresenter::reportCancelInstallmentAgreementAnalytics() {
    trackAction(agreementText(AgreementAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                agreementText(AgreementAnalytics::ZuvaConstants::ACTION_NAME_CANCEL_INSTALLMENT_AGREEMENT),
                agreementText(AgreementAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_INSTALLMENT_AGREEMENT));
}

// Failed loads and failed signings are tracked here with the error attached; a failed download of
// the terms is only shown to the person.
void ZuvaInstallmentAgreementPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(agreementText(AgreementAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              agreementText(AgreementAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_INSTALLMENT_AGREEMENT_ERROR), {}, errorEntity);
}

} // namespace veltro
