#pragma once

#include <memory>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace veltro {

// The content-server manager: "ApplicationId" and "MessageId", time-out and
// deadline 30 seconds, answers up to kMostServiceAnswerBytes.
class AemConnectionManager : public ConnectionManager {
public:
    AemConnectionManager();

    void addCustomHeaders(std::shared_ptr<ConnectionRequest> request, HeadersDone done) override;
};

} // namespace veltro
