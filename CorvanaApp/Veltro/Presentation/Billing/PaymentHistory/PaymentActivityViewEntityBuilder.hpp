#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace rizirara {
class PastPaymentEntity;
}

namespace veltro {

// The rows of the payment history: one section holding, per payment in the
// order given, its row and a divider; no payments: the one row saying so.
class PaymentActivityViewEntityBuilder {
public:
    std::vector<veltroui::ListRowSection> build(
        const std::vector<std::shared_ptr<rizirara::PastPaymentEntity>>& pastPayments) const;
};

} // namespace veltro
