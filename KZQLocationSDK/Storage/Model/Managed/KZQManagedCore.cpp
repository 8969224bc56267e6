#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedCore.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "KZQLocationSDK/Storage/Model/Managed/KZQStoredJSON.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQCoreData.hpp"

namespace kzq {
namespace {

using CoreField = std::optional<std::string> KZQCoreData::*;

constexpr std::pair<const char*, CoreField> kFields[] = {
    {"producerVersion", &KZQCoreData::producerVersion}, {"appName", &KZQCoreData::appName},
    {"appVersion", &KZQCoreData::appVersion},           {"advertisingId", &KZQCoreData::advertisingId},
    {"adsLimited", &KZQCoreData::adsLimited},           {"dataType", &KZQCoreData::dataType},
    {"carrierName", &KZQCoreData::carrierName},         {"networkCode", &KZQCoreData::networkCode},
    {"countryCode", &KZQCoreData::countryCode},         {"bearer", &KZQCoreData::bearer},
};

// The fields in the order the stored object lists them: by their names' bytes.
constexpr auto kStoredOrder = [] {
    std::array<std::pair<const char*, CoreField>, std::size(kFields)> sorted{};
    std::copy(std::begin(kFields), std::end(kFields), sorted.begin());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return std::string_view(a.first) < std::string_view(b.first); });
    return sorted;
}();

} // namespace

std::optional<std::string> KZQManagedCore::valuesText(const KZQCoreData* model) {
    if (model == nullptr) {
        return "{}";
    }
    std::size_t size = 0;
    for (const auto& [name, member] : kStoredOrder) {
        if (const auto& value = model->*member) {
            size += std::char_traits<char>::length(name) + value->size() + 6;
        }
    }
    KZQStoredJSON text(size);
    for (const auto& [name, member] : kStoredOrder) {
        if (const auto& value = model->*member; value && !text.add(name, *value)) {
            KZQManagedCore managed;
            managed.updateFromModelObject(model);
            return KZQStoredJSON::dump(managed.values());
        }
    }
    return std::move(text).finish();
}

void KZQManagedCore::updateFromModelObject(const KZQCoreData* model) {
    if (model == nullptr) {
        return;
    }
    for (const auto& [name, member] : kFields) {
        if (const auto& value = model->*member) {
            values_[name] = *value;
        } else if (!values_.empty()) {
            // (a managed record made from a model starts empty: nothing to take out)
            values_.erase(name);
        }
    }
}

std::shared_ptr<KZQCoreData> KZQManagedCore::modelObject() const {
    auto core = std::make_shared<KZQCoreData>();
    for (const auto& [name, member] : kFields) {
        auto it = values_.find(name);
        if (it != values_.end() && it->is_string()) {
            (*core).*member = it->get<std::string>();
        }
    }
    return core;
}

} // namespace kzq
