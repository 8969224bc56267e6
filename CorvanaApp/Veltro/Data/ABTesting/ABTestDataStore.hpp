#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestName.hpp"

#include <functional>
#include <memory>
#include <string>

namespace veltro {

class ErrorEntity;

class ABTestDataStore {
public:
    virtual ~ABTestDataStore() = default;
    // The content text of the test's targeting location, or the failure;
    // exactly one of the callbacks, once, on the main queue.
    virtual void getABTestItem(ABTestName testName, std::function<void(std::string)> success,
                               std::function<void(std::shared_ptr<ErrorEntity>)> failure) = 0;
};

} // namespace veltro
