/*
 * Builds the failure value handed to a request's callers, copying the request's id so that it can
 * be read without the request's type.
 */
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

#include <utility>

namespace veltro {

ConnectionErrorResponse::ConnectionErrorResponse(std::shared_ptr<ConnectionRequest> request,
                                                 ErrorConstants errorConstants,
                                                 std::shared_ptr<ConnectionResponse> connectionResponse)
    : request(std::move(request)),
      errorConstants(errorConstants),
      connectionResponse(std::move(connectionResponse)) {
    // The parameter of the same name has been moved from by now, so the member must be read;
    // without a request, requestId stays empty.
    if (this->request) {
        requestId = this->request->id;
    }
}

std::shared_ptr<ConnectionErrorResponse> ConnectionErrorResponse::getConnectioErrorResponse(const std::string&) {
    // The placeholder GET request with an empty URL keeps the request field non-null.
    return std::make_shared<ConnectionErrorResponse>(ConnectionRequest::make("", HttpMethod::GET),
                                                     ErrorConstants::error_UNKNOWN);
}

} // namespace veltro
