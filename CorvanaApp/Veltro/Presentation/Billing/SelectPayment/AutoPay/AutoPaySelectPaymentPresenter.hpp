#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// The list of stored methods for automatic payment: a description on top
// (the expired one when the primary method has expired), the method paying
// automatically now first and chosen (unless a choice was preset), no wallet
// row, the cancel row while automatic payment is on, and its own add row,
// which opens the add screen for automatic payment in the list's place.
//
// Cancelling loads the bill summary and the discount together, shows the
// warning that fits the account (with the discount it would lose), and on OK
// switches automatic payment off for the current method; success closes the
// list, a failure shows the error and keeps it.
class AutoPaySelectPaymentPresenter : public SelectPaymentPresenter {
public:
    static constexpr const char* DESCRIPTION_ID = "1";
    static constexpr const char* ADD_PAYMENT_METHOD_ID = "ADD_PAYMENT_METHOD";
    static constexpr const char* CANCEL_AUTOPAY_ID = "CANCEL_AUTOPAY";

    MethodList getOrderedPaymentMethods(MethodList methods) override;
    void populatePaymentMethods(const MethodList& methods) override;
    // The cancel row and its divider while automatic payment is on.
    std::vector<std::shared_ptr<veltroui::ListRowItem>> populateCustomItems(
        const std::optional<MethodList>& methods = std::nullopt) override;
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Cancel AutoPay and Add a payment method too.
    bool answers(const veltroui::ListRowItem& item) const override;
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity) override;

    // Opens the add screen for automatic payment in the list's place.
    void launchAddPaymentMethod();
    // The warning shown before cancelling.
    std::string setCancelAutopayAlertMessage() const;

    virtual void reportCancelAutopayAnalytics();
    virtual void reportUpdateMethodAutopayAnalytics();
    // The same page event as reportCancelAutopayAnalytics. No screen calls it
    // yet: the warning itself reports nothing, its page is told on the tap.
    virtual void reportCancelAutopayAlertAnalytics();
    virtual void reportPrimaryAutopayAlertAnalytics();

    // --- State ---
    bool isEnrolled() const { return autoPayState_ == AutoPayState::manage; }
    const std::shared_ptr<rizirara::PaymentMethodEntity>& currentAutoPayMethod() const { return currentAutoPayMethod_; }
    bool isASLCustomer() const { return isASLCustomer_; }
    void setIsASLCustomer(bool value) { isASLCustomer_ = value; }
    bool isMacsDiscountAvailable() const { return isMacsDiscountAvailable_; }
    float availableDiscount() const { return availableDiscount_; }
    float currentDiscount() const { return currentDiscount_; }
    void setCurrentDiscount(float value) { currentDiscount_ = value; }
    const std::shared_ptr<ErrorEntity>& callBillingSummaryError() const { return callBillingSummaryError_; }
    const std::shared_ptr<ErrorEntity>& getAutoPaymentDiscountError() const { return getAutoPaymentDiscountError_; }

private:
    enum class AutoPayState { enroll, manage };

    std::shared_ptr<AutoPaySelectPaymentPresenter> autoPaySelf();
    rizirara::ShowStatusBlock statusBlock(bool blockUI);
    void prepareCancelAutopay();
    // The two calls of the preparation. Private: each enters the group that
    // prepareCancelAutopay() waits on, and called alone its answer would reach
    // no decision.
    void callBillingSummary(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void getAutoPaymentDiscount(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock status);
    void doubleCheckCancelAutoPay();
    void cancelAutoPay();
    // Ends the cancel row's tap: the row can start another cancellation.
    void finishCancelTap();

    AutoPayState autoPayState_ = AutoPayState::enroll;
    std::shared_ptr<rizirara::PaymentMethodEntity> currentAutoPayMethod_;
    bool isASLCustomer_ = false;
    bool isMacsDiscountAvailable_ = false;
    float availableDiscount_ = 0;
    float currentDiscount_ = 0;
    std::shared_ptr<ErrorEntity> callBillingSummaryError_;
    std::shared_ptr<ErrorEntity> getAutoPaymentDiscountError_;
    std::function<void()> cancelAutoPayDone_;
};

} // namespace veltro
