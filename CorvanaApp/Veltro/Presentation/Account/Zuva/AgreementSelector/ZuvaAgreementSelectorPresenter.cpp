/*
 * Takes one load of the contracts through to a screen, and a tapped tile through to the screen
 * that Next opens. presentScene starts callAPI, whose two answers store either the contracts or an
 * error; once the dispatch group is empty, loadingEnded filters the contracts and router either
 * has the view builder lay out the choice or replaces the selector in the navigation stack. A load
 * pass ties each answer to the load that asked for it, so a superseded load does not change the
 * screen. The choice is separate state: paymentOptionSelected writes it, and nextClicked,
 * nextScreen and the tap's analytics read it. The asynchronous steps hold the presenter weakly and
 * stop when it is gone.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/AgreementSelector/ZuvaAgreementSelectorViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/CustomViews/ContractPaymentOptionsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/InstallmentAgreement/ZuvaInstallmentAgreementViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/SubscriptionContract/ContractType.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

#include <algorithm>

namespace veltro {

namespace {

using SelectorAnalytics = AnalyticsConstants;
using SelectorContract = rizirara::SubscriptionContractEntity::Contract;

constexpr const char* kNextTap = "agreementSelector.next";

// The tracking constants are views; an owned string is what lets reportNextClickedAnalytics append
// its label with +.
std::string selectorText(std::string_view value) { return std::string(value); }

// Read afresh at each use, so router and nextScreen both follow the configuration as it is at that
// moment.
bool useNativeBuyout() { return ConfigManager().getBoolValueForKey(ConstantsKeys::useNativeBuyoutFlow); }

} // namespace

ZuvaAgreementSelectorPresenter::ZuvaAgreementSelectorPresenter() = default;
ZuvaAgreementSelectorPresenter::~ZuvaAgreementSelectorPresenter() = default;

// The cast is unchecked, so appBaseWeak has to refer to this very object. The result is null when
// no shared owner is left.
std::shared_ptr<ZuvaAgreementSelectorPresenter> ZuvaAgreementSelectorPresenter::self() {
    return std::static_pointer_cast<ZuvaAgreementSelectorPresenter>(appBaseWeak().lock());
}

// Null when there is no screen or it is of another type, which is why the callers test the result
// before using it.
std::shared_ptr<ZuvaAgreementSelectorViewController> ZuvaAgreementSelectorPresenter::viewController() const {
    return std::dynamic_pointer_cast<ZuvaAgreementSelectorViewController>(viewControllerObject());
}

// Handing in null goes back to the default, where callAPI makes a new interactor for each load.
void ZuvaAgreementSelectorPresenter::setContractInteractor(
    std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor) {
    contractInteractor_ = std::move(interactor);
}

void ZuvaAgreementSelectorPresenter::presentScene() { callAPI(); }

// Drops the answers of the previous load and nothing else: the choice and optionsShown_ stay.
// loadingEnded looks at the contracts before the error, so contracts left over from an earlier
// load would hide a new failure.
void ZuvaAgreementSelectorPresenter::reset() {
    errorEntity_.reset();
    subscriptionContractEntity_.reset();
}

void ZuvaAgreementSelectorPresenter::callAPI() {
    reset();
    // Marks this load as the current one. loadingEnded compares its pass with the current one and
    // gives up when a newer load has begun.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Entered before the request goes out, so that an answer arriving at once has an entry to
    // leave and the group is not seen as empty too early.
    group.enter();
    // The group is captured by value because callAPI returns before a later answer comes; a
    // reference would dangle. Both answers share this step, and either one balances the single
    // enter.
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<ZuvaAgreementSelectorPresenter> weak = self();
    auto interactor = contractInteractor_ ? contractInteractor_
                                          : std::make_shared<rizirara::SubscriptionContractInteractor>();
    interactor->getSubscriptionContract(
        std::nullopt,
        answerFor<std::shared_ptr<rizirara::SubscriptionContractEntity>>(
            pass, [weak](auto contracts) { if (auto p = weak.lock()) p->subscriptionContractEntity_ = std::move(contracts); },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](auto error) {
                // A failure that comes without its error is still a failure:
                // it is told as an internal error, never left as a blank screen.
                if (auto p = weak.lock()) p->errorEntity_ = error ? std::move(error) : PaymentFormLoads::internalError();
            },
            leave),
        PaymentFormLoads::loadingBlock(appBaseWeak()));
    // Runs on the main queue once the entry has been left, also when the answer came before this
    // line was reached. Storing the answer and acting on it are thus kept apart.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        if (auto presenter = weak.lock()) presenter->loadingEnded(pass);
    });
}

// The pass is checked inside the block and not before it, since a new load can begin while the
// loading indicator is being taken down. The list of eligible contracts is emptied first, so a
// failed load leaves none from the load before.
void ZuvaAgreementSelectorPresenter::loadingEnded(LoadPass pass) {
    std::weak_ptr<ZuvaAgreementSelectorPresenter> weak = self();
    indicateNotLoading([weak, pass] {
        auto presenter = weak.lock();
        if (!presenter || !presenter->isCurrentLoadPass(pass)) return;
        presenter->eligibleContracts_.clear();
        if (auto entity = presenter->subscriptionContractEntity_) {
            for (const auto& contract : entity->contracts) {
                // One of the three flags is enough. Of three contracts where one can pay off its
                // lease, one can sign and one has no flag set, the first two are kept in their
                // order.
                if (contract.canPayoffLease || contract.canPayoffLoan || contract.canSignIBPPO) {
                    presenter->eligibleContracts_.push_back(contract);
                }
            }
            // An answer without a usable contract counts as a failed load. The return keeps it
            // from being marked as succeeded and from reaching router, which would do nothing with
            // an empty list.
            if (presenter->eligibleContracts_.empty()) {
                presenter->failLoad(pass, PaymentFormLoads::internalError(), true);
                return;
            }
            presenter->loadSucceeded(pass);
            presenter->router(presenter->eligibleContracts_);
        } else if (auto error = presenter->errorEntity_) {
            presenter->failLoad(pass, error, true);
            presenter->reportErrorAnalytics(error);
        }
    });
}

// Chooses between the page of options and the direct way into a payoff. Two contracts give the
// page; so does a single one that can sign, as it has two tiles to choose from. A single contract
// that can only be paid off goes straight on, unless the page has been shown before.
void ZuvaAgreementSelectorPresenter::router(const std::vector<SelectorContract>& contracts) {
    if (contracts.empty()) return;
    // Once the person has seen the options, a load on coming back (after a
    // payoff, say) shows what is left: it does not go on into the payoff of
    // another contract nobody chose.
    if (contracts.size() > 1 || contracts.front().canSignIBPPO || optionsShown_) {
        optionsShown_ = true;
        ZuvaAgreementSelectorViewBuilder(self()).build(contracts);
        reportSelectAgreementsDisplayed();
        return;
    }
    const auto& only = contracts.front();
    if (!only.sequenceNumber) {
        // Nothing could be opened for it: say so instead of a blank screen.
        handleError(PaymentFormLoads::internalError(), viewController(), true);
        return;
    }
    // The storyboard settles which screen is made, and popCurrentAndPushNewStoryboard finds out
    // its type by casting.
    popCurrentAndPushNewStoryboard(useNativeBuyout() ? ZuvaBuyoutViewController::kStoryboard : "AdditionalInfo",
                                   *only.sequenceNumber);
}

// Replaces the selector in one step: a stack of account and selector becomes account and payoff
// screen, so going back from there skips the selector. The work is done on a copy of the stack,
// and each early return leaves the real one as it was.
void ZuvaAgreementSelectorPresenter::popCurrentAndPushNewStoryboard(const std::string& storyboard, int sequenceNumber) {
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    auto stack = navigation->viewControllers();
    // The selector needs a screen beneath it; as the only one in the stack it is left in place.
    if (stack.size() < 2) return;
    stack.pop_back();
    auto next = Utils::getStoryboardInitialViewController(storyboard);
    if (auto buyout = std::dynamic_pointer_cast<ZuvaBuyoutViewController>(next)) {
        buyout->setSequenceNumber(sequenceNumber);
    } else if (auto info = std::dynamic_pointer_cast<AdditionalInfoViewController>(next)) {
        info->setSequenceNumber(sequenceNumber);
    } else {
        return;
    }
    stack.push_back(next);
    navigation->setViewControllers(stack, false);
}

void ZuvaAgreementSelectorPresenter::paymentOptionSelected(const std::shared_ptr<ContractPaymentOptionsView>& tile,
                                                           int sequenceNumber) {
    if (!tile) return;
    // The old tick goes before the new one is set. When the same tile is tapped twice, it is
    // hidden and shown again and so stays ticked; the other order would leave it without a tick.
    if (auto previous = selectedOptionView_.lock()) previous->checkmark()->setHidden(true);
    selectedOptionView_ = tile;
    tile->checkmark()->setHidden(false);
    const int tag = tile->tag();
    // The tag was set by the view builder: 1 gives buyout, 2 gives financing, and another number
    // gives no option, in which case Next is not turned on here.
    selectedOption_ = tag == static_cast<int>(PaymentOptions::buyout)      ? std::optional(PaymentOptions::buyout)
                      : tag == static_cast<int>(PaymentOptions::financing) ? std::optional(PaymentOptions::financing)
                                                                           : std::nullopt;
    sequenceNumber_ = sequenceNumber;
    if (sequenceNumber_ && selectedOption_ && nextButton) nextButton->setEnabled(true);
}

void ZuvaAgreementSelectorPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

// Null when the storyboard does not yield the expected type; nextClicked then pushes nothing. The
// number is set before the screen is returned, so it is there before the screen is pushed.
std::shared_ptr<platform::ViewController> ZuvaAgreementSelectorPresenter::nextScreen(PaymentOptions option) const {
    if (option == PaymentOptions::financing) {
        auto agreement = std::dynamic_pointer_cast<ZuvaInstallmentAgreementViewController>(
            Utils::getStoryboardInitialViewController(ZuvaInstallmentAgreementViewController::kStoryboard));
        if (agreement) agreement->setSequenceNumber(sequenceNumber_);
        return agreement;
    }
    // When the native screen is switched on but cannot be made, control falls through to the lease
    // details below.
    if (useNativeBuyout()) {
        if (auto buyout = std::dynamic_pointer_cast<ZuvaBuyoutViewController>(
                Utils::getStoryboardInitialViewController(ZuvaBuyoutViewController::kStoryboard))) {
            buyout->setSequenceNumber(sequenceNumber_);
            return buyout;
        }
    }
    auto info = std::dynamic_pointer_cast<AdditionalInfoViewController>(
        Utils::getStoryboardInitialViewController("AdditionalInfo"));
    if (info) info->setSequenceNumber(sequenceNumber_);
    return info;
}

void ZuvaAgreementSelectorPresenter::nextClicked() {
    reportNextClickedAnalytics();
    if (!selectedOption_) {
        showDebugMessage("exhaustive case", std::nullopt, __FILE__, "nextClicked()", __LINE__);
        return;
    }
    const auto option = *selectedOption_;
    std::weak_ptr<ZuvaAgreementSelectorPresenter> weak = self();
    // The block looks up presenter, screen and navigation when it runs, as they may be gone by
    // then. It reaches done on every path, so a screen that cannot be made does not leave the tap
    // unfinished.
    runGuardedTap(
        kNextTap,
        [weak, option](std::function<void()> done) {
            auto presenter = weak.lock();
            auto screen = presenter ? presenter->viewController() : nullptr;
            auto navigation = screen ? screen->navigationController() : nullptr;
            auto next = presenter ? presenter->nextScreen(option) : nullptr;
            if (navigation && next) navigation->pushViewController(next, true);
            done();
        },
        nextButton);
}

void ZuvaAgreementSelectorPresenter::reportSelectAgreementsDisplayed() {
    trackPage(selectorText(SelectorAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              selectorText(SelectorAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_SELECT_AGREEMENT));
}

void ZuvaAgreementSelectorPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(selectorText(SelectorAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              selectorText(SelectorAnalytics::ZuvaConstants::PAGE_NAME_LUMP_SUMP_ERROR), {}, errorEntity);
}

void ZuvaAgreementSelectorPresenter::reportNextClickedAnalytics() {
    if (!subscriptionContractEntity_) return;
    const auto& contracts = subscriptionContractEntity_->contracts;
    // Searches all loaded contracts, not just the eligible ones. Both sides are optionals, and two
    // empty ones compare equal, so this relies on a tile having been tapped first; Next is off
    // until then.
    const auto chosen = std::find_if(contracts.begin(), contracts.end(),
                                     [this](const SelectorContract& contract) { return contract.sequenceNumber == sequenceNumber_; });
    if (chosen == contracts.end()) return;
    // The item's name, a space and the kind of contract. Without a name the label is empty, the
    // kind is left out too, and the action is reported by its constant alone.
    const auto label = chosen->itemName ? *chosen->itemName + " " + rizirara::displayName(chosen->contractType) : "";
    trackAction(selectorText(SelectorAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                selectorText(SelectorAnalytics::ZuvaConstants::ACTION_NAME_ZUVA_AGREEMENT_SELECTED) + label,
                selectorText(SelectorAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_SELECT_AGREEMENT));
}

} // namespace veltro
