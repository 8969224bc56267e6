#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansEntity.hpp"

namespace rizirara {

// The plans offered with the shopping session's device, contract and flow.
class SalesPlansRepository {
public:
    using PlansBlock = std::function<void(std::shared_ptr<SalesPlansEntity>)>;

    virtual ~SalesPlansRepository() = default;
    virtual void getPlans(PlansBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
