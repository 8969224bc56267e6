/*
 * Runs the new-address form from its first display to the push of the suggestion list. The builder
 * lays out the rows and fills the public field and button members, handing each field the
 * text-field delegate, which must therefore exist before the build. After that, field changes
 * switch Continue on or off, and a tap on it packs the field texts into an address for the server
 * to check. The answer ends in an alert, a message or the next screen, which also receives the
 * line ids held by the view controller.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AddressCheck.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/BillingContact/AddressValidationEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {
constexpr const char* kLineAddressContinueTap = "enterSubscriberAddress.continue";

std::string lineAddressSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
// A missing field reads as empty text, so building the address never dereferences null.
std::string lineAddressText(const std::shared_ptr<ValidatingField>& field) { return field ? field->text() : std::string(); }
} // namespace

// Null when no screen is attached or it is of another type, so callers test the result before
// using it.
std::shared_ptr<EnterSubscriberAddressViewController> EnterSubscriberAddressPresenter::viewController() const {
    return std::dynamic_pointer_cast<EnterSubscriberAddressViewController>(viewControllerObject());
}

// Takes a shared pointer to this presenter from its weak self, so it works only once a shared_ptr
// owns the presenter.
std::shared_ptr<EnterSubscriberAddressViewModelBuilder> EnterSubscriberAddressPresenter::viewBuilder() {
    if (!viewBuilder_) {
        viewBuilder_ = std::make_shared<EnterSubscriberAddressViewModelBuilder>(
            std::static_pointer_cast<EnterSubscriberAddressPresenter>(appBaseWeak().lock()));
    }
    return viewBuilder_;
}

// Must run before presentScene(): the builder reads the delegate while it wires each field, and a
// delegate made later would not reach fields already built.
void EnterSubscriberAddressPresenter::setTextValidator() {
    auto screen = viewController();
    if (!screen) return;
    carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
    carrierTextFieldDelegate_->setTextFieldValidationDelegate(
        std::static_pointer_cast<EnterSubscriberAddressPresenter>(appBaseWeak().lock()));
}

void EnterSubscriberAddressPresenter::presentScene() {
    viewBuilder()->build();
    reportAnalytics();
}

// Every field valid, the state among them: a state field is valid only with a
// code of the picker, so an address without its state is never sent to be
// checked (the server's suggestions would have to guess it).
void EnterSubscriberAddressPresenter::carrierTextFieldChanged(platform::TextField&) {
    if (!saveButton) return;
    bool valid = true;
    // The apartment field is asked too; the builder marks it optional, which leaves the verdict on
    // an empty one to the field itself. A missing field counts as invalid, so Continue is not
    // enabled before all five rows exist.
    for (const auto& field : {addressField, cityField, stateField, zipcodeField, apartmentNumberField}) {
        if (!field || !field->isValid()) {
            valid = false;
            break;
        }
    }
    saveButton->setEnabled(valid);
}

// Moves the focus along the form's visual order, which differs from the order of the validity
// check above, where it does not matter.
void EnterSubscriberAddressPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    const std::shared_ptr<ValidatingField> order[] = {addressField, apartmentNumberField, cityField, stateField,
                                                      zipcodeField};
    // Stops one short of the end, so order[i + 1] stays in range: Return in the city field (2)
    // focuses the state field (3), while Return in the ZIP field (4) matches nothing and leaves
    // the focus alone.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        if (order[i].get() == &textField) {
            if (order[i + 1]) order[i + 1]->becomeFirstResponder();
            return;
        }
    }
}

void EnterSubscriberAddressPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void EnterSubscriberAddressPresenter::saveClicked() {
    // The texts are read once, at the tap, so edits made while the check is running do not alter
    // the address being checked. An apartment field left blank is passed as an empty string; only
    // a missing field gives no value.
    auto address = std::make_shared<rizirara::BillingAddressEntity>(
        std::nullopt, lineAddressText(addressField),
        apartmentNumberField ? std::optional(apartmentNumberField->text()) : std::nullopt, lineAddressText(cityField),
        std::nullopt, lineAddressText(stateField), lineAddressText(zipcodeField));
    std::weak_ptr<EnterSubscriberAddressPresenter> weak =
        std::static_pointer_cast<EnterSubscriberAddressPresenter>(appBaseWeak().lock());
    // The request holds the presenter weakly, so a slow answer does not keep a closed screen's
    // presenter alive. The guard's done goes to both answers and to the status callback, so
    // whichever way the request ends can release the tap.
    runGuardedTap(
        kLineAddressContinueTap,
        [weak, address](std::function<void()> done) {
            rizirara::BillingContactInteractorImpl().validateAddress(
                address,
                RecoveryRequests::answer<EnterSubscriberAddressPresenter, std::shared_ptr<rizirara::AddressValidationEntity>>(
                    weak,
                    [](EnterSubscriberAddressPresenter& self, std::shared_ptr<rizirara::AddressValidationEntity> validation) {
                        self.validationAnswered(validation);
                    },
                    done),
                RecoveryRequests::answer<EnterSubscriberAddressPresenter, std::shared_ptr<ErrorEntity>>(
                    weak,
                    [](EnterSubscriberAddressPresenter& self, std::shared_ptr<ErrorEntity> error) {
                        self.handleError(error, self.viewController(), false);
                    },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        saveButton);
}

// Sorts the server's answer into three outcomes, judged by the first suggestion alone; the full
// list is used only when that one passes.
void EnterSubscriberAddressPresenter::validationAnswered(const std::shared_ptr<rizirara::AddressValidationEntity>& validation) {
    const auto first = AddressCheck::confirmed(validation);
    if (!first) {
        if (auto screen = viewController()) {
            showErrorAlertMessage(getLocalizedString("Invalid.Address.Title"), getLocalizedString("Invalid.Address.Message"),
                                  screen, false, false);
        }
        return;
    }
    if (first->addressType == rizirara::BillingAddressEntity::AddressType::postalBox) {
        showMessageAlert(getLocalizedString("Profile.Subscriber.Address.PO.Box.Message"));
        reportPOBoxErrorAnalytics();
        // carrierTextFieldChanged() sets the button from field validity alone, so a later edit
        // that leaves all five fields valid turns Continue on again and the address can be sent
        // for another check.
        if (saveButton) saveButton->setEnabled(false);
        return;
    }
    // Reads validation without a null test, relying on confirmed() having found a first suggestion
    // in it.
    showAddressSuggestionScreen(validation->addressSuggestions);
}

void EnterSubscriberAddressPresenter::showAddressSuggestionScreen(
    const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>& list) {
    auto screen = viewController();
    auto next = std::dynamic_pointer_cast<EditBillingAddressConfirmationViewController>(
        Utils::getStoryboardInitialViewController(EditBillingAddressConfirmationViewController::kStoryboard));
    // Both screens are needed: this one for the ids and the navigation controller, the next one to
    // be shown.
    if (!screen || !next) return;
    next->setAddressSuggestionList(list);
    // Only with the chosen lines is there anything to move.
    if (!screen->selectedSubscribers()) return;
    // The ids and the update type are set before the push, so the confirmation screen has them
    // when it loads. An id list that is present but empty still passes the test above; only an
    // unset one stops here.
    next->setSubscribers(screen->selectedSubscribers());
    next->setUpdateType(EditBillingAddressConfirmationViewController::UpdateType::subscribers);
    if (auto navigation = screen->navigationController()) navigation->pushViewController(next, true);
}

void EnterSubscriberAddressPresenter::reportAnalytics() {
    trackPage(lineAddressSubsection(),
              std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_EDIT_SUBSCRIBER_ADDRESS), {});
}

// Tracked as a page of its own in the same subsection, so a refusal can be told apart from a view
// of the form.
void EnterSubscriberAddressPresenter::reportPOBoxErrorAnalytics() {
    trackPage(lineAddressSubsection(), std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_PO_BOX_ERROR),
              {});
}

} // namespace veltro
