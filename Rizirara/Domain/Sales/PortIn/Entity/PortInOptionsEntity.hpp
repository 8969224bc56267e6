#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// What the number set-up of an order allows: order-wide flags and, per new
// line, whether porting a number is allowed or required.
class PortInOptionsEntity : public veltro::BaseEntity {
public:
    struct SubscriptionLineOption {
        SubscriptionLineOption(std::string uniqueID, bool isPortInMandatory, bool participatesInPortInDiscount,
                               std::optional<bool> portInAllowed);
        explicit SubscriptionLineOption(const veltro::Decoder& decoder);

        std::string uniqueID;
        bool isPortInMandatory = false;
        bool participatesInPortInDiscount = false;
        std::optional<bool> portInAllowed;
    };

    explicit PortInOptionsEntity(const veltro::Decoder& decoder);

    const bool atleastOnePortInNeeded = false;
    const std::optional<std::string> requiredCarrier;
    const std::string defaultNPA;
    const std::vector<SubscriptionLineOption> subscriptionLineOptions;
};

} // namespace rizirara
