#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestRepository.hpp"

namespace veltro {

class ABTestInteractor {
public:
    virtual ~ABTestInteractor() = default;
    // Exactly one of the callbacks, once, on the main queue.
    virtual void getABTestItem(ABTestName testName, ABTestEntityBlock success, ABTestFailureBlock failure) = 0;
};

} // namespace veltro
