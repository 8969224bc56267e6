#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The push-registration service's manager: its own header set, signed with
// the VLWS scheme under the push-registration key. No access token and no
// gateway header. Make one per request.
class XRKConnectionManager : public veltro::ConnectionManager {
public:
    XRKConnectionManager();

    // Locale, date, body digest, content type, device, languages, application,
    // network, a new GUID, the stored push token and device identifier (when
    // stored), then "Authorization". The map goes to the debug log without the
    // authorization value and with the push token masked.
    void addCustomHeaders(std::shared_ptr<veltro::ConnectionRequest> request, HeadersDone done) override;

    // A new UUID in its upper-case text form.
    virtual std::string getUniqueId() const;
    virtual std::optional<std::string> getAPNSToken() const;
    // "Wifi"; on cellular "4G" or "3G"; "UNK" otherwise.
    virtual std::string getNetworkDetail() const;
    // "<display name>|<version>".
    virtual std::string getAppDetailHeader() const;
    virtual std::optional<std::string> convertDataToString(const std::string& data) const;
    // "IOS|Apple|<model>|<system version>".
    virtual std::string createDeviceInfoHeader() const;

    const std::shared_ptr<platform::UserDefaults> defaults;
};

} // namespace rizirara
