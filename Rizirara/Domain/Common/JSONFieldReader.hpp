#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The members of a parsed JSON object as the hand-written record readers take
// them: a member of another JSON type than asked for counts as missing.
struct JSONFieldReader {
    // An answer body as a JSON object (through the shared bounded parse);
    // nothing when it is not JSON or its top level is not an object.
    static std::optional<nlohmann::json> objectBody(const std::string& data);
    // A JSON string (a number is not converted).
    static std::optional<std::string> string(const nlohmann::json& object, const char* key);
    // A JSON boolean; the numbers 0 and 1 count as false and true, any other
    // number as missing.
    static std::optional<bool> flag(const nlohmann::json& object, const char* key);
    // A JSON number whose value is exactly a whole number within the 64-bit
    // signed range (45 and 45.0, not 45.5 or "45").
    static std::optional<long long> wholeNumber(const nlohmann::json& object, const char* key);
    // A JSON object.
    static const nlohmann::json* object(const nlohmann::json& object, const char* key);
    // A JSON array of strings only; any other element makes the whole member missing.
    static std::optional<std::vector<std::string>> strings(const nlohmann::json& object, const char* key);
    // A JSON array of objects only; any other element makes the whole member missing.
    static std::optional<std::vector<nlohmann::json>> objects(const nlohmann::json& object, const char* key);
    // The elements of a JSON array, whatever their types; an empty list when the
    // member is missing or not an array.
    static std::vector<nlohmann::json> list(const nlohmann::json& object, const char* key);
};

} // namespace rizirara
