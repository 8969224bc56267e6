#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The body of the change of the cart's shopping ZIP code.
class CartRequestEntity : public veltro::BaseEntity {
public:
    explicit CartRequestEntity(std::string shoppingZipCode) : shoppingZipCode(std::move(shoppingZipCode)) {}

    nlohmann::json encode() const;

    const std::string shoppingZipCode;
};

} // namespace rizirara
