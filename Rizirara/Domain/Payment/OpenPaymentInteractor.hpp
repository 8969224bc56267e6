#pragma once

#include "Rizirara/Domain/Payment/OpenPaymentRepository.hpp"

namespace rizirara {

// What every road to paying an account's bill asks first: whether a payment
// of the account is on its way or was left with its outcome open, and, for
// one left open, what the account's payment history says became of it.
class OpenPaymentInteractor {
public:
    using ResolutionBlock = OpenPaymentRepository::ResolutionBlock;

    virtual ~OpenPaymentInteractor() = default;
    virtual void resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) = 0;
    // The account's payments left open as kept, without asking the history.
    virtual OpenPaymentResolution openPayments() = 0;
    // The person's own choice to pay again while those payments are open.
    virtual void payAgainDespiteOpen(const OpenPaymentResolution& resolution) = 0;
};

} // namespace rizirara
