#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kzq {

class KZQCoreData;

// The stored form of a record's core part: its text properties as a JSON
// object. The time stamp and the subscriber id are columns of the record.
class KZQManagedCore {
public:
    static constexpr const char* kEntityName = "KZQManagedCore";

    KZQManagedCore() = default;
    explicit KZQManagedCore(nlohmann::json values) : values_(std::move(values)) {}

    // Copies the model's text properties; nothing when given nothing.
    void updateFromModelObject(const KZQCoreData* model);
    // The stored text of the model's properties: what updateFromModelObject()
    // and a dump of values() write, without the JSON tree; nothing when a
    // property's text is not UTF-8 (which the dump refuses).
    static std::optional<std::string> valuesText(const KZQCoreData* model);
    // A core part with these properties (time stamp and subscriber id unset).
    std::shared_ptr<KZQCoreData> modelObject() const;

    const nlohmann::json& values() const { return values_; }

private:
    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace kzq
