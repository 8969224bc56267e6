#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using ErrorPtr = std::shared_ptr<ErrorEntity>;

constexpr const char* kSaveTap = "SalesAddress.Save";

bool isSame(const std::shared_ptr<ValidatingField>& field, const platform::TextField& textField) {
    return field && field.get() == &textField;
}

} // namespace

std::shared_ptr<SalesAddressPresenter> SalesAddressPresenter::self() {
    return std::static_pointer_cast<SalesAddressPresenter>(appBaseWeak().lock());
}

std::shared_ptr<SalesAddressViewController> SalesAddressPresenter::viewController() const {
    return std::dynamic_pointer_cast<SalesAddressViewController>(viewControllerObject());
}

std::shared_ptr<SalesAddressViewManager> SalesAddressPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<SalesAddressViewManager>(self());
    return viewManager_;
}

// --- Load pass -------------------------------------------------------------------------

void SalesAddressPresenter::presentScene() {
    if (auto screen = viewController()) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
    }
    callApi();
}

void SalesAddressPresenter::callApi() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    reset();
    auto screen = viewController();
    addressEntity_ = screen ? screen->addressToChange() : nullptr;
    getAemContent(group, pass, PaymentFormLoads::loadingBlock(appBaseWeak()));
    std::weak_ptr<SalesAddressPresenter> weak = self();
    endPassWhenLoadsLeave(group, pass, [weak, pass] {
        if (auto presenter = weak.lock()) presenter->passEnded(pass);
    });
}

void SalesAddressPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass,
                                          rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<SalesAddressPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent(
        answerFor<std::shared_ptr<rizirara::UpgradeSummaryContent>>(
            pass,
            [weak](std::shared_ptr<rizirara::UpgradeSummaryContent> content) {
                if (auto presenter = weak.lock()) presenter->aemEntity_ = std::move(content);
            },
            leave),
        answerFor<ErrorPtr>(
            pass,
            [weak](ErrorPtr error) {
                if (auto presenter = weak.lock()) presenter->aemError_ = error ? error : PaymentFormLoads::internalError();
            },
            leave),
        std::move(showStatusBlock));
}

// Only the error goes: the last content stays until an answer replaces it.
void SalesAddressPresenter::reset() { aemError_.reset(); }

// A pass that failed shows its error even where an earlier pass left content
// (its form would be laid out from texts the server no longer answered), and
// one that ended with neither shows the internal error: never a blank form.
void SalesAddressPresenter::passEnded(LoadPass pass) {
    if (aemEntity_ && !aemError_) {
        viewManager()->buildUI();
        // A form opened filled is filled: its address, complete, is taken as it stands.
        updateSaveButton();
        loadSucceeded(pass);
        return;
    }
    failLoad(pass, aemError_ ? aemError_ : PaymentFormLoads::internalError(), true);
}

// --- Field events ----------------------------------------------------------------------

void SalesAddressPresenter::carrierTextFieldChanged(platform::TextField&) { updateSaveButton(); }

// Save is on for a complete address, the one the form was opened with too:
// the opener may not hold it yet (a card's billing address offered, a
// shipping address shown), and handing it back unchanged changes nothing else.
void SalesAddressPresenter::updateSaveButton() {
    if (!saveButton_) return;
    bool complete = true;
    for (const auto* field : {&address1Field_, &stateField_, &cityField_, &zipCodeField_}) {
        complete = complete && *field && (*field)->isValid();
    }
    saveButton_->setEnabled(complete);
}

void SalesAddressPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    std::shared_ptr<ValidatingField> next;
    if (isSame(address1Field_, textField)) {
        next = address2Field_;
    } else if (isSame(address2Field_, textField)) {
        next = cityField_;
    } else if (isSame(cityField_, textField)) {
        next = stateField_;
    } else if (isSame(stateField_, textField)) {
        next = zipCodeField_;
    }
    if (next) next->becomeFirstResponder();
}

std::shared_ptr<rizirara::AddressEntity> SalesAddressPresenter::getAddressEntity() const {
    if (!address1Field_ || !stateField_ || !cityField_ || !zipCodeField_) return nullptr;
    std::optional<std::string> address2;
    if (address2Field_) address2 = address2Field_->text();
    return std::make_shared<rizirara::AddressEntity>(
        address1Field_->text(), address2, addressEntity_ ? addressEntity_->urbanization : std::nullopt,
        zipCodeField_->text(), cityField_->text(), stateField_->text());
}

// --- Save ------------------------------------------------------------------------------

// The opener hears of the address while the form still shows; then the form
// leaves the stack, whatever was pushed over it meanwhile.
void SalesAddressPresenter::saveButtonClick() {
    std::weak_ptr<SalesAddressPresenter> weak = self();
    runGuardedTap(
        kSaveTap,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            auto address = presenter->getAddressEntity();
            if (auto opener = presenter->delegate(); opener && address) opener->savedAddress(address);
            if (auto screen = presenter->viewController()) Utils::removeControllerFromStack(screen, true);
            done();
        },
        saveButton_);
}

} // namespace veltro
