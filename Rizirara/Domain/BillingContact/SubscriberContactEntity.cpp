/*
 * Converts the subscriber contact from and to JSON, using the single key "address" in both
 * directions.
 */
#include "Rizirara/Domain/BillingContact/SubscriberContactEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

SubscriberContactEntity::SubscriberContactEntity(std::shared_ptr<BillingAddressEntity> address)
    : address(std::move(address)) {}

SubscriberContactEntity::SubscriberContactEntity(const veltro::Decoder& decoder) {
    address = decoder.container().decode<std::shared_ptr<BillingAddressEntity>>("address");
}

nlohmann::json SubscriberContactEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    // A null address is written as an empty object, so the key is present in every body:
    // {"address": {}}.
    container.encode("address", address ? address->encode() : nlohmann::json::object());
    return container.json();
}

} // namespace rizirara
