#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

namespace veltro {

// The answer of a request that completed with a 2xx status (and, inside a
// ConnectionErrorResponse, of one that did not). Nothing derives from it: see
// ConnectionRequest.
class ConnectionResponse final {
public:
    ConnectionResponse(std::shared_ptr<ConnectionRequest> request, long long status,
                       std::string response, nlohmann::json headers);

    std::shared_ptr<ConnectionRequest> request;
    long long status;
    std::string data;
    // Header fields as delivered, name to value (a JSON object).
    nlohmann::json headers;
    std::optional<std::string> requestId;
};

} // namespace veltro
