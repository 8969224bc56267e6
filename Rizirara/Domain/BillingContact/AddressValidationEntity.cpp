/*
 * Reads the outcome of an address check from JSON and writes it back under the same two keys.
 */
#include "Rizirara/Domain/BillingContact/AddressValidationEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

AddressValidationEntity::AddressValidationEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    valid = container.decode<bool>("valid");
    addressSuggestions = container.decode<std::vector<std::shared_ptr<BillingAddressEntity>>>("suggestions");
}

// Both members are written unconditionally, so an empty suggestion list still yields the
// "suggestions" key that decoding insists on.
nlohmann::json AddressValidationEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("valid", valid);
    container.encode("suggestions", addressSuggestions);
    return container.json();
}

} // namespace rizirara
