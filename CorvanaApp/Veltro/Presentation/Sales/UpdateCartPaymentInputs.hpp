#pragma once

#include <optional>
#include <string>

namespace veltro {

// What the stored-card screen is handed by its opener (it is opened by its
// storyboard name): the wallet id of the card to pay with.
class UpdateCartPaymentInputs {
public:
    virtual ~UpdateCartPaymentInputs() = default;
    virtual void setSelectedWalletId(std::optional<std::string> walletId) = 0;
};

} // namespace veltro
