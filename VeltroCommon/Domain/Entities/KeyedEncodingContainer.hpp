#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Entities/Encoding.hpp"

namespace veltro {

// Writer of one JSON object, member by member, for a record's encode().
// The object keeps its members by name, so a body is written with its keys in
// name order, not in the order encode() writes them; each key still appears
// once, and the gateway reads a body by its keys, whatever their order.
class KeyedEncodingContainer {
public:
    KeyedEncodingContainer() = default;
    // Goes on writing into an object a base record has begun (a class family
    // writes one flat object).
    explicit KeyedEncodingContainer(nlohmann::json object) : object_(std::move(object)) {}

    template <typename T>
    void encode(const std::string& key, const T& value) {
        object_[key] = Encoding<T>::encode(value);
    }

    // Writes the member only when there is a value.
    template <typename T>
    void encodeIfPresent(const std::string& key, const std::optional<T>& value) {
        if (value) {
            encode(key, *value);
        }
    }

    template <typename T>
    void encodeIfPresent(const std::string& key, const std::shared_ptr<T>& value) {
        if (value) {
            encode(key, *value);
        }
    }

    const nlohmann::json& json() const { return object_; }

private:
    nlohmann::json object_ = nlohmann::json::object();
};

} // namespace veltro
