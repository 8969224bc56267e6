#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class Switch;
}
namespace rizirara {
class ConfigurationInteractor;
class FuturePayment;
class PaymentInteractor;
class PaymentMethodEntity;
class PaymentMethodInteractor;
class PaymentPolicyEntity;
class UpdateCheckingPaymentMethodEntity;
class UpdateCreditPaymentMethodEntity;
} // namespace rizirara

namespace veltro {

class ManagePaymentView;
class ManagePaymentViewController;
class ManagePaymentViewManager;
class ValidatingField;

// The presenter of the wallet: the account's stored cards and bank accounts,
// each a row that opens in place to edit or remove it, then the add row and
// the make-a-payment row.
//
// Every appearance runs one load pass of four loads (the ownership texts, the
// stored methods, the future payments, the payment policy); without an error
// the methods are listed primary and automatic-payment ones first, each group
// in the server's order (a method without flags counts as plain), and the page
// is built with no row open. Rows and their controls are found by method id.
// One row is open at a time; a row with unsaved edits asks before it is
// closed, another is opened, or the wallet is left. Save sends the changed
// fields of the open row; Remove is refused while a payment other than the
// automatic one is still to be made with the method.
class ManagePaymentPresenter : public AppBasePresenter,
                               public veltroui::ExpandableViewDelegate,
                               public TextFieldValidationDelegate,
                               public CreditCardOwnershipDelegate {
public:
    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;
    using FuturePayments = std::vector<std::shared_ptr<rizirara::FuturePayment>>;

    std::shared_ptr<ManagePaymentViewController> viewController() const;
    std::shared_ptr<ManagePaymentViewManager> viewManager();

    // --- Loading ---
    // The shared text-field delegate of the edit fields (once the screen has loaded).
    void setTextValidator();
    // The four loads (texts, methods, future payments, policy) are
    // PaymentFormLoads', not operations of this presenter: many screens load
    // them through it, each answer read alike.
    void presentScene() override;
    // No row open, no edits, no records.
    void resetForRefresh();
    // Primary or automatic-payment methods first, then the rest, each in the given order.
    static MethodList sortPaymentMethods(const MethodList& paymentMethodEntities);

    // --- Navigation ---
    void launchAddPaymentMethod();
    void launchEditPayment();
    // No unsaved edits.
    bool canProceed() const { return !changesMadeOnScreen_; }

    // --- The open row ---
    // A tap on a row's header: opens or closes it, asking first when edits would be lost.
    void selectedExpandableView(const std::string& id, veltroui::ExpandableView& view) override;
    void toggleAndAssign(const std::string& id, veltroui::ExpandableView& view);
    // The open row's controls back to the stored values.
    void resetFields();
    void carrierTextFieldChanged(platform::TextField& field) override;
    void carrierTextFieldShouldReturn(platform::TextField& field) override;
    void optionSelected(CreditCardOwnershipView& view) override;
    void primarySwitchChanged();
    // Save is enabled exactly when the open row is valid, changed and can be sent.
    void userInputValidated();
    void saveButtonTapped();
    // Why a stored method cannot be saved from its row; none when it can.
    static std::optional<std::string> saveRefusal(const rizirara::PaymentMethodEntity& method);

    // --- Removal ---
    void removeButtonTapped();
    void displayFuturePayAlert();
    void displayRemovePayAlert();
    void deletePaymentMethod(const std::string& paymentMethodId, bool isAutoPay, rizirara::PaymentType paymentType);

    // --- Analytics ---
    void reportAnalytics();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportLossDataWarningAnalytics();
    void reportPOOFAnalytics();
    void reportRemovePaymentMethodAnalytics();

    // --- State ---
    // Read only: a load pass or the open row writes them (the edit controls
    // come from the open row's record), and a value set from outside would be
    // out of step with the page that is shown. The interactors can be handed
    // in below.
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    const std::vector<std::shared_ptr<ManagePaymentView>>& validatingFieldHolder() const { return validatingFieldHolder_; }
    void appendRecord(std::shared_ptr<ManagePaymentView> record);
    std::shared_ptr<ManagePaymentView> recordFor(const std::string& methodId) const;
    const MethodList& sortedPaymentMethods() const { return sortedPaymentMethods_; }
    const MethodList& paymentMethodEntities() const { return paymentMethodEntities_; }
    const std::shared_ptr<rizirara::PaymentMethodEntity>& currentPaymentEntity() const { return currentPaymentEntity_; }
    bool changesMadeOnScreen() const { return changesMadeOnScreen_; }
    const std::optional<std::string>& expandedId() const { return expandedId_; }
    std::shared_ptr<veltroui::ExpandableView> selectedExpandableView() const { return selectedExpandableView_.lock(); }
    const std::optional<FuturePayments>& futurePayments() const { return futurePayments_; }
    const std::shared_ptr<rizirara::PaymentPolicyEntity>& paymentPolicy() const { return paymentPolicy_; }
    const std::optional<std::string>& poofQuestion() const { return poofQuestion_; }
    const std::optional<std::string>& poofDisclaimer() const { return poofDisclaimer_; }
    std::optional<bool> isAOOwner() const { return isAOOwner_; }
    std::shared_ptr<ValidatingField> expirationDate() const { return expirationDate_; }
    std::shared_ptr<ValidatingField> zipCode() const { return zipCode_; }
    std::shared_ptr<ValidatingField> nickname() const { return nickname_; }
    std::shared_ptr<platform::Switch> primarySwitch() const { return primarySwitch_; }
    std::shared_ptr<platform::Button> saveButton() const { return saveButton_; }

    // The interactors (made on first use; tests hand in their own).
    void setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor);
    void setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor);
    void setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor);

private:
    std::shared_ptr<ManagePaymentPresenter> self();
    // A payment other than the automatic one is still to be made with the method.
    bool checkIfHasFuturePay(const std::string& paymentMethodID) const;
    rizirara::ShowStatusBlock loadingBlock();
    void failed(const std::shared_ptr<ErrorEntity>& error, bool report);
    // The open row's fields as they stand differ from the stored method.
    bool fieldsDiffer() const;
    // Any control of the open row differs from the stored method.
    bool editsPending() const;
    void pushScreen(const std::shared_ptr<platform::ViewController>& screen);
    // The card or bank-account body of the open row's changes: the two kinds
    // differ only in the body and the interactor's operation that the body
    // picks, so they are one step.
    template <typename Body>
    void submitUpdate(std::shared_ptr<Body> body);
    void submitted(const std::string& paymentMethodId, std::function<void()> done,
                   const std::shared_ptr<ErrorEntity>& error);
    void submitPaymentMethodSuccess(const std::string& paymentMethodId);
    std::shared_ptr<rizirara::PaymentMethodInteractor> paymentMethodInteractor();
    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor();
    std::shared_ptr<rizirara::ConfigurationInteractor> configurationInteractor();

    std::shared_ptr<rizirara::PaymentMethodInteractor> paymentMethodInteractor_;
    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor_;
    std::shared_ptr<rizirara::ConfigurationInteractor> configurationInteractor_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<ManagePaymentViewManager> viewManager_;

    std::shared_ptr<ValidatingField> expirationDate_;
    std::shared_ptr<ValidatingField> zipCode_;
    std::shared_ptr<ValidatingField> nickname_;
    std::optional<bool> isAOOwner_;
    std::shared_ptr<platform::Switch> primarySwitch_;
    std::shared_ptr<platform::Button> saveButton_;
    std::shared_ptr<ManagePaymentView> currentRecord_;

    std::vector<std::shared_ptr<ManagePaymentView>> validatingFieldHolder_;
    MethodList sortedPaymentMethods_;
    std::shared_ptr<rizirara::PaymentMethodEntity> currentPaymentEntity_;
    bool changesMadeOnScreen_ = false;
    std::weak_ptr<veltroui::ExpandableView> selectedExpandableView_;
    // The open row, named by its method's id (none while every row is closed),
    // not by its place in the sorted list: a row that could not be built would
    // otherwise shift every later row onto its neighbour's method.
    std::optional<std::string> expandedId_;
    MethodList paymentMethodEntities_;
    std::optional<FuturePayments> futurePayments_;
    std::shared_ptr<rizirara::PaymentPolicyEntity> paymentPolicy_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::string> poofDisclaimer_;
    std::optional<std::string> poofQuestion_;
};

} // namespace veltro
