/*
 * Converts the shipping choice between JSON and an object, and copies and compares it. Bytes that
 * are not a JSON object stop the read, while an object gives an entity even when its members are
 * absent. Writing uses an ordered object, so the code comes before the address.
 */
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

ShippingEntity::ShippingEntity(std::optional<std::string> code, std::shared_ptr<AddressEntity> address)
    : code(std::move(code)), alternateShippingAddress(std::move(address)) {}

std::shared_ptr<ShippingEntity> ShippingEntity::fromDictionary(const nlohmann::json& dictionary) {
    return std::make_shared<ShippingEntity>(JSONFieldReader::string(dictionary, CODE),
                                            AddressEntity::nested(dictionary, ALTERNATESHIPPINGADDRESS));
}

std::shared_ptr<ShippingEntity> ShippingEntity::fromData(const std::string& data) {
    auto json = JSONFieldReader::objectBody(data);
    if (!json) {
        veltro::showDebugMessage("Unable to parse json", std::nullopt, __FILE__, __func__, __LINE__);
        return nullptr;
    }
    return fromDictionary(*json);
}

nlohmann::ordered_json ShippingEntity::postDictionary() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // An absent code is sent as an explicit null, not left out.
    body[CODE] = code ? nlohmann::ordered_json(*code) : nlohmann::ordered_json(nullptr);
    // An unset optional differs from false, so both unset and true write the address.
    if (isShippingAddressAlterable != false && alternateShippingAddress) {
        body[ALTERNATESHIPPINGADDRESS] = alternateShippingAddress->postDictionary();
    }
    return body;
}

std::shared_ptr<ShippingEntity> ShippingEntity::copy() const {
    // The copy's flag starts unset, so it writes its address even when the original's flag was
    // false.
    return std::make_shared<ShippingEntity>(code, alternateShippingAddress ? alternateShippingAddress->copy() : nullptr);
}

bool ShippingEntity::isEqual(const std::shared_ptr<const veltro::BaseEntity>& other) const {
    // The cast gives null for a null argument as well as for another entity type.
    auto shipping = std::dynamic_pointer_cast<const ShippingEntity>(other);
    if (!shipping || !alternateShippingAddress || !shipping->alternateShippingAddress) {
        return false;
    }
    return code == shipping->code && alternateShippingAddress->isEqual(shipping->alternateShippingAddress);
}

} // namespace rizirara
