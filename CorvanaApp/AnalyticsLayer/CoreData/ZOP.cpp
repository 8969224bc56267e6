/*
 * Turns a report row into a JSON object, leaving out fields that are absent or empty.
 */
#include "CorvanaApp/AnalyticsLayer/CoreData/ZOP.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

nlohmann::json ZOP::jsonRepresentation() const {
    // Started as an object so that a row without any field gives {} rather than null.
    nlohmann::json entry = nlohmann::json::object();
    const std::pair<const char*, const std::optional<std::string>*> fields[] = {
        {"id", &id}, {"action", &action}, {"time", &time}, {"target", &target}, {"slot", &slot},
        {"reportType", &reportType}};
    for (const auto& [name, value] : fields) {
        if (*value && !(*value)->empty()) {
            entry[name] = **value;
        }
    }
    return entry;
}

} // namespace veltro
