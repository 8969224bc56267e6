#pragma once

#include "Rizirara/Domain/Sales/Plans/SalesPlansRepository.hpp"

namespace rizirara {

// The plans offered with the shopping session's device, contract and flow.
class SalesPlansInteractor {
public:
    virtual ~SalesPlansInteractor() = default;
    virtual void getPlans(SalesPlansRepository::PlansBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
