#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The billing contact of the account: name, phone number and billing address.
class BillingContactEntity : public veltro::BaseEntity {
public:
    // "address" is a required object read by the address rules; a missing or
    // null "phoneNumber" is the empty text; "subscriberCountNotMatchingBillingAddress"
    // is a required integer.
    explicit BillingContactEntity(const veltro::Decoder& decoder);
    // `id`, `firstName` and `lastName` come before the required address, so
    // they cannot default to absent here: callers pass std::nullopt.
    BillingContactEntity(std::optional<std::string> id, std::optional<std::string> firstName,
                         std::optional<std::string> lastName, std::shared_ptr<BillingAddressEntity> address,
                         std::string phoneNumber, bool forceUpdate);

    nlohmann::json encode() const;

    std::optional<std::string> id;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::shared_ptr<BillingAddressEntity> address;
    std::string phoneNumber;
    std::optional<bool> forceUpdate;
    std::optional<int> subscriberCountNotMatchingBillingAddress;
};

} // namespace rizirara
