/*
 * Turns the call-back reasons document from JSON text into entities. Parsing is strict about the
 * shape of the array but lenient about the fields inside a reason.
 */
#include "Rizirara/Domain/Support/ContactUs/CallbackReasonsEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

CallbackReasonEntity::CallbackReasonEntity(const nlohmann::json& data) {
    auto code = JSONFieldReader::string(data, "code");
    auto title = JSONFieldReader::string(data, "title");
    // Both or neither: an object with a "code" but no "title" leaves id and label both unset, so a
    // reader never meets half a reason.
    if (code && title) {
        id = std::move(code);
        label = std::move(title);
    }
}

CallbackReasonsEntity::CallbackReasonsEntity(const std::vector<nlohmann::json>& dataList) {
    // A reason with unset fields still takes its place in the list, so readers must check the
    // optionals.
    for (const auto& data : dataList) {
        callbackReasons.emplace_back(data);
    }
}

std::shared_ptr<CallbackReasonsEntity> CallbackReasonsEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_array()) return nullptr;
    std::vector<nlohmann::json> objects;
    for (const auto& element : *json) {
        // One element that is not an object rejects the whole document: [{}, 5] gives null, while
        // [] gives an entity with an empty list.
        if (!element.is_object()) return nullptr;
        objects.push_back(element);
    }
    return std::make_shared<CallbackReasonsEntity>(objects);
}

} // namespace rizirara
