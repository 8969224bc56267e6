/*
 * Loads what the pricing page shows, has the view manager build it, and turns the chosen card into
 * session state for the next step. A load runs as one pass over one dispatch group: account and
 * two content requests start together, and the item look-up follows the account. When the group is
 * empty, the pass either fails with the stored error or builds the page. Changing the segment
 * starts a whole new pass, while Continue writes to the session only for a card that is on show.
 * Pending callbacks hold the presenter weakly.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewManager.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include <algorithm>

namespace veltro {

namespace pricing_options_presenter {

using ErrorPtr = std::shared_ptr<ErrorEntity>;
using Pricing = rizirara::SalesItemEntity::DeviceDetails::Product::Item::ContractPricing;

constexpr const char* kContinueTap = "PricingOptions.Continue";
constexpr double kDetailsAnimationDuration = 0.2;

std::string text(std::string_view value) { return std::string(value); }

} // namespace pricing_options_presenter

using namespace pricing_options_presenter;

PricingOptionsPresenter::PricingOptionsPresenter() = default;

// The cast is unchecked, so the base's weak pointer must refer to this very object. The result is
// null once the last owner is gone.
std::shared_ptr<PricingOptionsPresenter> PricingOptionsPresenter::self() {
    return std::static_pointer_cast<PricingOptionsPresenter>(appBaseWeak().lock());
}

// Null when there is no controller or it is of another type, so callers check before presenting on
// it.
std::shared_ptr<PricingOptionsViewController> PricingOptionsPresenter::viewController() const {
    return std::dynamic_pointer_cast<PricingOptionsViewController>(viewControllerObject());
}

// Made on first use and then kept across loads. continueClicked() reads the member directly
// instead, so that a tap does not create a manager that has shown nothing.
std::shared_ptr<PricingOptionsViewManager> PricingOptionsPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<PricingOptionsViewManager>(self());
    return viewManager_;
}

bool PricingOptionsPresenter::isKindOf(std::string_view className) const {
    return className == "PricingOptionsPresenter" || SalesBasePresenter::isKindOf(className);
}

// A missing shop flow is filled in as empty text, so reports still get a page name.
std::string PricingOptionsPresenter::pageName() const {
    return StringFormatting::format(text(AnalyticsConstants::SalesConstants::PAGE_NAME_UPGRADE_DEVICE_AGREEMENT),
                                    {getShopFlow().value_or("")});
}

// Clears only what a load brings in. The chosen option and the port-in answer survive, so a choice
// may outlive the item it belonged to; continueClicked() therefore compares it with the cards on
// show.
void PricingOptionsPresenter::reset() {
    errorEntity_.reset();
    accountEntity_.reset();
    aemContent_.reset();
    upgradeSummaryContent_.reset();
    devicePaymentOptionsContent_.reset();
    salesItemEntity_.reset();
}

// --- Load pass -------------------------------------------------------------------------

void PricingOptionsPresenter::presentScene() { callAPI(); }

void PricingOptionsPresenter::callAPI() {
    const auto itemId = rizirara::ShoppingEntity::shared()->itemId;
    // Without an item id no pass begins, and the content loaded earlier stays as it is.
    if (!itemId) return;
    // The new pass begins before the fields are cleared, so that a late answer to an older one no
    // longer counts as current and cannot refill them.
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    const auto status = PaymentFormLoads::loadingBlock(appBaseWeak());
    std::weak_ptr<PricingOptionsPresenter> weak = self();
    // The item is priced with the account's corporate id: its look-up starts
    // once the account has answered (with the empty id when the account
    // failed), inside the same group.
    getAccount(group, pass, status, [weak, item = *itemId, group, pass, status] {
        // A superseded pass asks for no item: its answers would be dropped.
        auto presenter = weak.lock();
        if (presenter && presenter->isCurrentLoadPass(pass)) presenter->getLookupItems(item, group, pass, status);
    });
    // Neither content request needs the account, so both start without waiting for it.
    getNewDeviceContent(group, pass, status);
    getDevicePaymentOptionContent(group, pass, status);
    // Registered after the three requests have entered, because notify() on an empty group fires
    // at once. If both contents have answered, the account alone holds the count at 1; the look-up
    // raises it to 2, the account's leave lowers it to 1, and the item's answer brings it to 0.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The pass is checked inside this callback, not before it, since another load may begin
        // while the indicator is being taken down.
        presenter->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            if (!shown || !shown->isCurrentLoadPass(pass)) return;
            // One recorded error fails the whole pass, even when the other requests have
            // succeeded. A failed account request records none.
            if (auto error = shown->errorEntity_) {
                shown->failLoad(pass, error, true);
                return;
            }
            shown->viewManager()->buildUI();
            shown->loadSucceeded(pass);
            // Reported after the page is built, so a load that failed or was superseded does not
            // count as a display.
            shown->reportMultiplePlanOptionsDisplay(shown->salesItemEntity_);
        });
    });
}

// Makes the failure callback for the requests the page cannot do without. If several fail, each is
// reported, but the later one overwrites the stored error and is the one passed to failLoad(). The
// leave step is handed over separately, so the early return in the handler does not skip it.
std::function<void(ErrorPtr)> PricingOptionsPresenter::failureOf(LoadPass pass, std::function<void()> leave) {
    std::weak_ptr<PricingOptionsPresenter> weak = self();
    return answerFor<ErrorPtr>(
        pass,
        [weak](ErrorPtr error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // A null error is replaced, because the notify block takes an empty errorEntity_ to
            // mean success.
            presenter->errorEntity_ = error ? error : PaymentFormLoads::internalError();
            presenter->reportErrorAnalytics(presenter->errorEntity_);
        },
        std::move(leave));
}

void PricingOptionsPresenter::getAccount(platform::DispatchGroup group, LoadPass pass,
                                         rizirara::ShowStatusBlock showStatusBlock, std::function<void()> answered) {
    group.enter();
    accountEntity_.reset();
    std::weak_ptr<PricingOptionsPresenter> weak = self();
    // The next load is started before this one leaves, so the group stays open.
    const auto leave = [group, answered]() mutable {
        // Runs after a failure as well as after an account, so the item is looked up in both
        // cases.
        if (answered) answered();
        group.leave();
    };
    rizirara::AccountsInteractor().getCurrentAccount(
        answerFor<std::shared_ptr<rizirara::AccountEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::AccountEntity> account) {
                // The account must be stored before the leave step runs, since that step starts
                // the look-up, which reads the corporate id from this field.
                if (auto presenter = weak.lock()) presenter->accountEntity_ = std::move(account);
            },
            leave),
        // Without the account the page is still shown: reported only.
        answerFor<ErrorPtr>(
            pass,
            [weak](ErrorPtr error) {
                if (auto presenter = weak.lock()) presenter->reportErrorAnalytics(error);
            },
            leave),
        std::move(showStatusBlock));
}

void PricingOptionsPresenter::getNewDeviceContent(platform::DispatchGroup group, LoadPass pass,
                                                  rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    aemContent_.reset();
    upgradeSummaryContent_.reset();
    std::weak_ptr<PricingOptionsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getSalesContent(
        answerFor<std::shared_ptr<rizirara::SalesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesContentEntity> content) {
                auto presenter = weak.lock();
                // An empty answer is not recorded as an error: both content fields stay unset and
                // the page is still built, so readers of them must check first.
                if (!presenter || !content) return;
                presenter->aemContent_ = content->newDeviceEntity;
                presenter->upgradeSummaryContent_ = content->upgradeSummaryEntity;
            },
            leave),
        failureOf(pass, leave), std::move(showStatusBlock));
}

void PricingOptionsPresenter::getDevicePaymentOptionContent(platform::DispatchGroup group, LoadPass pass,
                                                            rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    devicePaymentOptionsContent_.reset();
    std::weak_ptr<PricingOptionsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getDevicePaymentOptionsContent(
        answerFor<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>>(
            pass,
            [weak](std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>> options) {
                // Unset and empty differ here: unset means no list has arrived, empty means the
                // answer held no options.
                if (auto presenter = weak.lock()) presenter->devicePaymentOptionsContent_ = std::move(options);
            },
            leave),
        failureOf(pass, leave), std::move(showStatusBlock));
}

void PricingOptionsPresenter::getLookupItems(const std::string& itemId, platform::DispatchGroup group, LoadPass pass,
                                             rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    salesItemEntity_.reset();
    // The id is empty in two cases: no account was stored, or the account has no corporate id.
    const std::string corpId = accountEntity_ ? accountEntity_->corpId.value_or("") : std::string();
    std::weak_ptr<PricingOptionsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::NewDeviceInteractorImpl().getLookupItem(
        itemId, corpId, portInIntent_,
        answerFor<std::shared_ptr<rizirara::SalesItemEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesItemEntity> item) {
                if (auto presenter = weak.lock()) presenter->salesItemEntity_ = std::move(item);
            },
            leave),
        failureOf(pass, leave), std::move(showStatusBlock));
}

// --- Taps ------------------------------------------------------------------------------

void PricingOptionsPresenter::segmentChanged(platform::SegmentedControl& sender) {
    // Only the first segment means port-in; another index, or no selection, gives false.
    portInIntent_ = sender.selectedSegmentIndex() == 0;
    // The look-up takes the port-in answer as an argument, so the item has to be fetched again;
    // this goes through a full pass and not just the one request.
    presentScene();
}

void PricingOptionsPresenter::selected(const std::shared_ptr<platform::View>& view) {
    if (!view) return;
    // The pointer form of any_cast gives null instead of throwing, so a view bound to something
    // other than a string leaves the earlier choice in place.
    if (const auto* id = std::any_cast<std::string>(&view->bindingData())) selectedOptionID_ = *id;
}

// Each way out of the guarded block either calls done() or passes it on. A new early return must
// do the same, or the tap would stay under way.
void PricingOptionsPresenter::continueClicked() {
    std::weak_ptr<PricingOptionsPresenter> weak = self();
    runGuardedTap(
        kContinueTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            // Sent before the checks below, so a tap that finds no valid choice is reported too.
            presenter->reportGoToCart();
            // Only a card the customer sees can be ordered: no stale choice
            // and no pricing the current item does not show. Asking the flow
            // for its next step without writing would go on with the pricing
            // an earlier visit left in the session, one this screen does not
            // show; so without a shown choice the tap does nothing (the layout
            // always chooses a card, and disables Continue when it shows none).
            const auto& item = presenter->salesItemEntity_;
            const auto shown = presenter->viewManager_ ? presenter->viewManager_->shownContractIDs()
                                                       : std::vector<std::string>{};
            const auto& chosen = presenter->selectedOptionID_;
            // With cards "A" and "B" on show and "C" left from an earlier load, the search reaches
            // the end and the tap finishes without touching the session.
            if (!item || !chosen || std::find(shown.begin(), shown.end(), *chosen) == shown.end()) return done();
            const auto& pricings = item->deviceDetails.product.item.contractPricings;
            auto pricing = std::find_if(pricings.begin(), pricings.end(),
                                        [&](const Pricing& each) { return each.contractInfo.contractID == *chosen; });
            if (pricing == pricings.end()) return done();
            auto session = rizirara::ShoppingEntity::shared();
            // Pricing and port-in answer belong together, as the item was looked up with that
            // answer. Both are written before next() so that the flow does not go on with a mixed
            // pair.
            session->contractPricing = *pricing;
            session->portInIntent = presenter->portInIntent_;
            // The tap stays under way (the button disabled) until the flow has
            // routed the step: a second click neither writes nor reports again.
            presenter->next(SalesFlowNavigation::devicePricingOptions, std::move(done));
        },
        continueButton());
}

void PricingOptionsPresenter::showDealDescription(platform::GestureRecognizer& sender) {
    auto view = sender.view();
    // The deal text travels in the tapped view's binding data. A missing view, another type or
    // unloaded content ends the tap without an alert.
    const auto* deal = view ? std::any_cast<std::string>(&view->bindingData()) : nullptr;
    if (!deal || !aemContent_) return;
    auto alert = veltroui::BaseAlertController::make(aemContent_->components().componentProperties.paymentOptionsOfferDetailsLink,
                                                     *deal, platform::AlertController::Style::alert);
    alert->addAction(platform::AlertAction::make("OK", platform::AlertAction::Style::standard, nullptr));
    if (auto screen = viewController()) screen->present(alert, true);
}

void PricingOptionsPresenter::showAllPromosTapped(platform::Button& sender) {
    const auto* details = std::any_cast<std::shared_ptr<platform::StackView>>(&sender.bindingData());
    // Two checks are needed: the first pointer is null when the data has another type, the second
    // when the right type holds no stack.
    if (!details || !*details || !aemContent_) return;
    const auto stack = *details;
    const auto& texts = aemContent_->components().componentProperties;
    std::weak_ptr<platform::View> weakButton = sender.weak_from_this();
    // The block owns the stack and copies of both texts, so it does not depend on aemContent_,
    // which a new load clears. The button is held weakly and may be gone; the stack is toggled
    // even then.
    platform::View::animate(kDetailsAnimationDuration, [stack, weakButton, view = texts.paymentOptionsViewOfferLink,
                                                        hide = texts.paymentOptionsHideOfferLink] {
        stack->setHidden(!stack->isHidden());
        auto button = std::dynamic_pointer_cast<platform::Button>(weakButton.lock());
        if (!button) return;
        const std::string shown = button->title(platform::ControlState::normal).value_or("");
        const std::string& label = button->accessibilityLabel();
        // Recovers the option name from the old label, so it must run before the title changes.
        // With title "View offers" (11 characters) and label "View offers, 24 months", the name
        // starts at 11 + 2 = 13 and is "24 months". A label without that prefix, or with nothing
        // after it, gives an empty name.
        const std::string option = label.size() > shown.size() + 2 && label.starts_with(shown + ", ")
                                       ? label.substr(shown.size() + 2)
                                       : std::string();
        // The title is set first because nameDetailsButton() reads it back to build the new label.
        button->setTitle(stack->isHidden() ? view : hide);
        nameDetailsButton(*button, option, !stack->isHidden());
    });
}

// Writes the label in the "title, option" form that showAllPromosTapped() takes apart again; a
// change to the separator has to be made in both.
void PricingOptionsPresenter::nameDetailsButton(platform::Button& button, const std::string& optionName, bool open) {
    const std::string title = button.title(platform::ControlState::normal).value_or("");
    // Without an option name the label is the title alone; without a title it is empty, even if
    // there is a name.
    button.setAccessibilityLabel(optionName.empty() || title.empty() ? title : title + ", " + optionName);
    using Traits = platform::AccessibilityTraits;
    // The expanded trait is cleared first, so closing removes it and opening sets it afresh. Other
    // traits of the button are kept.
    const auto traits = button.accessibilityTraits() & ~Traits::expanded;
    button.setAccessibilityTraits(traits | Traits::expandable | (open ? Traits::expanded : Traits::none));
}

// --- Analytics -------------------------------------------------------------------------

void PricingOptionsPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    SalesPresenter::reportErrorAnalytics(pageName(), errorEntity);
}

void PricingOptionsPresenter::reportGoToCart() {
    using ContextVariables = AnalyticsConstants::ContextVariables;
    trackAction(text(ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                text(AnalyticsConstants::SalesConstants::ACTION_ADD_UPGRADE_TO_CART), pageName(),
                AnalyticsDictionary{{text(AnalyticsConstants::KeyDefinitions::KEY_APP_SITE_SUBSUBSECTION),
                                     text(ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)}});
}

void PricingOptionsPresenter::reportMultiplePlanOptionsDisplay(const std::shared_ptr<rizirara::SalesItemEntity>& entity) {
    // Nothing is sent without an item or a shop flow. An item with no pricings is still reported,
    // with an empty list of ids.
    if (!entity || !getShopFlow()) return;
    std::vector<std::string> ids;
    for (const auto& pricing : entity->deviceDetails.product.item.contractPricings) {
        ids.push_back(pricing.contractInfo.contractID);
    }
    upperFunnelPageDisplayedAnalytics(
        AnalyticsDictionary{{text(AnalyticsConstants::KeyDefinitions::KEY_APP_NON_OFFER_IMPRESSION),
                             Utils::createPipeString(ids)}},
        pageName());
}

} // namespace veltro
