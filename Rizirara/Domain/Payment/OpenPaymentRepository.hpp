#pragma once

#include <functional>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Payment/Entities/OpenPaymentResolution.hpp"

namespace rizirara {

class OpenPaymentRepository {
public:
    using ResolutionBlock = std::function<void(OpenPaymentResolution)>;

    virtual ~OpenPaymentRepository() = default;
    // What became of the current account's bill payment left open: the
    // account's payment history is asked afresh; `done` is called once.
    virtual void resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
