/*
 * Describes the services answer as a decoded list plus one flag. The entity is made only from a
 * decoder, while a single service can also be built from plain values and encoded again.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The services of one line and whether it has device protection.
class ServicesEntity : public veltro::BaseEntity {
public:
    struct SubscriptionLevelService {
        SubscriptionLevelService(std::optional<std::string> socCode, std::optional<std::string> name,
                                 std::optional<std::string> charge, std::optional<std::string> startDate,
                                 std::optional<std::string> description);
        explicit SubscriptionLevelService(const veltro::Decoder& decoder);
        // Absent fields are left out.
        nlohmann::json encode() const;

        // An empty optional means the value was not given, which differs from an empty string.
        std::optional<std::string> socCode;
        std::optional<std::string> name;
        // Kept as text exactly as received; a caller that needs a number has to convert it.
        std::optional<std::string> charge;
        std::optional<std::string> startDate;
        std::optional<std::string> description;
    };

    explicit ServicesEntity(const veltro::Decoder& decoder);

    std::vector<SubscriptionLevelService> subscriptionLevelServices;
    bool isCPXEnabled = false;
};

} // namespace rizirara
