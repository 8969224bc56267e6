/*
 * Takes over the card number it is given and writes it as the single member of a JSON object.
 */
#include "Rizirara/Domain/Payment/Entities/EphemeralTokenRequestEntity.hpp"

#include <nlohmann/json.hpp>
#include <utility>

namespace rizirara {

EphemeralTokenRequestEntity::EphemeralTokenRequestEntity(std::string pan) : pan(std::move(pan)) {}

nlohmann::json EphemeralTokenRequestEntity::encode() const {
    return nlohmann::json{{"pan", pan}};
}

} // namespace rizirara
