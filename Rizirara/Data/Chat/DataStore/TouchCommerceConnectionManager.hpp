#pragma once

#include <memory>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The chat service's manager: no gateway header, signature or cookie; while
// the chat session holds an access token, "Authorization" ("Bearer " and the
// token, read when the request leaves) and the form content type.
class TouchCommerceConnectionManager : public veltro::ConnectionManager {
public:
    TouchCommerceConnectionManager() = default;

    void addCustomHeaders(std::shared_ptr<veltro::ConnectionRequest> request, HeadersDone done) override;
};

} // namespace rizirara
