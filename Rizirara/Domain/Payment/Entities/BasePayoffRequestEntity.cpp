/*
 * Encodes the two keys shared by the payoff bodies; the sequence number stays a text, so leading
 * zeros as in 007 survive, which a JSON number could not keep.
 */
#include "Rizirara/Domain/Payment/Entities/BasePayoffRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

BasePayoffRequestEntity::BasePayoffRequestEntity(double amount, std::string sequenceNumber)
    : amount(amount), sequenceNumber(std::move(sequenceNumber)) {}

nlohmann::json BasePayoffRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("amount", amount);
    container.encode("sequenceNumber", sequenceNumber);
    return container.json();
}

} // namespace rizirara
