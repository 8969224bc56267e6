#include "CorvanaApp/Veltro/Data/ABTesting/ABTestDataStoreNetwork.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

#include <optional>

namespace veltro {

void ABTestDataStoreNetwork::getABTestItem(ABTestName testName, std::function<void(std::string)> success,
                                           std::function<void(std::shared_ptr<ErrorEntity>)> failure) {
    platform::MarketingAnalytics::TargetingRequest request;
    request.location = std::string(rawValue(testName));
    request.defaultContent = "";
    request.answer = [success = std::move(success), failure = std::move(failure)](std::optional<std::string> content) {
        // Handed on on the main queue, not on the SDK's thread: the manager's
        // shared document is then read and written on the main queue only, so
        // a write never overlaps a read.
        platform::DispatchQueue::main()->async([success, failure, content = std::move(content)] {
            if (content) {
                if (success) success(*content);
                return;
            }
            showDebugMessage("AB Test content not returned");
            if (failure) failure(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
        });
    };
    platform::MarketingAnalytics::shared().retrieveLocationContent({std::move(request)});
}

} // namespace veltro
