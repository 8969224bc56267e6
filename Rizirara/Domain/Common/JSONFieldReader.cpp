#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <algorithm>

namespace rizirara {

namespace {

const nlohmann::json* member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

std::optional<std::string> JSONFieldReader::string(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<bool> JSONFieldReader::flag(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value) {
        return std::nullopt;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (value->is_number()) {
        const double number = value->get<double>();
        if (number == 0) return false;
        if (number == 1) return true;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> JSONFieldReader::strings(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value || !value->is_array() ||
        !std::all_of(value->begin(), value->end(), [](const nlohmann::json& e) { return e.is_string(); })) {
        return std::nullopt;
    }
    std::vector<std::string> out;
    for (const auto& element : *value) {
        out.push_back(element.get<std::string>());
    }
    return out;
}

std::optional<std::vector<nlohmann::json>> JSONFieldReader::objects(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value || !value->is_array() ||
        !std::all_of(value->begin(), value->end(), [](const nlohmann::json& e) { return e.is_object(); })) {
        return std::nullopt;
    }
    return std::vector<nlohmann::json>(value->begin(), value->end());
}

} // namespace rizirara
