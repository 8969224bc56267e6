#pragma once

#include <memory>

#include "Rizirara/Data/Notification/XRK/XRKDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

namespace rizirara {

// One registration travels at a time, process-wide. A registration asked for
// while one is under way waits and is sent once the answer of the one under
// way was handed on (so it carries the device identifier a first answer
// stored); a later one takes the waiting one's place (only the latest body
// goes, and the replaced call gets no answer).
class XRKDataStoreNetwork : public XRKDataStore {
public:
    XRKDataStoreNetwork() = default;

    void registerWithXRK(const std::string& data, veltro::ConnectionManager::SuccessBlock success,
                         veltro::ConnectionManager::FailureBlock failure) override;

    // Whether a registration is under way.
    static bool isRequestInProcess();

private:
    static std::shared_ptr<veltro::ConnectionRequest> createXRKConnectionRequest(const std::string& data);
    static void send(std::string data, veltro::ConnectionManager::SuccessBlock success,
                     veltro::ConnectionManager::FailureBlock failure);
    // Sends the waiting registration, if any; else marks none under way.
    static void sendNext();
};

} // namespace rizirara
