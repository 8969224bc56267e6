/*
 * Stores a view's properties as one JSON object, which the encoders write and the decoders read
 * without throwing on absent keys.
 */
#include "Platform/UI/KeyedArchive.hpp"

namespace platform {

// Anything but an object becomes an empty one, because the encoders index by string key, which an
// array rejects.
KeyedArchive::KeyedArchive(nlohmann::json values)
    : values_(values.is_object() ? std::move(values) : nlohmann::json::object()) {}

void KeyedArchive::encodeBool(const std::string& key, bool value) { values_[key] = value; }

void KeyedArchive::encodeObject(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
}

bool KeyedArchive::decodeBool(const std::string& key) const {
    auto it = values_.find(key);
    // The type check comes before get, which would throw on a number or string.
    return it != values_.end() && it->is_boolean() && it->get<bool>();
}

std::optional<nlohmann::json> KeyedArchive::decodeObject(const std::string& key) const {
    auto it = values_.find(key);
    // A stored null reads as absent here, though contains() reports its key.
    if (it == values_.end() || it->is_null()) {
        return std::nullopt;
    }
    return *it;
}

bool KeyedArchive::contains(const std::string& key) const { return values_.contains(key); }

} // namespace platform
