/*
 * Reads the list of text-capable numbers from an answer, all or nothing, from raw text through
 * parse or from a JSON value through make.
 */
#include "Rizirara/Domain/Accounts/Notification/TextCapablePTNEntity.hpp"

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<TextCapablePTNEntity> TextCapablePTNEntity::make(const nlohmann::json& json) {
    if (!json.is_object()) {
        return nullptr;
    }
    auto list = json.find("textCapablePTNs");
    if (list == json.end() || !list->is_array()) {
        return nullptr;
    }
    std::vector<std::string> numbers;
    for (const auto& element : *list) {
        if (!element.is_string()) {
            // One bad element rejects the whole list: ["a", 7] gives null, not a list of one.
            return nullptr;
        }
        numbers.push_back(element.get<std::string>());
    }
    // An empty array passes the loop and gives an entity with no numbers, which is distinct from
    // null.
    return std::make_shared<TextCapablePTNEntity>(std::move(numbers));
}

std::shared_ptr<TextCapablePTNEntity> TextCapablePTNEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) {
        return nullptr;
    }
    return make(*json);
}

} // namespace rizirara
