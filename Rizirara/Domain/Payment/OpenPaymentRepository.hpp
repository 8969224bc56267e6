#pragma once

#include <functional>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Payment/Entities/OpenPaymentResolution.hpp"

namespace rizirara {

class OpenPaymentRepository {
public:
    using ResolutionBlock = std::function<void(OpenPaymentResolution)>;

    virtual ~OpenPaymentRepository() = default;
    // What became of the current account's bill payments left open: the
    // account's payment history is asked afresh; `done` is called once.
    virtual void resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) = 0;
    // The current account's payments left open as this device keeps them,
    // without asking anyone (each open, or on its way).
    virtual OpenPaymentResolution openPayments() = 0;
    // The person chose, on a screen that said the first may still be taken,
    // to pay again although the payments of `resolution` are open.
    virtual void payAgainDespiteOpen(const OpenPaymentResolution& resolution) = 0;
};

} // namespace rizirara
