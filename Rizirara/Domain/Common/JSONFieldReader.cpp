#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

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

std::optional<nlohmann::json> JSONFieldReader::objectBody(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    return json;
}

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

std::optional<long long> JSONFieldReader::wholeNumber(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value || !value->is_number()) {
        return std::nullopt;
    }
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (std::in_range<long long>(number)) {
            return static_cast<long long>(number);
        }
        return std::nullopt;
    }
    if (value->is_number_integer()) {
        return value->get<std::int64_t>();
    }
    const double number = value->get<double>();
    // 2^63 is the first double past the signed range.
    if (!std::isfinite(number) || std::trunc(number) != number || number < -9223372036854775808.0 ||
        number >= 9223372036854775808.0) {
        return std::nullopt;
    }
    return static_cast<long long>(number);
}

const nlohmann::json* JSONFieldReader::object(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    return value && value->is_object() ? value : nullptr;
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

std::vector<nlohmann::json> JSONFieldReader::list(const nlohmann::json& object, const char* key) {
    const auto* value = member(object, key);
    if (!value || !value->is_array()) {
        return {};
    }
    return std::vector<nlohmann::json>(value->begin(), value->end());
}

} // namespace rizirara
