#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestRepository.hpp"

#include <memory>

namespace veltro {

class ABTestDataStore;

// Decodes the test's content text as an A/B-test document; text that does
// not decode is "AB Test content not parsed" and error_PARSER.
class ABTestRepositoryImpl : public ABTestRepository {
public:
    ABTestRepositoryImpl();
    void getABTestItem(ABTestName testName, ABTestEntityBlock success, ABTestFailureBlock failure) override;

private:
    std::shared_ptr<ABTestDataStore> dataStore_;
};

} // namespace veltro
