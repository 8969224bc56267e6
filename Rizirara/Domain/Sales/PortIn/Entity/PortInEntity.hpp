#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The number set-up of an order: per new line, the number it ports in or
// that it takes a new one. Read from the gateway and sent to it.
class PortInEntity : public veltro::BaseEntity {
public:
    struct SubscriptionPortInInfo {
        enum class LineType { port, lca };

        SubscriptionPortInInfo(std::string uniqueID, LineType selectedLineType, std::optional<std::string> ptn);
        explicit SubscriptionPortInInfo(const veltro::Decoder& decoder);
        nlohmann::json encode() const;

        std::string uniqueID;
        LineType selectedLineType;
        // The number to port in (`port` lines).
        std::optional<std::string> ptn;
    };

    // A set-up to submit: no carrier, validated offline.
    explicit PortInEntity(std::vector<SubscriptionPortInInfo> subscriptionPortInInfo);
    explicit PortInEntity(const veltro::Decoder& decoder);
    nlohmann::json encode() const;

    // Fixed once made, so a set-up handed to the service is the one sent.
    const std::optional<std::string> carrier;
    const bool validateAccountInfoOffline = true;
    const std::vector<SubscriptionPortInInfo> subscriptionPortInInfo;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::PortInEntity::SubscriptionPortInInfo::LineType> {
    using K = rizirara::PortInEntity::SubscriptionPortInInfo::LineType;
    static constexpr std::array<std::pair<K, std::string_view>, 2> table{{
        {K::port, "PORT"},
        {K::lca, "LCA"},
    }};
};
} // namespace veltro
