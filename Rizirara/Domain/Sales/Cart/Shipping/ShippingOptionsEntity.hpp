#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One shipping method on offer; needs a text "code" and a numeric "chargeAmount".
// Made with designated initializers in this order
// (code, description, chargeCode, chargeAmount, shippingDuration,
// isDefaultShippingMethod), the optional ones defaulting to absent: a C++
// constructor could not default `description` and `chargeCode` ahead of the
// required amount. Its code, amount and duration are meant to be read-only
// yet not `const`: options are copied into and assigned within lists.
struct ShippingOption {
    static constexpr const char* CODE = "code";
    static constexpr const char* DESCRIPTION = "description";
    static constexpr const char* CHARGE_CODE = "chargeCode";
    static constexpr const char* CHARGE_AMOUNT = "chargeAmount";
    static constexpr const char* SHIPPING_DURATION = "shippingDuration";
    static constexpr const char* IS_DEFAULT_SHIPPING_METHOD = "isDefaultShippingMethod";

    static std::optional<ShippingOption> fromDictionary(const nlohmann::json& dictionary);

    std::string code;
    std::optional<std::string> description{};
    std::optional<std::string> chargeCode{};
    double chargeAmount = 0;
    std::optional<std::string> shippingDuration{};
    std::optional<bool> isDefaultShippingMethod{};
};

// The shipping methods the order may take and whether its address may be
// changed. A method that does not read stays in the list as an absent entry.
class ShippingOptionsEntity : public veltro::BaseEntity {
public:
    static constexpr const char* IS_SHIPPING_ADDRESS_ALTERABLE = "isShippingAddressAlterable";
    static constexpr const char* DEFAULT_SHIPPING_ADDRESS = "defaultShippingAddress";
    static constexpr const char* SHIPPING_OPTIONS = "shippingOptions";

    ShippingOptionsEntity(bool isShippingAddressAlterable, std::optional<bool> defaultShippingAddress,
                          std::vector<std::optional<ShippingOption>> shippingOptions);

    // Nothing without a flag "isShippingAddressAlterable" and an array of
    // objects "shippingOptions".
    static std::shared_ptr<ShippingOptionsEntity> fromDictionary(const nlohmann::json& dictionary);
    static std::shared_ptr<ShippingOptionsEntity> fromData(const std::string& data);

    bool isShippingAddressAlterable;
    std::optional<bool> defaultShippingAddress;
    std::vector<std::optional<ShippingOption>> shippingOptions;
};

} // namespace rizirara
