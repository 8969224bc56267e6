/*
 * Loads the contracts, turns option taps into a preference and sends that preference to be saved.
 * A load stores the contracts first and then has ZuvaLeaseViewBuilder make the rows from them; the
 * pick and those contracts together decide whether Save is enabled. Answers arrive later through
 * callbacks that hold the presenter weakly. Load answers must still belong to the current pass
 * before they change the page, and every branch of a save ends by calling done.
 */
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeasePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Accounts/ZuvaLease/ZuvaLeasePreferenceInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <algorithm>

namespace veltro {

namespace {

using LeaseAnalytics = AnalyticsConstants;
// The key under which runGuardedTap handles Save's tap.
constexpr const char* kSaveTap = "leasePreference.save";

std::string leaseText(std::string_view value) { return std::string(value); }

} // namespace

ZuvaLeasePresenter::ZuvaLeasePresenter() = default;
ZuvaLeasePresenter::~ZuvaLeasePresenter() = default;

// The unchecked cast relies on appBaseWeak referring to this very object. Once that reference has
// expired, the result is null.
std::shared_ptr<ZuvaLeasePresenter> ZuvaLeasePresenter::self() {
    return std::static_pointer_cast<ZuvaLeasePresenter>(appBaseWeak().lock());
}

// Null when there is no view controller or it is of another class, so callers test the result
// before using it.
std::shared_ptr<ZuvaLeaseViewController> ZuvaLeasePresenter::viewController() const {
    return std::dynamic_pointer_cast<ZuvaLeaseViewController>(viewControllerObject());
}

void ZuvaLeasePresenter::setContractInteractor(std::shared_ptr<rizirara::SubscriptionContractInteractorProtocol> interactor) {
    contractInteractor_ = std::move(interactor);
}

void ZuvaLeasePresenter::setLeaseInteractor(std::shared_ptr<rizirara::ZuvaLeaseInteractor> interactor) {
    leaseInteractor_ = std::move(interactor);
}

void ZuvaLeasePresenter::presentScene() {
    // Both answers below carry this pass, which ties them to the load that asked for them.
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<ZuvaLeasePresenter> weak = self();
    auto interactor = contractInteractor_ ? contractInteractor_
                                          : std::make_shared<rizirara::SubscriptionContractInteractor>();
    interactor->getSubscriptionContractFromNetwork(
        answerFor<std::shared_ptr<rizirara::SubscriptionContractEntity>>(pass, [weak, pass](auto entity) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->indicateNotLoading([weak, pass, entity] {
                auto shown = weak.lock();
                // The pass is checked again because this block runs from indicateNotLoading, and
                // another load may have begun since the answer came. Without the check, an old
                // answer could replace newer contracts.
                if (!shown || !shown->isCurrentLoadPass(pass)) return;
                shown->loadSucceeded(pass);
                // Must be stored before the rows are built: the builder reads the contracts
                // through subscriptionContractEntity(), not from an argument.
                shown->subscriptionContractEntity_ = entity;
                if (auto screen = shown->viewController()) {
                    screen->displayActionListRow(std::make_shared<ZuvaLeaseViewBuilder>(shown)->build(shown));
                }
                // Both reports belong to a successful load; a failed one is reported through
                // reportErrorAnalytics instead.
                shown->reportZuvaOwnershipClick();
                shown->reportZuvaOwnershipPageDisplay();
            });
        }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass, [weak, pass](auto error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // A missing error is replaced here, so failLoad and the analytics below receive the
            // same error object.
            if (!error) error = PaymentFormLoads::internalError();
            presenter->indicateNotLoading([weak, pass, error] {
                auto shown = weak.lock();
                if (shown && shown->isCurrentLoadPass(pass)) shown->failLoad(pass, error, true);
            });
            presenter->reportErrorAnalytics(error);
        }),
        PaymentFormLoads::loadingBlock(appBaseWeak()));
}

// Null items and rows that are not one of the two options are ignored. Picking an option only
// changes the pick and the Save button; nothing is sent until Save is tapped.
void ZuvaLeasePresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item || !answers(*item)) return;
    if (item->id == "BUY") {
        // The pick is set before updateButton, because saveAllowed reads it to decide whether Save
        // is enabled.
        newPreference_ = ZuvaPreference::interested;
        updateButton();
        reportZuvaInterestedClick();
    } else if (item->id == "UPGRADE") {
        newPreference_ = ZuvaPreference::notInterested;
        updateButton();
        reportZuvaNotInterestedClick();
    }
}

bool ZuvaLeasePresenter::answers(const veltroui::ListRowItem& item) const {
    return item.id == "BUY" || item.id == "UPGRADE";
}

// False before a load, before a pick and for an empty contract list. For example, with stored
// preferences interested and notInterested, a pick of interested gives true because the second
// contract differs; if both are stored as interested, it gives false.
bool ZuvaLeasePresenter::saveAllowed() const {
    if (!subscriptionContractEntity_ || !newPreference_) return false;
    const auto& contracts = subscriptionContractEntity_->contracts;
    return std::any_of(contracts.begin(), contracts.end(),
                       [this](const auto& contract) { return contract.zuvaPurchasePreferenceInd != newPreference_; });
}

void ZuvaLeasePresenter::updateButton() { updateSaveButton(saveAllowed()); }

// Does nothing while the screen, its table manager or the Save button does not exist yet.
void ZuvaLeasePresenter::updateSaveButton(bool enabled) {
    auto screen = viewController();
    auto manager = screen ? screen->zuvaTableViewManager() : nullptr;
    if (auto button = manager ? manager->button() : nullptr) button->setEnabled(enabled);
}

void ZuvaLeasePresenter::saveZuvaLeasePreference() {
    if (!newPreference_) return;
    // Copied at the tap, so picking the other option while the save is running does not change
    // what is sent.
    const auto preference = *newPreference_;
    auto screen = viewController();
    auto manager = screen ? screen->zuvaTableViewManager() : nullptr;
    std::weak_ptr<ZuvaLeasePresenter> weak = self();
    // Each branch inside ends in done, whether the presenter is gone, the save succeeds or it
    // fails. A new branch must do the same, or the tap would never be reported as finished.
    runGuardedTap(
        kSaveTap,
        [weak, preference](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            auto interactor = presenter->leaseInteractor_
                                  ? presenter->leaseInteractor_
                                  : std::make_shared<rizirara::ZuvaLeasePreferenceInteractorImpl>();
            // The save starts from the block given to indicateLoading. The block captures the
            // interactor itself, since one made just above has no other owner to keep it alive
            // until then.
            presenter->indicateLoading({}, false, nullptr, [weak, interactor, preference, done] {
                if (!weak.lock()) return done();
                interactor->saveZuvaLeasePreference(
                    preference,
                    [weak, done] {
                        // The success answer moves to the main queue before it touches the loading
                        // indicator and the alert, which are user interface work.
                        platform::DispatchQueue::main()->async([weak, done] {
                            auto presenter = weak.lock();
                            if (!presenter) return done();
                            presenter->indicateNotLoading([weak, done] {
                                if (auto shown = weak.lock()) shown->showSavedMessage();
                                done();
                            });
                        });
                    },
                    [weak, done](std::shared_ptr<ErrorEntity> error) {
                        auto presenter = weak.lock();
                        if (!presenter) return done();
                        presenter->saveFailed(error ? error : PaymentFormLoads::internalError(), done);
                    });
            });
        },
        manager ? manager->button() : nullptr);
}

// The code "345" means the preference is stored already: saved. Any other
// refusal, also a line without a lease to store it for, shows its error and
// keeps the pick so Save can be tried again.
void ZuvaLeasePresenter::saveFailed(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done) {
    std::weak_ptr<ZuvaLeasePresenter> weak = self();
    indicateNotLoading([weak, error, done] {
        if (auto shown = weak.lock()) {
            // The code is compared as an optional, so an error without a code takes the else
            // branch. "345" shows the saved message, while "500" or no code goes to handleError.
            if (error->code == std::optional<std::string>(BYPASS_ERROR_CODE)) {
                shown->showSavedMessage();
            } else {
                shown->handleError(error, shown->viewController(), false);
            }
        }
        // Called outside the check, so the tap also ends when the presenter is already gone.
        done();
    });
    // Reported for every refusal, including "345", which the user sees as saved.
    reportErrorAnalytics(error);
}

void ZuvaLeasePresenter::showSavedMessage() {
    auto screen = viewController();
    if (!screen) return;
    // The alert's handler holds the screen weakly and removes it from the stack, so the page stays
    // behind the confirmation until that handler runs. Without a screen, no alert is shown.
    std::weak_ptr<ZuvaLeaseViewController> weakScreen = screen;
    veltroui::BaseAlertController::showSimpleAlert(
        getLocalizedString("ZuvaLease.Option.Confirmation.Title"), getLocalizedString("ZuvaLease.Option.Confirmation.Message"),
        getLocalizedString("Ok"), std::nullopt, screen, [weakScreen] {
            if (auto shown = weakScreen.lock()) Utils::removeControllerFromStack(shown, true);
        });
}

// The last argument is the page the action is filed under: the account page here, the lease page
// for the option and Save taps below.
void ZuvaLeasePresenter::reportZuvaOwnershipClick() {
    trackAction(leaseText(LeaseAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_OWNERSHIP_CLICKED),
                leaseText(LeaseAnalytics::TabLevelConstants::PAGE_NAME_ACCOUNT));
}

void ZuvaLeasePresenter::reportZuvaOwnershipPageDisplay() {
    trackPage(leaseText(LeaseAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_OWNERSHIP));
}

void ZuvaLeasePresenter::reportZuvaInterestedClick() {
    trackAction(leaseText(LeaseAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_OWNERSHIP_INTERESTED),
                leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_LEASE));
}

void ZuvaLeasePresenter::reportZuvaNotInterestedClick() {
    trackAction(leaseText(LeaseAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_OWNERSHIP_NOT_INTERESTED),
                leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_LEASE));
}

// Sent by Save's tap without waiting for the answer, so it counts taps, not stored preferences.
void ZuvaLeasePresenter::reportZuvaLeaseSave() {
    trackAction(leaseText(LeaseAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_OWNERSHIP_SAVE),
                leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_LEASE));
}

// Load and save failures both arrive here under the same page name; only the error entity tells
// them apart.
void ZuvaLeasePresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(leaseText(LeaseAnalytics::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              leaseText(LeaseAnalytics::ZuvaConstants::PAGE_NAME_ZUVA_LEASE), {}, errorEntity);
}

} // namespace veltro
