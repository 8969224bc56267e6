#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The body that moves lines to a new address: the address under "address".
class SubscriberContactEntity : public veltro::BaseEntity {
public:
    explicit SubscriberContactEntity(std::shared_ptr<BillingAddressEntity> address);
    explicit SubscriberContactEntity(const veltro::Decoder& decoder);

    nlohmann::json encode() const;

    std::shared_ptr<BillingAddressEntity> address;
};

} // namespace rizirara
