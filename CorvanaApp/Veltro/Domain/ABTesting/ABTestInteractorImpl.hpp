#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestInteractor.hpp"

#include <memory>

namespace veltro {

// Passes one test's load to the repository it creates, and the answer back unchanged.
class ABTestInteractorImpl : public ABTestInteractor {
public:
    ABTestInteractorImpl();
    void getABTestItem(ABTestName testName, ABTestEntityBlock success, ABTestFailureBlock failure) override;

private:
    std::shared_ptr<ABTestRepository> repository_;
};

} // namespace veltro
