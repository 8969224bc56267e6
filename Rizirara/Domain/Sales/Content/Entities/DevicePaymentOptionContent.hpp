#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The display texts of one way of paying for a device, keyed by the contract
// id of the gateway's device pricing and the port-in variant. The document is
// a JSON array of these entries.
class DevicePaymentOptionContent : public veltro::BaseEntity {
public:
    struct AdminPage {
        // "optionkey" and "optionname" are required; "optiondescription" is ""
        // and "optionportinintent" false when missing or null; a value of
        // another JSON kind under any of the four fails the entry.
        explicit AdminPage(const veltro::Decoder& decoder);

        std::string optionKey;
        std::string optionDescription;
        std::string optionName;
        // True only for the text "true".
        bool optionPortInIntent = false;
    };

    explicit DevicePaymentOptionContent(const veltro::Decoder& decoder);

    // The entry whose option key equals the contract id exactly and whose
    // port-in variant equals `portInIntent`: the first in list order, or nothing.
    static std::optional<AdminPage> getDevicePaymentOptionContent(
        const std::vector<std::shared_ptr<DevicePaymentOptionContent>>& options, const std::string& contractID,
        bool portInIntent = false);

    const AdminPage& adminPage() const { return adminPage_; }

private:
    AdminPage adminPage_;
};

} // namespace rizirara
