#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedCore.hpp"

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

} // namespace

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
