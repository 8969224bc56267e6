#pragma once

namespace platform {

// The card networks a wallet payment sheet can be asked to accept.
enum class PKPaymentNetwork {
    amex,
    discover,
    masterCard,
    visa,
};

} // namespace platform
