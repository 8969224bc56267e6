/*
 * Sets the limits for content-server requests and adds two identifying headers to each before it
 * goes on.
 */
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"

#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

AemConnectionManager::AemConnectionManager() {
    httpRequestTimeout = 30.0;
    httpRequestDeadline = 30.0;
    maximumAnswerBytes = kMostServiceAnswerBytes;
}

void AemConnectionManager::addCustomHeaders(std::shared_ptr<ConnectionRequest> request, HeadersDone done) {
    // Headers already in an object are kept, apart from these two names; anything else, such as
    // null, is replaced by an empty object first.
    if (!request->requestCustomHeaders.is_object()) {
        request->requestCustomHeaders = nlohmann::json::object();
    }
    request->requestCustomHeaders["ApplicationId"] = "DEVU";
    request->requestCustomHeaders["MessageId"] = VeltroCommonUtils::getIdentifierForVendor();
    done();
}

} // namespace veltro
