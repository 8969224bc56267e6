/*
 * Runs the address form: each appearance prepares the text delegate, loads the settings and then
 * has the view manager build the rows. While building, the view manager stores the current field
 * and OK button back in this presenter. Typing then switches that button, and saving reads that
 * field, so both must always be the ones from the latest build.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillScreens.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"

namespace veltro {

std::shared_ptr<EBillNewEmailViewController> EBillNewEmailPresenter::viewController() const {
    return std::dynamic_pointer_cast<EBillNewEmailViewController>(viewControllerObject());
}

std::shared_ptr<EBillNewEmailViewManager> EBillNewEmailPresenter::viewManager() {
    if (!viewManager_) {
        // The manager holds the presenter weakly, so this owning pointer does not form a cycle.
        viewManager_ = std::make_shared<EBillNewEmailViewManager>(
            std::static_pointer_cast<EBillNewEmailPresenter>(appBaseWeak().lock()));
    }
    return viewManager_;
}

// Makes a new delegate for the current screen at each call and registers this presenter for
// validation, which is how typing reaches carrierTextFieldChanged.
void EBillNewEmailPresenter::setCarrierTextDelegate() {
    auto screen = viewController();
    if (!screen) return;
    carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
    carrierTextFieldDelegate_->setTextFieldValidationDelegate(
        std::static_pointer_cast<EBillNewEmailPresenter>(appBaseWeak().lock()));
}

void EBillNewEmailPresenter::presentScene() {
    // Must come before the load: buildUI hands this delegate to the new e-mail field, and without
    // it the field would be built with a null or earlier one.
    setCarrierTextDelegate();
    std::weak_ptr<EBillNewEmailPresenter> weak = std::static_pointer_cast<EBillNewEmailPresenter>(appBaseWeak().lock());
    EBillScreens::loadSettings(
        weak.lock(),
        [weak](const rizirara::EBillEntity& settings) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // The page name depends on the loaded enrolment state, so the page is tracked here and
            // not when the screen appears: enrolled counts as managing, otherwise as enrolling.
            presenter->reportAnalytics(std::string(settings.isEnrolledInEBill()
                                                       ? AnalyticsConstants::BillingConstants::PAGE_NAME_MANAGE_EBILL
                                                       : AnalyticsConstants::BillingConstants::PAGE_NAME_ENROLL_EBILL));
            EBillScreens::setTitle(presenter->viewController(), settings);
            // Building only after the settings arrive means that a failed load leaves the form as
            // it was.
            presenter->viewManager()->buildUI();
        },
        [weak](const std::shared_ptr<ErrorEntity>& error) {
            if (auto presenter = weak.lock()) presenter->reportErrorAnalytics(error);
        });
}

// The check runs on the whole text at each change, so OK turns off again when a valid address is
// edited into an invalid one. Until the buttons are built there is nothing to switch.
void EBillNewEmailPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    if (!okayButton_) return;
    okayButton_->setEnabled(isValidEmail(textField.text()));
}

void EBillNewEmailPresenter::saveClicked() {
    // The listener gets the text before the screen closes. With no field built it receives
    // nullopt, which differs from an empty text.
    if (auto listener = delegate()) {
        listener->enteredEmail(emailtextField_ ? std::optional<std::string>(emailtextField_->text()) : std::nullopt);
    }
    if (auto screen = viewController()) screen->popVC(true);
}

// Closes without telling the delegate, so the listener keeps whatever it had.
void EBillNewEmailPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void EBillNewEmailPresenter::reportAnalytics(const std::string& pagename) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING), pagename);
}

void EBillNewEmailPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_ENROLL_EBILL), {}, errorEntity);
}

} // namespace veltro
