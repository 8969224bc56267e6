#pragma once

#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class CartSummaryPaymentEntity;
}

namespace veltro {

// What the stored-card screen is handed by its opener (it is opened by its
// storyboard name): the wallet id of the card to pay with, or the order's
// payment whose stored card it is.
class UpdateCartPaymentInputs {
public:
    virtual ~UpdateCartPaymentInputs() = default;
    virtual void setSelectedWalletId(std::optional<std::string> walletId) = 0;
    virtual void setHandedPayment(std::shared_ptr<rizirara::CartSummaryPaymentEntity> payment) = 0;
};

} // namespace veltro
