#pragma once

#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class CartSummaryPaymentEntity;
}

namespace veltro {

class SalesAddPaymentDelegate;

// What a checkout screen opened from the checkout summary to change one part
// of the order is handed by the summary. Each screen takes what it needs; the
// others ignore the rest.
class CheckoutEditInputs {
public:
    virtual ~CheckoutEditInputs() = default;
    // When done, the screen only closes and the summary shows again.
    virtual void setPopOnCompletion(bool popOnCompletion) { (void)popOnCompletion; }
    // The payment chosen on the summary (a stored card's wallet id, "NEW" or "APPLE_PAY").
    virtual void setSelectedWalletId(std::optional<std::string> walletId) { (void)walletId; }
    // The payment saved on the cart.
    virtual void setPaymentInfo(std::shared_ptr<rizirara::CartSummaryPaymentEntity> paymentInfo) { (void)paymentInfo; }
    // Told when the screen has saved a new card as the cart's payment.
    virtual void setAddPaymentDelegate(std::weak_ptr<SalesAddPaymentDelegate> delegate) { (void)delegate; }
};

} // namespace veltro
