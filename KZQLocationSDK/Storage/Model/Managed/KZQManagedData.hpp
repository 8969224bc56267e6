#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/KZQDataType.hpp"

namespace kzq {

class KZQData;

// The stored form of a record's data part: its kind (location, device and
// user, user activities) and its properties as a JSON object (dates as
// seconds since 1970).
class KZQManagedData {
public:
    explicit KZQManagedData(KZQDataType kind, nlohmann::json values = nlohmann::json::object());

    // The stored form of a model's data part: nothing for no model, and for
    // a part of unknown type (with a warning for the abstract type 0).
    static std::optional<KZQManagedData> managedDataFromModel(const KZQData* model);
    // The kind managedDataFromModel() stores the model as (with its warning),
    // or nothing when it stores none.
    static std::optional<KZQDataType> storedKind(const KZQData* model);
    // The stored text of a model of a stored kind: what a managed object of
    // its kind updated from it writes by a dump of values(), without the JSON
    // tree; nothing when a property's text is not UTF-8 (which the dump refuses).
    static std::optional<std::string> valuesText(const KZQData& model);

    // Copies the model's values when it is of this stored kind; a model of
    // another kind is refused with an error line and changes nothing.
    void updateFromModelObject(const KZQData& model);
    // A model object of this kind with the stored values.
    std::shared_ptr<KZQData> modelObject() const;

    KZQDataType kind() const { return kind_; }
    const nlohmann::json& values() const { return values_; }
    // "KZQManagedLocation", "KZQManagedDeviceAndUser", "KZQManagedUserActivities".
    std::string entityName() const;

private:
    KZQDataType kind_;
    nlohmann::json values_;
};

} // namespace kzq
