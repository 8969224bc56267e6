#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The order's shipping choice: the chosen method's code and the address to
// ship to. Any JSON object reads (wrong members stay absent);
// `isShippingAddressAlterable` is set by the caller, never read or written.
class ShippingEntity : public veltro::BaseEntity {
public:
    static constexpr const char* CODE = "code";
    static constexpr const char* ALTERNATESHIPPINGADDRESS = "alternateShippingAddress";

    ShippingEntity(std::optional<std::string> code, std::shared_ptr<AddressEntity> address);

    static std::shared_ptr<ShippingEntity> fromDictionary(const nlohmann::json& dictionary);
    // Nothing, with "Unable to parse json" in the debug log, when the bytes are not a JSON object.
    static std::shared_ptr<ShippingEntity> fromData(const std::string& data);

    // "code" (null when absent) and then, unless the address may not be
    // changed, "alternateShippingAddress".
    virtual nlohmann::ordered_json postDictionary() const;
    // The code and a copy of the address; the flag is not carried over.
    virtual std::shared_ptr<ShippingEntity> copy() const;
    // Both need an address; then the codes and addresses are compared (not the flag).
    bool isEqual(const std::shared_ptr<const veltro::BaseEntity>& other) const;

    std::optional<std::string> code;
    std::shared_ptr<AddressEntity> alternateShippingAddress;
    std::optional<bool> isShippingAddressAlterable;
};

} // namespace rizirara
