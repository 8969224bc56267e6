#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"

namespace veltro {

class ConnectionRequest;
class ConnectionResponse;

// The outcome of a request that failed: offline, timed out, not sent, or
// answered with a status outside 2xx (then `connectionResponse` holds the answer).
// Nothing derives from it: see ConnectionRequest.
class ConnectionErrorResponse final {
public:
    ConnectionErrorResponse(std::shared_ptr<ConnectionRequest> request, ErrorConstants errorConstants,
                            std::shared_ptr<ConnectionResponse> connectionResponse = nullptr);

    // A failure for something that went wrong before any request existed.
    static std::shared_ptr<ConnectionErrorResponse> getConnectioErrorResponse(const std::string& text);

    std::shared_ptr<ConnectionRequest> request;
    ErrorConstants errorConstants;
    std::shared_ptr<ConnectionResponse> connectionResponse;
    std::optional<std::string> requestId;
};

} // namespace veltro
