/*
 * Lets the user pick one of the suggested addresses and saves it, either for chosen lines or as
 * the billing address. The screen holds the suggestions and the flow's settings; the presenter
 * keeps only the chosen index. saveChanges sends the line flow straight to
 * updateSubscriberAddress. For billing it first reads the contact, and billingContactLoaded then
 * saves, asks about a PO box or opens the line picker. A finished save ends in an alert whose
 * button returns to the hub, while cancelling goes back one screen.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AddressErrorAnalytics.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ProfileHubReturn.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"
#include "Rizirara/Domain/BillingContact/SubscriberContactEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

namespace {
constexpr const char* kConfirmationSaveTap = "editBillingAddressConfirmation.save";
constexpr const char* kConfirmationPartialSuccess = "ADDRESS_CHANGE_PARTIAL_SUCCESS";
using ConfirmationConstants = AnalyticsConstants::AccountPreferencesConstants;

std::string confirmationSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}

// The chosen suggestion as the address to save: its own fields, "USA", no type, id or confidence.
std::shared_ptr<rizirara::BillingAddressEntity> addressToSave(
    const rizirara::BillingAddressEntity& chosen, std::optional<std::vector<std::string>> subscribers,
    std::optional<rizirara::BillingAddressEntity::AddressUpdateType> kind) {
    // The suggestion is copied, not changed, because the screen's list still holds it. The copy
    // has no address type, so a caller that needs to know about a PO box must ask the suggestion
    // itself.
    return std::make_shared<rizirara::BillingAddressEntity>(chosen.attention, chosen.address1, chosen.address2,
                                                            chosen.city, chosen.urbanization, chosen.state, chosen.zip,
                                                            chosen.zipFourCode, std::string("USA"),
                                                            std::move(subscribers), kind);
}
} // namespace

std::shared_ptr<EditBillingAddressConfirmationPresenter> EditBillingAddressConfirmationPresenter::self() {
    // Requests and alerts take their weak pointers from this one. It is null once the base's weak
    // pointer has expired.
    return std::static_pointer_cast<EditBillingAddressConfirmationPresenter>(appBaseWeak().lock());
}

std::shared_ptr<EditBillingAddressConfirmationViewController>
EditBillingAddressConfirmationPresenter::editBillingAddressConfirmationVC() const {
    return std::dynamic_pointer_cast<EditBillingAddressConfirmationViewController>(viewControllerObject());
}

// A missing screen counts as the billing flow, which also decides the page names and types sent to
// analytics.
bool EditBillingAddressConfirmationPresenter::isLineFlow() const {
    auto screen = editBillingAddressConfirmationVC();
    return screen && screen->updateType() == EditBillingAddressConfirmationViewController::UpdateType::subscribers;
}

// The cells need the screen's list, but the page is tracked even when there is no screen.
void EditBillingAddressConfirmationPresenter::presentScene() {
    if (auto screen = editBillingAddressConfirmationVC()) displayCells(screen->addressSuggestionList());
    confirmAddressDisplayedAnalytics();
}

void EditBillingAddressConfirmationPresenter::displayCells(
    const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>& list) {
    // The list is passed by address and belongs to the screen, so it has to stay alive for the
    // length of the build.
    auto sections = EditBillingAddressConfirmationViewBuilder().build(self(), &list);
    if (auto screen = editBillingAddressConfirmationVC()) screen->displayBillingAddressInfo(sections);
}

// Stored without a check; saveChanges tests it against the list, since that is where the index is
// used.
void EditBillingAddressConfirmationPresenter::selectAddress(int index) { selectedAddressIndex_ = index; }

// Leaves the whole edit flow for the hub, unlike cancelChanges, which pops only this screen so
// that the address can be edited again.
void EditBillingAddressConfirmationPresenter::dismissView() {
    ProfileHubReturn::dismissToHub(editBillingAddressConfirmationVC());
}

void EditBillingAddressConfirmationPresenter::cancelChanges() {
    if (auto screen = editBillingAddressConfirmationVC()) screen->popVC(true);
}

void EditBillingAddressConfirmationPresenter::saveChanges() {
    auto screen = editBillingAddressConfirmationVC();
    // Until an address is picked the index is empty and Save does nothing; no first row is
    // assumed.
    if (!screen || !selectedAddressIndex_) return;
    const auto& list = screen->addressSuggestionList();
    // The sign is tested before the cast to an unsigned type. With two suggestions, 0 and 1 pass,
    // while 2 and -1 are dropped without a message.
    if (*selectedAddressIndex_ < 0 || static_cast<std::size_t>(*selectedAddressIndex_) >= list.size()) return;
    auto chosen = list[static_cast<std::size_t>(*selectedAddressIndex_)];
    if (!chosen) return;
    // The line flow takes its own request and needs no contact read first. The update kind stays
    // empty, since the list of subscribers says which lines the address is for.
    if (isLineFlow() && screen->subscribers()) {
        updateSubscriberAddress(addressToSave(*chosen, screen->subscribers(), std::nullopt));
        return;
    }
    reportAnalyticsOnSave();
    std::weak_ptr<EditBillingAddressConfirmationPresenter> weak = self();
    auto manager = screen->editBillingAddressConfirmationTVM();
    // The current contact is read again first; a second tap meanwhile is refused.
    runGuardedTap(
        kConfirmationSaveTap,
        [weak, chosen](std::function<void()> done) {
            rizirara::BillingContactInteractorImpl().getBillingContact(
                RecoveryRequests::answer<EditBillingAddressConfirmationPresenter, std::shared_ptr<rizirara::BillingContactEntity>>(
                    weak,
                    [chosen](EditBillingAddressConfirmationPresenter& shown, std::shared_ptr<rizirara::BillingContactEntity>) {
                        // Only the success of the read counts: the contact that came back is not
                        // passed on, and the one to save is made from the suggestion and the
                        // screen's phone number.
                        shown.billingContactLoaded(chosen);
                    },
                    done),
                RecoveryRequests::answer<EditBillingAddressConfirmationPresenter, std::shared_ptr<ErrorEntity>>(
                    weak,
                    [](EditBillingAddressConfirmationPresenter& shown, std::shared_ptr<ErrorEntity> error) {
                        shown.billingFailed(error);
                    },
                    done),
                RecoveryRequests::status(weak, false, done));
        },
        manager ? manager->rightButton() : nullptr);
}

// Chooses among three ways on. A PO box is saved for billing only, after an alert if all lines
// were to change too; another address with all lines chosen is saved at once; otherwise the
// contact is handed to the line picker and nothing is sent from here.
void EditBillingAddressConfirmationPresenter::billingContactLoaded(
    const std::shared_ptr<rizirara::BillingAddressEntity>& chosen) {
    auto screen = editBillingAddressConfirmationVC();
    if (!screen) return;
    using Kind = rizirara::BillingAddressEntity::AddressUpdateType;
    // Read from the suggestion because addressToSave leaves the type out of its copy.
    const bool postalBox = chosen->addressType == rizirara::BillingAddressEntity::AddressType::postalBox;
    // The phone number comes from the screen, as an empty string when it has none. The kind is
    // fixed here, so the PO box alert can pass this same contact on unchanged.
    auto contact = std::make_shared<rizirara::BillingContactEntity>(
        std::nullopt, std::nullopt, std::nullopt,
        addressToSave(*chosen, std::nullopt, postalBox ? Kind::applyToBillingAddressOnly : Kind::applyToAllSubscribers),
        screen->phoneNumber().value_or(""), true);
    if (postalBox) {
        // The user asked for all lines, but the contact covers billing only, so this narrower
        // change has to be agreed to before it is sent.
        if (screen->updateAllSubscribers()) {
            showPOBoxAlert(contact);
        } else {
            putBillingAddress(contact);
        }
        return;
    }
    if (screen->updateAllSubscribers()) {
        putBillingAddress(contact);
        return;
    }
    // Null when the storyboard's first screen is of another type; the user then stays on this one.
    auto next = std::dynamic_pointer_cast<EditSubscriberAddressViewController>(
        Utils::getStoryboardInitialViewController(EditSubscriberAddressViewController::kStoryboard));
    if (!next) return;
    // Set before the push, so that the picker has the address by the time it is shown.
    next->setNewAddress(contact);
    if (auto navigation = screen->navigationController()) navigation->pushViewController(next, true);
}

void EditBillingAddressConfirmationPresenter::putBillingAddress(
    const std::shared_ptr<rizirara::BillingContactEntity>& billingContact) {
    std::weak_ptr<EditBillingAddressConfirmationPresenter> weak = self();
    auto screen = editBillingAddressConfirmationVC();
    auto manager = screen ? screen->editBillingAddressConfirmationTVM() : nullptr;
    // No loading screen before the request: the status block's blocking one
    // is up for the whole request, and one raised first would have nothing
    // to wait on.
    runGuardedTap(
        std::string(kConfirmationSaveTap) + ".billing",
        [weak, billingContact](std::function<void()> done) {
            rizirara::BillingContactInteractorImpl().putBillingContact(
                billingContact,
                RecoveryRequests::answer<EditBillingAddressConfirmationPresenter>(
                    weak,
                    [](EditBillingAddressConfirmationPresenter& shown) {
                        // One whole sentence of each language: "Billing address" and
                        // "updated" joined word by word would not agree in Spanish.
                        shown.alertThenHub(
                            getLocalizedString("BillingInfo.Updated"),
                            getLocalizedString("BillingInfo.Pending.Message"));
                    },
                    done),
                RecoveryRequests::answer<EditBillingAddressConfirmationPresenter, std::shared_ptr<ErrorEntity>>(
                    weak,
                    [](EditBillingAddressConfirmationPresenter& shown, std::shared_ptr<ErrorEntity> error) {
                        // The same handler serves a failed contact read, so both steps of the
                        // billing save are shown and reported alike.
                        shown.billingFailed(error);
                    },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        manager ? manager->rightButton() : nullptr);
}

void EditBillingAddressConfirmationPresenter::updateSubscriberAddress(
    const std::shared_ptr<rizirara::BillingAddressEntity>& address) {
    std::weak_ptr<EditBillingAddressConfirmationPresenter> weak = self();
    auto screen = editBillingAddressConfirmationVC();
    auto manager = screen ? screen->editBillingAddressConfirmationTVM() : nullptr;
    // Counted before the request and captured by value, for the success message only. No list
    // counts as 0, which takes the plural text.
    const std::size_t lines = address->subscribers ? address->subscribers->size() : 0;
    runGuardedTap(
        std::string(kConfirmationSaveTap) + ".lines",
        [weak, address, lines](std::function<void()> done) {
            rizirara::BillingContactInteractorImpl().putSubscriberContact(
                std::make_shared<rizirara::SubscriberContactEntity>(address),
                RecoveryRequests::answer<EditBillingAddressConfirmationPresenter>(
                    weak,
                    [lines](EditBillingAddressConfirmationPresenter& shown) {
                        // One line moved is told in the singular: "1 lines" reads wrong in either language.
                        std::string message = getLocalizedString(lines == 1 ? "Profile.Subscriber.Address.Success.Message.One"
                                                                            : "Profile.Subscriber.Address.Success.Message");
                        // Only the first "%d" is replaced, and its two characters give way to the
                        // whole number: "%d lines" with 12 becomes "12 lines". A text without the
                        // mark is shown as it is.
                        if (const auto slot = message.find("%d"); slot != std::string::npos) {
                            message.replace(slot, 2, std::to_string(lines));
                        }
                        shown.reportAnalyticsOnSave();
                        shown.alertThenHub(getLocalizedString("Change.Address.Success.Alert.Title"), message);
                    },
                    done),
                RecoveryRequests::answer<EditBillingAddressConfirmationPresenter, std::shared_ptr<ErrorEntity>>(
                    weak,
                    [](EditBillingAddressConfirmationPresenter& shown, std::shared_ptr<ErrorEntity> error) {
                        // Reported before the cases part, so a partial success reaches analytics
                        // as an error too.
                        shown.reportErrorAnalytics(std::string(ConfirmationConstants::PAGE_NAME_UPDATE_SUBSCRIBER_ADDRESS), error);
                        // Compared as optionals, so an error without a code simply does not match.
                        // Some lines have changed by this point, hence the user is told so and led
                        // to the hub, as after a success, instead of staying on the form.
                        if (error && error->code == std::optional<std::string>(kConfirmationPartialSuccess)) {
                            shown.alertThenHub("", getLocalizedString("Profile.Subscriber.Address.Partial.Success"));
                            return;
                        }
                        // The screen is looked up again when the error arrives, not captured, so
                        // the request does not keep it alive.
                        shown.handleError(error, shown.editBillingAddressConfirmationVC(), false);
                    },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        manager ? manager->rightButton() : nullptr);
}

// The user is told with the full error; the analytics page gets a copy without the server's text.
void EditBillingAddressConfirmationPresenter::billingFailed(const std::shared_ptr<ErrorEntity>& error) {
    handleError(error, editBillingAddressConfirmationVC(), false);
    reportErrorAnalytics(std::string(ConfirmationConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_BILLING_ADDRESS), error);
}

// Without a screen there is nowhere to show the alert, so the return to the hub does not happen
// either. The button's action holds the presenter weakly and does nothing once it is gone.
void EditBillingAddressConfirmationPresenter::alertThenHub(const std::string& title, const std::string& message) {
    auto page = editBillingAddressConfirmationVC();
    if (!page) return;
    std::weak_ptr<EditBillingAddressConfirmationPresenter> weak = self();
    veltroui::BaseAlertController::showSimpleAlert(title, message, getLocalizedString("OK"), std::nullopt, page, [weak] {
        if (auto target = weak.lock()) target->dismissView();
    });
}

// Puts the choice to the user before a PO box is saved. OK sends the prepared contact through
// putBillingAddress; Cancel has no action, so nothing is sent and the picked address stays chosen.
void EditBillingAddressConfirmationPresenter::showPOBoxAlert(
    const std::shared_ptr<rizirara::BillingContactEntity>& billingContact) {
    auto screen = editBillingAddressConfirmationVC();
    if (!screen) return;
    postalBoxAlertAnalytics();
    auto alert = veltroui::BaseAlertController::make(getLocalizedString("Change.Address.POBox.Alert.Title"),
                                                     getLocalizedString("Change.Address.POBox.Alert.Message"),
                                                     platform::AlertController::Style::alert);
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    std::weak_ptr<EditBillingAddressConfirmationPresenter> weak = self();
    // The contact is captured by shared pointer to live until the tap, the presenter only weakly.
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::standard,
                                                 [weak, billingContact](platform::AlertAction&) {
                                                     if (auto target = weak.lock()) target->putBillingAddress(billingContact);
                                                 }));
    screen->present(alert, true);
}

// The page name follows the flow, so the shared screen appears in analytics as two different
// pages.
void EditBillingAddressConfirmationPresenter::confirmAddressDisplayedAnalytics() {
    trackPage(confirmationSubsection(),
              std::string(isLineFlow() ? ConfirmationConstants::PAGE_NAME_UPDATE_SUBSCRIBER_ADDRESS
                                       : ConfirmationConstants::PAGE_NAME_CONFIRM_ADDRESS_UPDATE),
              {});
}

// The page is the same for both flows; only the self-service type tells a line change from a
// billing change.
void EditBillingAddressConfirmationPresenter::reportAnalyticsOnSave() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
              std::string(ConfirmationConstants::PAGE_NAME_ADDRESS_UPDATE_SUCCESS),
              AnalyticsDictionary{
                  {std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
                   std::string(isLineFlow() ? ConfirmationConstants::SELF_SERVICE_TYPE_SUBSCRIBER_ADDRESS
                                            : ConfirmationConstants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_UPDATE_BILLING_ADDRESS)}});
}

void EditBillingAddressConfirmationPresenter::postalBoxAlertAnalytics() {
    trackPage(confirmationSubsection(), std::string(ConfirmationConstants::PAGE_NAME_PO_BOX_ALERT), {});
}

// The error passes through AddressErrorAnalytics first, so the server's message is kept out of
// analytics, and a null error is sent as an internal one with status 0.
void EditBillingAddressConfirmationPresenter::reportErrorAnalytics(const std::string& pageName,
                                                                   const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(confirmationSubsection(), pageName, {}, AddressErrorAnalytics::reported(errorEntity));
}

} // namespace veltro
