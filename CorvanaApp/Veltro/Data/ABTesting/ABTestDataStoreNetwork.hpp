#pragma once

#include "CorvanaApp/Veltro/Data/ABTesting/ABTestDataStore.hpp"

namespace veltro {

// Asks the marketing-analytics service's targeting for the test's location,
// with the empty text as default content. The service answers on a thread of
// its own; the answer is handed on on the main queue, so everything above
// (decoding, the merge into the shared document) runs there. No text is
// "AB Test content not returned" and error_INTERNAL.
class ABTestDataStoreNetwork : public ABTestDataStore {
public:
    void getABTestItem(ABTestName testName, std::function<void(std::string)> success,
                       std::function<void(std::shared_ptr<ErrorEntity>)> failure) override;
};

} // namespace veltro
