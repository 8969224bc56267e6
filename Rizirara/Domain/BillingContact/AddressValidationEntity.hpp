#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The answer of an address validation: whether the address is valid and the
// addresses the server suggests, in its order. "valid" and "suggestions" are
// required; one suggestion that fails fails the answer.
class AddressValidationEntity : public veltro::BaseEntity {
public:
    explicit AddressValidationEntity(const veltro::Decoder& decoder);

    nlohmann::json encode() const;

    bool valid = false;
    std::vector<std::shared_ptr<BillingAddressEntity>> addressSuggestions;
};

} // namespace rizirara
