/*
 * Turns one JSON object into an agreement entity, checking each field's presence and type before
 * reading it, so a malformed entry gives a null pointer instead of a JSON exception.
 */
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementEntity.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

const std::string SalesAgreementEntity::KEY = "key";
const std::string SalesAgreementEntity::ACCEPTED = "accepted";

std::shared_ptr<SalesAgreementEntity> SalesAgreementEntity::fromDictionary(const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) return nullptr;
    auto key = dictionary.find(KEY);
    auto accepted = dictionary.find(ACCEPTED);
    // The end checks come first in each pair because an end iterator must not be dereferenced.
    if (key == dictionary.end() || !key->is_string() || accepted == dictionary.end() || !accepted->is_boolean()) {
        return nullptr;
    }
    return std::make_shared<SalesAgreementEntity>(key->get<std::string>(), accepted->get<bool>());
}

} // namespace rizirara
