#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class PaymentMethodInteractor;
}

namespace platform {
class ViewController;
}

namespace veltro {

class SelectPaymentViewController;

// The presenter of the single-choice list of payment methods: it loads the
// stored methods and the payment policy, shows one row per method (keyed by
// the method's id, never by its place in the list), the wallet row when the
// policy and the device allow wallet payments, and the add row; a tap hands
// the chosen method's id to its delegate, opens the wallet for an expired
// method or the add-method screen, and takes the list off the stack. Both
// listeners are held weakly.
class SelectPaymentPresenter : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    static constexpr const char* PAYMENT_METHOD_ID = "PAYMENT_METHOD";
    static constexpr const char* PAYMENT_METHOD_EXPIRED_ID = "PAYMENT_METHOD_EXPIRED";
    static constexpr const char* APPLE_PAY_ID = "APPLE_PAY";
    static constexpr const char* ADD_PAYMENT_ID = "ADD_PAYMENT";
    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;

    std::shared_ptr<SelectPaymentDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SelectPaymentDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<AddPaymentDelegate> addPaymentDelegate() const { return addPaymentDelegate_.lock(); }
    void setAddPaymentDelegate(const std::shared_ptr<AddPaymentDelegate>& delegate) { addPaymentDelegate_ = delegate; }
    // The id of the chosen entry: its row is drawn chosen.
    const std::optional<std::string>& selectedId() const { return selectedId_; }
    void setSelectedId(std::optional<std::string> id) { selectedId_ = std::move(id); }
    const MethodList& paymentList() const { return paymentList_; }
    void setPaymentList(MethodList methods) { paymentList_ = std::move(methods); }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    void setErrorEntity(std::shared_ptr<ErrorEntity> error) { errorEntity_ = std::move(error); }
    const std::shared_ptr<rizirara::PaymentPolicyEntity>& paymentPolicy() const { return paymentPolicy_; }
    void setPaymentPolicy(std::shared_ptr<rizirara::PaymentPolicyEntity> policy) { paymentPolicy_ = std::move(policy); }
    std::shared_ptr<rizirara::PaymentMethodInteractor> paymentMethodInteractor();
    void setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor) {
        paymentMethodInteractor_ = std::move(interactor);
    }

    std::shared_ptr<SelectPaymentViewController> selectPaymentViewController() const;

    // Loads the stored methods and the policy together, then shows the list;
    // a failed method load shows the error and closes the list.
    virtual void showPaymentMethods();
    // The cart's list: loads the cart's payment options, then shows its
    // stored cards, the wallet row when the cart and the device allow it, and
    // the add row (the cart's add-card step); a failed load shows the error
    // and closes the list.
    virtual void showSalesPaymentMethods();
    // The order of the method rows: as the server gave them.
    virtual MethodList getOrderedPaymentMethods(
        MethodList methods);
    // Builds the rows of the methods, asks whether wallet payments are
    // offered, and hands the screen one section.
    virtual void populatePaymentMethods(const MethodList& methods);
    virtual std::shared_ptr<veltroui::ListRowItem> applePayOption();
    virtual std::shared_ptr<veltroui::ListRowItem> getPaymentListRowItem(const rizirara::PaymentMethodEntity& method);
    // The cart's rows: its stored cards in order, the wallet row, the add row.
    virtual void populateSalesPaymentMethods(const rizirara::CartPaymentOptionsEntity& paymentOptions);
    // A stored cart card: "<brand>-*<last four>", the last four, and the red
    // expired line when it has expired (or has no expiry).
    virtual std::shared_ptr<veltroui::ListRowItem> getSalesPaymentListRowItem(
        const rizirara::CartPaymentOptionsEntity::AccountCreditCard& card);
    // The rows after the methods: the add row and a divider.
    virtual std::vector<std::shared_ptr<veltroui::ListRowItem>> populateCustomItems(
        const std::optional<MethodList>& methods = std::nullopt);
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // A payment method (a card, an expired one, the wallet) and Add a payment
    // method are the choices.
    bool answers(const veltroui::ListRowItem& item) const override;
    // The add-method screen, handed the add-method listener; in the cart's
    // list, the cart's add-card step.
    std::shared_ptr<platform::ViewController> getAddPaymentViewController();
    virtual void reportCreditCardClick(const std::optional<std::string>& cardNickname);
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

    // The sections last handed to the screen.
    const std::vector<veltroui::ListRowSection>& displayedSections() const { return displayedSections_; }

protected:
    // Hands the screen one section of the rows (nothing without a screen).
    void showRows(std::vector<std::shared_ptr<veltroui::ListRowItem>> rows);

private:
    void reset();
    rizirara::ShowStatusBlock loadingBlock();
    std::shared_ptr<SelectPaymentPresenter> self();
    void removeListFromStack();
    // The tap's work once the guard let it through.
    void runTap(const std::shared_ptr<veltroui::ListRowItem>& item);
    bool inSalesFlow() const;

    std::weak_ptr<SelectPaymentDelegate> delegate_;
    std::weak_ptr<AddPaymentDelegate> addPaymentDelegate_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<rizirara::PaymentMethodInteractor> paymentMethodInteractor_;
    std::optional<std::string> selectedId_;
    MethodList paymentList_;
    std::shared_ptr<veltroui::ListRowItem> selectedItem_;
    // Held strongly: the load's answer is the only owner of the policy, so a
    // weak hold would be empty again as soon as the answer had been taken.
    std::shared_ptr<rizirara::PaymentPolicyEntity> paymentPolicy_;
    std::vector<veltroui::ListRowSection> displayedSections_;
};

} // namespace veltro
