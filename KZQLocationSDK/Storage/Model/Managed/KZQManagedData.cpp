#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedData.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "KZQLocationSDK/Storage/Model/Managed/KZQStoredJSON.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQDeviceAndUserData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQUserActivitiesData.hpp"
#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"

namespace kzq {
namespace {

constexpr const char* kCaptureTimestamp = "lastCaptureTimestamp";

std::shared_ptr<KZQData> emptyModel(KZQDataType kind) {
    switch (kind) {
        case KZQDataType::locationData: return std::make_shared<KZQLocationData>();
        case KZQDataType::deviceAndUser: return std::make_shared<KZQDeviceAndUserData>();
        case KZQDataType::userActivities: return std::make_shared<KZQUserActivitiesData>();
        default: return nullptr;
    }
}

// Whether emptyModel(kind) makes a model.
bool hasModel(KZQDataType kind) {
    switch (kind) {
        case KZQDataType::locationData:
        case KZQDataType::deviceAndUser:
        case KZQDataType::userActivities: return true;
        default: return false;
    }
}

// The order in which a stored object of the kind lists a model's values (by
// their names' bytes): indexes into the model's textFields(), the index past
// them standing for the capture date of a location.
const std::vector<std::size_t>& storedOrder(KZQDataType kind) {
    static const auto orders = [] {
        std::array<std::vector<std::size_t>, 3> all;
        for (KZQDataType each : {KZQDataType::locationData, KZQDataType::deviceAndUser, KZQDataType::userActivities}) {
            const auto model = emptyModel(each);
            const auto fields = model->textFields();
            std::vector<const char*> names;
            for (const auto& field : fields) {
                names.push_back(field.name);
            }
            if (each == KZQDataType::locationData) {
                names.push_back(kCaptureTimestamp);
            }
            auto& order = all[static_cast<std::size_t>(rawValue(each)) - 1];
            for (std::size_t i = 0; i < names.size(); ++i) {
                order.push_back(i);
            }
            std::sort(order.begin(), order.end(),
                      [&](std::size_t a, std::size_t b) { return std::strcmp(names[a], names[b]) < 0; });
        }
        return all;
    }();
    return orders[static_cast<std::size_t>(rawValue(kind)) - 1];
}

} // namespace

KZQManagedData::KZQManagedData(KZQDataType kind, nlohmann::json values) : kind_(kind), values_(std::move(values)) {}

std::optional<KZQDataType> KZQManagedData::storedKind(const KZQData* model) {
    if (model == nullptr) {
        return std::nullopt;
    }
    const KZQDataType kind = model->dataType();
    if (kind == KZQDataType::unknown) {
        KZQLLogW("Trying to create a managed object with an unknown data type");
        return std::nullopt;
    }
    if (!hasModel(kind)) {
        return std::nullopt;
    }
    return kind;
}

std::optional<KZQManagedData> KZQManagedData::managedDataFromModel(const KZQData* model) {
    const auto kind = storedKind(model);
    if (!kind) {
        return std::nullopt;
    }
    KZQManagedData managed(*kind);
    managed.updateFromModelObject(*model);
    return managed;
}

std::optional<std::string> KZQManagedData::valuesText(const KZQData& model) {
    const KZQDataType kind = model.dataType();
    if (!hasModel(kind)) {
        KZQManagedData managed(kind);
        managed.updateFromModelObject(model);
        return KZQStoredJSON::dump(managed.values());
    }
    const auto fields = model.textFields();
    const auto& order = storedOrder(kind);
    const auto* location =
        kind == KZQDataType::locationData ? static_cast<const KZQLocationData*>(&model) : nullptr;
    std::size_t size = 32;
    for (const auto& field : fields) {
        if (*field.value) {
            size += std::strlen(field.name) + (*field.value)->size() + 6;
        }
    }
    KZQStoredJSON text(size);
    for (const std::size_t index : order) {
        if (index == fields.size()) {
            if (location && location->lastCaptureTimestamp) {
                text.add(kCaptureTimestamp, KZQFormat::seconds(*location->lastCaptureTimestamp));
            }
            continue;
        }
        const auto& field = fields[index];
        if (*field.value && !text.add(field.name, **field.value)) {
            KZQManagedData managed(kind);
            managed.updateFromModelObject(model);
            return KZQStoredJSON::dump(managed.values());
        }
    }
    return std::move(text).finish();
}

void KZQManagedData::updateFromModelObject(const KZQData& model) {
    if (!hasModel(kind_)) {
        KZQLLogW("Updating a KZQManagedData object. This is an abstract class, you're supposed to use its "
                 "subclasses. Something's probably wrong.");
        return;
    }
    if (model.dataType() != kind_) {
        KZQLLogE("Trying to update an object of class " + entityName() + " with an object of class " +
                 model.className() + ". These classes are not compatible.");
        return;
    }
    for (const auto& field : model.textFields()) {
        if (*field.value) {
            values_[field.name] = **field.value;
        } else if (!values_.empty()) {
            // (a managed record made from a model starts empty: nothing to take out)
            values_.erase(field.name);
        }
    }
    if (const auto* location = dynamic_cast<const KZQLocationData*>(&model)) {
        if (location->lastCaptureTimestamp) {
            values_[kCaptureTimestamp] = KZQFormat::seconds(*location->lastCaptureTimestamp);
        } else {
            values_.erase(kCaptureTimestamp);
        }
    }
}

std::shared_ptr<KZQData> KZQManagedData::modelObject() const {
    auto model = emptyModel(kind_);
    if (!model) {
        KZQLLogW("Creating a modelObject for KZQManagedData. This is an abstract class, you're supposed to use its "
                 "subclasses. Something's probably wrong.");
        return std::make_shared<KZQData>();
    }
    for (const auto& field : model->textFields()) {
        auto it = values_.find(field.name);
        if (it != values_.end() && it->is_string()) {
            *field.value = it->get<std::string>();
        }
    }
    if (auto* location = dynamic_cast<KZQLocationData*>(model.get())) {
        auto it = values_.find(kCaptureTimestamp);
        if (it != values_.end() && it->is_number()) {
            location->lastCaptureTimestamp = KZQFormat::dateFromSeconds(it->get<double>());
        }
    }
    return model;
}

std::string KZQManagedData::entityName() const {
    switch (kind_) {
        case KZQDataType::locationData: return "KZQManagedLocation";
        case KZQDataType::deviceAndUser: return "KZQManagedDeviceAndUser";
        case KZQDataType::userActivities: return "KZQManagedUserActivities";
        default: return "KZQManagedData";
    }
}

} // namespace kzq
