#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestName.hpp"

#include <functional>
#include <memory>

namespace veltro {

class ABTestEntity;
class ErrorEntity;

using ABTestEntityBlock = std::function<void(std::shared_ptr<ABTestEntity>)>;
using ABTestFailureBlock = std::function<void(std::shared_ptr<ErrorEntity>)>;

// One A/B test's answer as a document of its own.
class ABTestRepository {
public:
    virtual ~ABTestRepository() = default;
    // Exactly one of the callbacks, once, on the main queue.
    virtual void getABTestItem(ABTestName testName, ABTestEntityBlock success, ABTestFailureBlock failure) = 0;
};

} // namespace veltro
