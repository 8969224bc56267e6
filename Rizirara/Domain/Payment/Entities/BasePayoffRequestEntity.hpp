#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// Base of the device payoff bodies: the amount (a JSON number) and the lease's
// sequence number (a text of digits). Subclasses add their keys to the same
// flat object; absent optional fields are left out.
class BasePayoffRequestEntity : public veltro::BaseEntity {
public:
    BasePayoffRequestEntity(double amount, std::string sequenceNumber);

    virtual nlohmann::json encode() const;

    const double amount;
    const std::string sequenceNumber;
};

} // namespace rizirara
