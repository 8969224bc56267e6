/*
 * Defines the source of past payments and the callback type its users share. The entities arrive
 * as shared pointers, so a receiver can keep them beyond the callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"

namespace rizirara {

class PastPaymentsRepository {
public:
    using PastPaymentsBlock = std::function<void(std::vector<std::shared_ptr<PastPaymentEntity>>)>;

    virtual ~PastPaymentsRepository() = default;
    virtual void getPastPayments(PastPaymentsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
