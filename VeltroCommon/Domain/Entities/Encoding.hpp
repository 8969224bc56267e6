#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// A record that writes itself as JSON.
template <typename T>
concept Encodable = requires(const T& value) {
    { value.encode() } -> std::convertible_to<nlohmann::json>;
};

// How a value of type T is written as JSON: records through their encode(),
// raw-value enumerations as their raw value, and the built-in types
// (strings, booleans, numbers, nlohmann::json, optionals and null shared_ptrs
// as null, vectors, string-keyed maps).
template <typename T>
struct Encoding {
    static nlohmann::json encode(const T& value) {
        if constexpr (Encodable<T>) {
            return value.encode();
        } else if constexpr (std::is_enum_v<T> && requires { RawValues<T>::table; }) {
            return nlohmann::json(rawValue(value));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string>) {
            return nlohmann::json(value);
        } else {
            static_assert(sizeof(T) == 0, "not encodable: give the type `nlohmann::json encode() const`");
        }
    }
};

template <>
struct Encoding<nlohmann::json> {
    static nlohmann::json encode(const nlohmann::json& value) { return value; }
};

template <typename T>
struct Encoding<std::optional<T>> {
    static nlohmann::json encode(const std::optional<T>& value) {
        return value ? Encoding<T>::encode(*value) : nlohmann::json(nullptr);
    }
};

template <typename T>
struct Encoding<std::shared_ptr<T>> {
    static nlohmann::json encode(const std::shared_ptr<T>& value) {
        return value ? Encoding<T>::encode(*value) : nlohmann::json(nullptr);
    }
};

template <typename T>
struct Encoding<std::vector<T>> {
    static nlohmann::json encode(const std::vector<T>& values) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& value : values) {
            array.push_back(Encoding<T>::encode(value));
        }
        return array;
    }
};

template <typename T>
struct Encoding<std::map<std::string, T>> {
    static nlohmann::json encode(const std::map<std::string, T>& values) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : values) {
            object[key] = Encoding<T>::encode(value);
        }
        return object;
    }
};

} // namespace veltro
