/*
 * Turns the body of the plans answer into plan records, strict about the outer shape and lenient
 * about single entries.
 */
#include "Rizirara/Domain/PlansAndServices/PlansArrayEntity.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Platform/System/Console.hpp"

namespace rizirara {

std::optional<std::vector<std::shared_ptr<PlanEntity>>> PlansArrayEntity::parse(const std::string& data) {
    auto json = BaseEntity::parseJSON(data);
    // The order matters: the parse result is tested before it is dereferenced. An empty array
    // passes `all_of` and gives an empty list, which is distinct from `nullopt`.
    if (!json || !json->is_array() ||
        !std::all_of(json->begin(), json->end(), [](const nlohmann::json& e) { return e.is_object(); })) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<PlanEntity>> plans;
    // With two readable plans around an object whose "planId" is a number, the result has two
    // entries; with a bare 7 in its place, the whole body was already refused above.
    for (const auto& object : *json) {
        if (auto plan = PlanEntity::fromJSONData(object)) {
            plans.push_back(std::move(plan));
        } else {
            platform::Console::writeLine("error converting Plan data");
        }
    }
    return plans;
}

} // namespace rizirara
