#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

// How the Sandbox reads the fields of the JSON it is sent or keeps: a field of
// the wrong type reads as missing, never as an exception.

// The string at `key`, or `fallback` when the field is missing or not a string.
std::string text(const nlohmann::json& object, const char* key, std::string fallback = {});
// Whether `key` holds a string (possibly empty).
bool isText(const nlohmann::json& object, const char* key);
// Whether `key` holds true.
bool flag(const nlohmann::json& object, const char* key);
// The number at `key`, or 0 when the field is missing or not a number.
double numberAt(const nlohmann::json& object, const char* key);
// An amount rounded to whole cents.
double cents(double value);

} // namespace sandbox
