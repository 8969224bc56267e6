#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Settings/DictionaryFromPlist.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace {

using platform::PropertyDictionary;

const platform::PropertyValue* find(const PropertyDictionary& dict, const std::string& key) {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

std::string text(const PropertyDictionary& dict, const std::string& key) {
    const auto* value = find(dict, key);
    const std::string* s = value ? value->asString() : nullptr;
    return s ? *s : std::string();
}

std::string bytes(const PropertyDictionary& dict, const std::string& key) {
    const auto* value = find(dict, key);
    const platform::PropertyData* d = value ? value->asData() : nullptr;
    return d ? d->bytes : std::string();
}

const PropertyDictionary* dictionary(const PropertyDictionary& dict, const std::string& key) {
    const auto* value = find(dict, key);
    return value ? value->asDictionary() : nullptr;
}

EnvironmentGroupSettings readGroup(const PropertyDictionary& root, EnvironmentGroup group) {
    EnvironmentGroupSettings settings;
    const auto* groups = dictionary(root, "environmentGroups");
    const auto* values = groups ? dictionary(*groups, std::string(rawValue(group))) : nullptr;
    if (values != nullptr) {
        settings.muleHMACKey = text(*values, "muleHMACKey");
        settings.keyedHashKey = bytes(*values, "keyedHashKey");
        settings.businessChatIdentifier = text(*values, "businessChatIdentifier");
    }
    return settings;
}

} // namespace

std::string BuildSettings::fileName() {
#if defined(VELTRO_BUILD_KIND_PRODUCTION)
    return "Settings_prod.plist";
#else
    return "Settings_qa.plist";
#endif
}

std::optional<BuildSettings> BuildSettings::load(const std::filesystem::path& file) {
    auto root = dictionaryFromPlistFile(file);
    if (!root) {
        return std::nullopt;
    }
    BuildSettings settings;
    settings.dizeId_ = text(*root, "dizeId");
    settings.mccCode_ = text(*root, "mccCode");
    settings.mncCode_ = text(*root, "mncCode");
    if (const auto* keys = dictionary(*root, "sessionReplayAppKeys")) {
        settings.sessionReplayAppKeyQA_ = text(*keys, "qa");
        settings.sessionReplayAppKeyProduction_ = text(*keys, "production");
    }
    settings.apiKeyName_ = text(*root, "apiKeyName");
    settings.defaultHMACKey_ = text(*root, "defaultHMACKey");
    settings.testGroup_ = readGroup(*root, EnvironmentGroup::test);
    settings.productionGroup_ = readGroup(*root, EnvironmentGroup::production);
    if (const auto* hosts = find(*root, "blockedHosts"); hosts && hosts->asArray()) {
        for (const auto& host : *hosts->asArray()) {
            if (const auto* s = host.asString()) {
                settings.blockedHosts_.push_back(*s);
            }
        }
    }
    settings.keychainService_ = text(*root, "keychainService");
    settings.keychainGroup_ = text(*root, "keychainGroup");
    settings.appGroup_ = text(*root, "appGroup");
    settings.defaultMDN_ = text(*root, "defaultMDN");
    return settings;
}

const BuildSettings& BuildSettings::current() {
    static const BuildSettings settings = [] {
        auto file = platform::AppContainer::resourcePath(fileName());
        auto loaded = file ? load(*file) : std::nullopt;
        if (!loaded) {
            showDebugMessage("Unable to load " + fileName());
            return BuildSettings();
        }
        return *loaded;
    }();
    return settings;
}

const EnvironmentGroupSettings& BuildSettings::group(EnvironmentGroup group) const {
    return group == EnvironmentGroup::test ? testGroup_ : productionGroup_;
}

} // namespace veltro
