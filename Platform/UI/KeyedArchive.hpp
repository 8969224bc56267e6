#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

// Keyed archive of a view's properties (what a nib or storyboard holds). Objects
// are JSON values; a missing or non-boolean key decodes as false.
class KeyedArchive {
public:
    KeyedArchive() = default;
    explicit KeyedArchive(nlohmann::json values);

    void encodeBool(const std::string& key, bool value);
    void encodeObject(const std::string& key, nlohmann::json value);

    bool decodeBool(const std::string& key) const;
    std::optional<nlohmann::json> decodeObject(const std::string& key) const;
    bool contains(const std::string& key) const;

    const nlohmann::json& values() const { return values_; }

private:
    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace platform
