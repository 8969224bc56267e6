#pragma once

#include <string>

#include "Rizirara/Data/Sales/Upgrade/PortIn/PortInDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The number set-up requests of the gateway: JSON, unsigned, no header of their own.
class PortInDataStoreNetwork : public veltro::BaseDataStore, public PortInDataStore {
public:
    PortInDataStoreNetwork() = default;

    void getNumberSetupOptions(const std::string& orderID, Success success, Failure failure) override;
    void getNumberSetup(const std::string& orderID, Success success, Failure failure) override;
    void postNumberSetup(const std::string& orderID, std::string data, Success success, Failure failure) override;
};

} // namespace rizirara
