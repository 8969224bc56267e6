/*
 * Turns a test's raw text into an entity between the data store and the interactor. A failure of
 * the store passes through untouched, while text that arrives but does not decode becomes a
 * failure here.
 */
#include "CorvanaApp/Veltro/Data/ABTesting/ABTestRepositoryImpl.hpp"

#include "CorvanaApp/Veltro/Data/ABTesting/ABTestDataStoreNetwork.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

ABTestRepositoryImpl::ABTestRepositoryImpl() : dataStore_(std::make_shared<ABTestDataStoreNetwork>()) {}

void ABTestRepositoryImpl::getABTestItem(ABTestName testName, ABTestEntityBlock success, ABTestFailureBlock failure) {
    // Both callbacks are copied into the closure, since failure is needed twice: for undecodable
    // text and as the store's own failure handler.
    dataStore_->getABTestItem(
        testName,
        [success, failure](const std::string& content) {
            if (auto document = BaseEntity::parse<ABTestEntity>(content)) {
                // Logged before the move, which leaves document empty.
                showDebugMessage(document->description());
                if (success) success(std::move(document));
                return;
            }
            showDebugMessage("AB Test content not parsed");
            if (failure) failure(std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER));
        },
        failure);
}

} // namespace veltro
