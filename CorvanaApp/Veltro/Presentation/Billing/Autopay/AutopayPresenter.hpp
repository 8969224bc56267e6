#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentAttempt.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
}
namespace rizirara {
class ConfigurationInteractor;
class FinancialStatus;
class PaymentInteractor;
class PaymentMethodEntity;
class PaymentMethodInteractor;
} // namespace rizirara

namespace veltro {

class AutoPayTermsDelegate;
class AutopayViewController;
class AutopayViewManager;

// The presenter of the automatic-payment page. Every appearance runs one
// loading pass (stored methods, then the automatic-payment discount; the bill
// summary; the card-ownership texts); when it ends without error the method
// to charge is chosen and the page is built. A method named by the user or
// the opener wins; one that names no stored method falls back, as no name
// does, to the method paying automatically now, else the primary one, else
// the first. Without any stored method the page says so and offers the add
// screen. Authorize puts the chosen method on automatic payment (the same
// request for a first enrolment and for a change) and opens the confirmation;
// an enrolment whose outcome is unknown reloads the stored methods and the
// payments to come, then closes the page with that advice (`PaymentAttempt`).
class AutopayPresenter : public AppBasePresenter,
                         public CreditCardOwnershipDelegate,
                         public SelectPaymentDelegate,
                         public AddPaymentDelegate {
public:
    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;

    std::shared_ptr<AutopayViewController> viewController() const;
    std::shared_ptr<AutopayViewManager> viewManager();

    // Appearance: one loading pass, then the page.
    void presentScene() override;

    // --- Actions of the page ---
    void showTermsAndConditions();
    void cancelClicked();
    // Puts the chosen method on automatic payment; one request at a time.
    void authorizeClicked();
    void goToSelectPayment();
    // The add row of a page without stored methods.
    void addPaymentMethodClicked();
    // Enables Authorize by its rule: a checking account always; any other
    // method while it has not expired and its ownership is known. Without a
    // chosen method, or after an enrolment of unknown outcome, it stays disabled.
    void manageRightButton();
    // Chooses the method to charge from the loaded methods: the one named by
    // the user or the opener, else the one paying automatically now, else
    // the primary one, else the first.
    void getSelectPayment();

    // --- Listeners ---
    void optionSelected(CreditCardOwnershipView& view) override;
    void selectedPayment(const std::string& id) override;
    // The add-method screen's answer: the delegate's virtual is called, not a
    // selector, as every action is a closure or a member rather than a name
    // looked up.
    void payment(const std::string& id) override;

    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportPOOFAnalytics();

    // --- State ---
    // The loaded records are the load's own (README). The choices (the
    // method's id and the ownership answer) have getters alone too: they are
    // written by the listeners below and the page's build, and the build and
    // the ownership answer re-run the Authorize rule; a value set from
    // outside would skip it.
    std::shared_ptr<AutoPayTermsDelegate> autoPayDelegate() const { return autoPayDelegate_.lock(); }
    void setAutoPayDelegate(const std::shared_ptr<AutoPayTermsDelegate>& delegate) { autoPayDelegate_ = delegate; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::optional<std::string>& poofQuestion() const { return poofQuestion_; }
    const std::optional<std::string>& poofDisclaimer() const { return poofDisclaimer_; }
    // Placed by the view manager at every build.
    std::shared_ptr<platform::Button> authorizeButton;
    std::optional<bool> isAOOwned() const { return isAOOwned_; }
    const std::optional<MethodList>& paymentMethods() const { return paymentMethods_; }
    const std::shared_ptr<rizirara::PaymentMethodEntity>& autoPayMethod() const { return autoPayMethod_; }
    std::optional<float> availableMacDiscount() const { return availableMacDiscount_; }
    const std::shared_ptr<rizirara::FinancialStatus>& financialStatus() const { return financialStatus_; }
    const std::optional<std::string>& selectedPaymentId() const { return selectedPaymentId_; }
    const std::shared_ptr<rizirara::PaymentMethodEntity>& selectedPaymentEntity() const {
        return selectedPaymentEntity_;
    }
    bool isCardExpired() const { return isCardExpired_; }

    // The configuration texts' source (made on first use; tests hand in their own).
    void setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor) {
        configurationInteractor_ = std::move(interactor);
    }
    // Where the stored methods and the discount are read (a new interactor
    // for each load unless a test hands in its own).
    void setLoadInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor) {
        loadInteractor_ = std::move(interactor);
    }
    // What an enrolment of unknown outcome reloads: the stored methods, then
    // the payments to come (made on first use; tests hand in their own).
    void setReloadInteractors(std::shared_ptr<rizirara::PaymentMethodInteractor> methods,
                              std::shared_ptr<rizirara::PaymentInteractor> payments) {
        paymentMethodInteractor_ = std::move(methods);
        paymentInteractor_ = std::move(payments);
    }

private:
    // The form's loads of the pass, then the form. The bill summary and the
    // card-ownership texts are loaded by PaymentFormLoads, not members of their
    // own, shared with the bill payment screen.
    void loadForm(LoadPass pass);
    std::shared_ptr<AutopayPresenter> self();
    rizirara::ShowStatusBlock loadingBlock(bool blockUI = false);
    void reset();
    void getPaymentMethods(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getAutopayDiscount(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    std::shared_ptr<rizirara::PaymentMethodInteractor> loadInteractor() const;
    void buildPage();
    void authorized(const std::shared_ptr<rizirara::PaymentMethodEntity>& method);
    std::shared_ptr<PaymentAttempt> enrolmentAttempt();

    std::weak_ptr<AutoPayTermsDelegate> autoPayDelegate_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::string> poofDisclaimer_;
    std::optional<std::string> poofQuestion_;
    std::optional<bool> isAOOwned_;
    std::optional<MethodList> paymentMethods_;
    std::shared_ptr<rizirara::PaymentMethodEntity> autoPayMethod_;
    std::optional<float> availableMacDiscount_;
    std::shared_ptr<rizirara::FinancialStatus> financialStatus_;
    std::optional<std::string> selectedPaymentId_;
    std::shared_ptr<rizirara::PaymentMethodEntity> selectedPaymentEntity_;
    bool isCardExpired_ = false;
    std::shared_ptr<AutopayViewManager> viewManager_;
    std::shared_ptr<rizirara::ConfigurationInteractor> configurationInteractor_;
    std::shared_ptr<rizirara::PaymentMethodInteractor> loadInteractor_;
    std::shared_ptr<rizirara::PaymentMethodInteractor> paymentMethodInteractor_;
    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor_;
    std::shared_ptr<PaymentAttempt> enrolmentAttempt_;
};

} // namespace veltro
