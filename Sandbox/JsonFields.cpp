#include "Sandbox/JsonFields.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace sandbox {

std::string text(const nlohmann::json& object, const char* key, std::string fallback) {
    if (!object.is_object()) return fallback;
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

bool isText(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return false;
    auto found = object.find(key);
    return found != object.end() && found->is_string();
}

bool flag(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return false;
    auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

double numberAt(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return 0.0;
    auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

double cents(double value) { return std::round(value * 100.0) / 100.0; }

} // namespace sandbox
