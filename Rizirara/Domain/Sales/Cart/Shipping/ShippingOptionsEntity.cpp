/*
 * Reads the shipping methods on offer, with a strictness that differs by level. The outer object
 * fails as a whole without its flag or its list, while a single method lacking its code or numeric
 * charge becomes an absent entry and leaves the others usable. Raw bytes are turned into an object
 * first and then follow the same path.
 */
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

namespace rizirara {

std::optional<ShippingOption> ShippingOption::fromDictionary(const nlohmann::json& dictionary) {
    auto code = JSONFieldReader::string(dictionary, CODE);
    auto amount = dictionary.find(CHARGE_AMOUNT);
    // The end check must come before is_number, because an end iterator cannot be dereferenced. A
    // charge of 5 is accepted and stored as 5.0, but the text "5.00" rejects the method.
    if (!code || amount == dictionary.end() || !amount->is_number()) {
        return std::nullopt;
    }
    ShippingOption option;
    option.code = std::move(*code);
    option.chargeAmount = amount->get<double>();
    option.description = JSONFieldReader::string(dictionary, DESCRIPTION);
    option.chargeCode = JSONFieldReader::string(dictionary, CHARGE_CODE);
    option.shippingDuration = JSONFieldReader::string(dictionary, SHIPPING_DURATION);
    option.isDefaultShippingMethod = JSONFieldReader::flag(dictionary, IS_DEFAULT_SHIPPING_METHOD);
    return option;
}

ShippingOptionsEntity::ShippingOptionsEntity(bool isShippingAddressAlterable, std::optional<bool> defaultShippingAddress,
                                             std::vector<std::optional<ShippingOption>> shippingOptions)
    : isShippingAddressAlterable(isShippingAddressAlterable),
      defaultShippingAddress(defaultShippingAddress),
      shippingOptions(std::move(shippingOptions)) {}

std::shared_ptr<ShippingOptionsEntity> ShippingOptionsEntity::fromDictionary(const nlohmann::json& dictionary) {
    auto alterable = JSONFieldReader::flag(dictionary, IS_SHIPPING_ADDRESS_ALTERABLE);
    auto options = JSONFieldReader::objects(dictionary, SHIPPING_OPTIONS);
    if (!alterable || !options) {
        return nullptr;
    }
    std::vector<std::optional<ShippingOption>> read;
    read.reserve(options->size());
    for (const auto& option : *options) {
        // One entry is added per source object, so positions match the answer: three objects with
        // an unreadable second give three entries, the second absent.
        read.push_back(ShippingOption::fromDictionary(option));
    }
    return std::make_shared<ShippingOptionsEntity>(*alterable, JSONFieldReader::flag(dictionary, DEFAULT_SHIPPING_ADDRESS),
                                                   std::move(read));
}

std::shared_ptr<ShippingOptionsEntity> ShippingOptionsEntity::fromData(const std::string& data) {
    auto json = JSONFieldReader::objectBody(data);
    return json ? fromDictionary(*json) : nullptr;
}

} // namespace rizirara
