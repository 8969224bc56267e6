#pragma once

#include "Platform/Dispatch/Clock.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class PropertyValue;
using PropertyArray = std::vector<PropertyValue>;
using PropertyDictionary = std::map<std::string, PropertyValue>;

// Bytes stored as a property value; a distinct type so that bytes and text stay
// apart in a store ("data" versus "string").
struct PropertyData {
    std::string bytes;
    bool operator==(const PropertyData& other) const { return bytes == other.bytes; }
};

// A keyed archive's reference to one of its objects (a number, but not an
// integer: a binary document stores it as a kind of its own).
struct PropertyUID {
    std::uint32_t value = 0;
    bool operator==(const PropertyUID& other) const { return value == other.value; }
};

// One property-list value: Boolean, integer, double, text, bytes, date, a
// nested array or dictionary, or an archive's object reference.
class PropertyValue {
public:
    using Storage = std::variant<bool, std::int64_t, double, std::string, PropertyData, TimePoint,
                                 PropertyArray, PropertyDictionary, PropertyUID>;

    PropertyValue() : storage_(false) {}
    PropertyValue(bool v) : storage_(v) {}
    PropertyValue(int v) : storage_(static_cast<std::int64_t>(v)) {}
    PropertyValue(long v) : storage_(static_cast<std::int64_t>(v)) {}
    PropertyValue(long long v) : storage_(static_cast<std::int64_t>(v)) {}
    PropertyValue(double v) : storage_(v) {}
    PropertyValue(const char* v) : storage_(std::string(v)) {}
    PropertyValue(std::string v) : storage_(std::move(v)) {}
    PropertyValue(PropertyData v) : storage_(std::move(v)) {}
    PropertyValue(TimePoint v) : storage_(v) {}
    PropertyValue(PropertyArray v) : storage_(std::move(v)) {}
    PropertyValue(PropertyDictionary v) : storage_(std::move(v)) {}
    PropertyValue(PropertyUID v) : storage_(v) {}

    static PropertyValue data(std::string bytes) { return PropertyValue(PropertyData{std::move(bytes)}); }

    const Storage& storage() const { return storage_; }

    bool isBool() const { return std::holds_alternative<bool>(storage_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(storage_); }
    bool isDouble() const { return std::holds_alternative<double>(storage_); }
    bool isString() const { return std::holds_alternative<std::string>(storage_); }
    bool isData() const { return std::holds_alternative<PropertyData>(storage_); }
    bool isDate() const { return std::holds_alternative<TimePoint>(storage_); }
    bool isArray() const { return std::holds_alternative<PropertyArray>(storage_); }
    bool isDictionary() const { return std::holds_alternative<PropertyDictionary>(storage_); }
    bool isUID() const { return std::holds_alternative<PropertyUID>(storage_); }

    // The value when it holds that kind, else nullptr.
    const bool* asBool() const { return std::get_if<bool>(&storage_); }
    const std::int64_t* asInteger() const { return std::get_if<std::int64_t>(&storage_); }
    const double* asDouble() const { return std::get_if<double>(&storage_); }
    const std::string* asString() const { return std::get_if<std::string>(&storage_); }
    const PropertyData* asData() const { return std::get_if<PropertyData>(&storage_); }
    const TimePoint* asDate() const { return std::get_if<TimePoint>(&storage_); }
    const PropertyArray* asArray() const { return std::get_if<PropertyArray>(&storage_); }
    const PropertyDictionary* asDictionary() const { return std::get_if<PropertyDictionary>(&storage_); }
    const PropertyUID* asUID() const { return std::get_if<PropertyUID>(&storage_); }

    bool operator==(const PropertyValue& other) const;
    bool operator!=(const PropertyValue& other) const { return !(*this == other); }

private:
    Storage storage_;
};

} // namespace platform
