#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// Whether a device may be traded in under a promotion.
class TradeInEligibilityInfoEntity : public veltro::BaseEntity {
public:
    explicit TradeInEligibilityInfoEntity(const veltro::Decoder& decoder);

    bool eligibility = false;
    bool appleLocked = false;
    // The product id the trade-in is taken under instead, when the answer names one.
    std::optional<std::string> alternateProductID;
};

} // namespace rizirara
