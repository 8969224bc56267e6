#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Settings/DictionaryFromPlist.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

#include <cmath>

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

// The strings of an array value; other entries are skipped.
std::vector<std::string> texts(const PropertyDictionary& dict, const std::string& key) {
    std::vector<std::string> out;
    const auto* value = find(dict, key);
    if (const auto* array = value ? value->asArray() : nullptr) {
        for (const auto& entry : *array) {
            if (const auto* s = entry.asString()) {
                out.push_back(*s);
            }
        }
    }
    return out;
}

const PropertyDictionary* dictionary(const PropertyDictionary& dict, const std::string& key) {
    const auto* value = find(dict, key);
    return value ? value->asDictionary() : nullptr;
}

std::optional<double> real(const PropertyDictionary& dict, const std::string& key) {
    const auto* value = find(dict, key);
    if (const auto* number = value ? value->asDouble() : nullptr) return *number;
    if (const auto* whole = value ? value->asInteger() : nullptr) return static_cast<double>(*whole);
    return std::nullopt;
}

std::optional<MapPoint> readMapPoint(const PropertyDictionary& root, const std::string& key) {
    const auto* point = dictionary(root, key);
    const auto latitude = point ? real(*point, "latitude") : std::nullopt;
    const auto longitude = point ? real(*point, "longitude") : std::nullopt;
    if (!latitude || !longitude || !(std::abs(*latitude) <= 90) || !(std::abs(*longitude) <= 180)) return std::nullopt;
    return MapPoint{*latitude, *longitude};
}

// "environmentGroups" > kind > group, or nothing.
template <typename Group>
const PropertyDictionary* groupValues(const PropertyDictionary& root, const char* kind, Group group) {
    const auto* groups = dictionary(root, "environmentGroups");
    const auto* ofKind = groups ? dictionary(*groups, kind) : nullptr;
    return ofKind ? dictionary(*ofKind, std::string(rawValue(group))) : nullptr;
}

SigningGroupSettings readSigningGroup(const PropertyDictionary& root, SigningGroup group) {
    SigningGroupSettings settings;
    if (const auto* values = groupValues(root, "signing", group)) {
        settings.muleHMACKey = text(*values, "muleHMACKey");
        settings.xrkHMACKey = text(*values, "xrkHMACKey");
        settings.keyedHashKey = bytes(*values, "keyedHashKey");
        settings.surveyDizeID = text(*values, "surveyDizeID");
        settings.surveyInterceptID = text(*values, "surveyInterceptID");
        settings.surveyBrandID = text(*values, "surveyBrandID");
    }
    return settings;
}

ClientKeySettings readClientKeys(const PropertyDictionary& root, ClientKeyGroup group) {
    ClientKeySettings settings;
    if (const auto* values = groupValues(root, "clientKeys", group)) {
        settings.login = text(*values, std::string(rawValue(AuthTokenType::Login)));
        settings.mag = text(*values, std::string(rawValue(AuthTokenType::Mag)));
        settings.biometrics = text(*values, std::string(rawValue(AuthTokenType::Biometrics)));
    }
    return settings;
}

std::string readBusinessChatIdentifier(const PropertyDictionary& root, BusinessChatGroup group) {
    const auto* groups = dictionary(root, "environmentGroups");
    const auto* values = groups ? dictionary(*groups, "businessChat") : nullptr;
    return values ? text(*values, std::string(rawValue(group))) : std::string();
}

template <typename Group>
std::size_t position(Group group) {
    constexpr auto cases = allCases<Group>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i] == group) {
            return i;
        }
    }
    return 0;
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
    settings.appStoreURL_ = text(*root, "appStoreURL");
    settings.mccCode_ = text(*root, "mccCode");
    settings.mncCode_ = text(*root, "mncCode");
    if (const auto* keys = dictionary(*root, "sessionReplayAppKeys")) {
        settings.sessionReplayAppKeyQA_ = text(*keys, "qa");
        settings.sessionReplayAppKeyProduction_ = text(*keys, "production");
    }
    settings.apiKeyName_ = text(*root, "apiKeyName");
    settings.defaultHMACKey_ = text(*root, "defaultHMACKey");
    for (SigningGroup group : allCases<SigningGroup>()) {
        settings.signingGroups_[position(group)] = readSigningGroup(*root, group);
    }
    for (ClientKeyGroup group : allCases<ClientKeyGroup>()) {
        settings.clientKeyGroups_[position(group)] = readClientKeys(*root, group);
    }
    for (BusinessChatGroup group : allCases<BusinessChatGroup>()) {
        settings.businessChatIdentifiers_[position(group)] = readBusinessChatIdentifier(*root, group);
    }
    settings.environmentsFile_ = text(*root, "environmentsFile");
    settings.blockedHosts_ = texts(*root, "blockedHosts");
    settings.locationCollectionHosts_ = texts(*root, "locationCollectionHosts");
    settings.webViewCookieDomains_ = texts(*root, "webViewCookieDomains");
    settings.keychainService_ = text(*root, "keychainService");
    settings.keychainGroup_ = text(*root, "keychainGroup");
    settings.appGroup_ = text(*root, "appGroup");
    settings.feedbackEmail_ = text(*root, "feedbackEmail");
    settings.defaultMDN_ = text(*root, "defaultMDN");
    settings.callbackSessionId_ = text(*root, "callbackSessionId");
    settings.analyticsEnvironmentIdQA_ = text(*root, "analyticsEnvironmentIdQA");
    settings.analyticsEnvironmentIdProduction_ = text(*root, "analyticsEnvironmentIdProduction");
    settings.analyticsCollectorHost_ = text(*root, "analyticsCollectorHost");
    settings.chatSurveyHost_ = text(*root, "chatSurveyHost");
    if (const auto* chat = dictionary(*root, "chatEligibility")) {
        settings.chatSessionId_ = text(*chat, "sessionId");
        settings.chatLocationInfo_ = text(*chat, "location");
        settings.chatBrandCode_ = text(*chat, "brandCode");
    }
    settings.storeLocatorFallback_ = readMapPoint(*root, "storeLocatorFallback");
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

const std::string& ClientKeySettings::clientKey(AuthTokenType type) const {
    switch (type) {
    case AuthTokenType::Login:
        return login;
    case AuthTokenType::Mag:
        return mag;
    case AuthTokenType::Biometrics:
        return biometrics;
    }
    return login;
}

const SigningGroupSettings& BuildSettings::signingGroup(SigningGroup group) const {
    return signingGroups_[position(group)];
}

const ClientKeySettings& BuildSettings::clientKeys(ClientKeyGroup group) const {
    return clientKeyGroups_[position(group)];
}

const std::string& BuildSettings::businessChatIdentifier(BusinessChatGroup group) const {
    return businessChatIdentifiers_[position(group)];
}

std::string BuildSettings::environmentsFileName() const {
    if (!environmentsFile_.empty()) {
        return environmentsFile_;
    }
#if defined(VELTRO_BUILD_KIND_PRODUCTION)
    return "Environments_prod.plist";
#else
    return "Environments_qa.plist";
#endif
}

} // namespace veltro
