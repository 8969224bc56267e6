#pragma once

#include <optional>
#include <string>

#include "Rizirara/Data/Sales/Upgrade/NewDevice/NewDeviceDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace veltro {
class SalesEndpoint;
}

namespace rizirara {

// Sends the catalogue lookups: GET, JSON, unsigned, with the header
// "version: v2". Every value is percent-encoded for its place in the URL,
// where the gateway's templates take them as they are: an id or filter that
// held "&", "?" or "/" would otherwise add a parameter or change the path.
class NewDeviceDataStoreNetwork : public veltro::BaseDataStore, public NewDeviceDataStore {
public:
    static constexpr const char* version = "version";
    static constexpr const char* versionTwo = "v2";

    NewDeviceDataStoreNetwork() = default;

    // The top devices of a line; nothing follows the template in either flow.
    void getLookupDevices(const std::string& flow, const std::string& accountId, const std::string& subscriberId,
                          const std::string& platform, Success success, Failure failure) override;
    void getLookupProducts(const std::string& itemId, const std::string& portInIntent, ShoppingEntity::Flow flow,
                           const std::string& accountId, const std::string& subscriberId, Success success,
                           Failure failure) override;
    void getLookupItem(const std::string& itemId, const std::string& portInIntent, ShoppingEntity::Flow flow,
                       const std::string& accountId, const std::string& subscriberId, const std::string& corpId,
                       Success success, Failure failure) override;
    void getDevices(const std::string& accountID, const std::string& subscriberID, const std::string& deviceType,
                    const std::string& filter, ShoppingEntity::Flow flow, Success success, Failure failure) override;

private:
    // The endpoint's URL with the flow's parameters: the line id in an upgrade,
    // the port-in intent when adding a line, the device type in both.
    static std::string getURLForFlow(ShoppingEntity::Flow flow, const veltro::SalesEndpoint& endPoint,
                                     const std::string& subscriberID,
                                     const std::optional<std::string>& portInIntent = std::nullopt,
                                     const std::optional<std::string>& deviceType = std::nullopt);
    void send(const std::string& url, Success success, Failure failure);
};

} // namespace rizirara
