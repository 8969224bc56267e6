/*
 * Builds the settings table from the device's current state on each request and applies a saved
 * table back to the biometric state. Rows start as small structs, become property dictionaries and
 * are then parsed by SettingsEntity, so the reading rules of SettingsEntity and SettingEntity
 * decide what ends up in the table. The text helpers prepare labels, links and version text for
 * those rows. Both operations are static and share no state of their own; they work on the
 * platform's defaults and the biometric manager.
 */
#include "CorvanaApp/Carrier/Data/Settings/DataStore/SettingsDataStoreLocal.hpp"

#include "CorvanaApp/AnalyticsLayer/VeltroAnalyticsManager.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingsEntity.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

#include <cctype>
#include <cstdio>

namespace veltro {

namespace {

using platform::PropertyArray;
using platform::PropertyDictionary;
using platform::PropertyValue;

// What a row or section dictionary names: absent keys stay out of it.
struct SettingsRowText {
    // getSettings fills these fields by position, so their order matters: a fourth entry is the
    // identifier, a fifth the visibility.
    std::string name;
    // Has no default of its own: a row written with just a name would be value-initialized to
    // Switch, the first enumerator.
    SettingType type;
    std::optional<PropertyValue> value{};
    std::optional<std::string> identifier{};
    bool visible = true;
};

// The optional keys are written only when present, because SettingEntity tells a missing
// identifier (none) from an empty one (empty text).
PropertyValue settingsRow(const SettingsRowText& row) {
    PropertyDictionary dictionary{{"isVisible", PropertyValue(row.visible)},
                                  {"name", PropertyValue(row.name)},
                                  {"type", PropertyValue(std::string(settingTypeRawValue(row.type)))}};
    if (row.value) dictionary["value"] = *row.value;
    if (row.identifier) dictionary["identifier"] = PropertyValue(*row.identifier);
    return PropertyValue(std::move(dictionary));
}

// Every element of the contents is a dictionary made by settingsRow, which SettingsEntity
// requires: one element of another kind would leave the section without rows. Hidden rows are kept
// in the section and carry isVisible as false.
std::shared_ptr<SettingsEntity> settingsSection(const std::string& name, bool visible,
                                                const std::vector<SettingsRowText>& rows) {
    PropertyArray contents;
    for (const auto& row : rows) contents.push_back(settingsRow(row));
    return std::make_shared<SettingsEntity>(PropertyDictionary{
        {"isVisible", PropertyValue(visible)}, {"name", PropertyValue(name)}, {"contents", PropertyValue(contents)}});
}

// A key missing from the bundle information reads as empty text, so a caller cannot tell it from
// an entry that is itself empty.
std::string settingsInfoValue(const char* key) {
    const auto& info = platform::DeviceInfo::currentFacts().infoDictionary;
    auto found = info.find(key);
    return found == info.end() ? std::string() : found->second;
}

// The characters a URL's query keeps as they are; every other byte is %XX.
std::string settingsQueryEncoded(const std::string& text) {
    // The separators of a link (":", "?", "&", "=", "@") are in this set, so a whole link can be
    // encoded in one pass. "%" is not, so text that is already encoded gets encoded again: "%20"
    // becomes "%2520".
    static constexpr std::string_view kKept = "-._~!$&'()*+,;=:@/?";
    std::string encoded;
    // The unsigned type matters: std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    for (unsigned char c : text) {
        if (std::isalnum(c) || kKept.find(static_cast<char>(c)) != std::string_view::npos) {
            encoded += static_cast<char>(c);
        } else {
            // Three characters and the closing zero: a space (byte 0x20) becomes "%20".
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

// Replaces the first "%@" only, and returns a format without one unchanged. For example, "Use %@"
// with "Face ID" gives "Use Face ID".
std::string settingsFormatted(const std::string& format, const std::string& argument) {
    std::string text = format;
    if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

} // namespace

// Both members point to static functions, so the returned store needs no SettingsDataStoreLocal
// object to stay alive and can be copied freely.
SettingsDataStore SettingsDataStoreLocal::dataStore() {
    return SettingsDataStore{&SettingsDataStoreLocal::getSettings, &SettingsDataStoreLocal::saveSettings};
}

// The link is joined first and encoded afterwards: the space in "App Info" becomes "%20", while
// the "?" and "&" that divide the parts stay as they are.
std::string SettingsDataStoreLocal::feedbackMailLink() {
    return settingsQueryEncoded("mailto:" + BuildSettings::current().feedbackEmail() +
                                "?subject=App Info&body=" + VeltroCommonUtils::getIdentifierForVendor());
}

// The headings "SIGN IN", "Analytics Unique ID" and "Dev Settings" and the
// developer rows "Environment" and "MDN" go through the text table like every
// other row: the English table holds those very words, and a person reading
// Spanish gets Spanish ones instead of a stray English heading. The developer
// row "IP Addresses" ("IPInfo") is left out: no screen answers it, and a row
// that opens nothing would look broken.
void SettingsDataStoreLocal::getSettings(SettingsBlock success, SettingsFailureBlock) {
    // Serves twice below: as the name of the row in the hidden security section and as the
    // argument of the sign-in switch's label.
    const auto biometricText = TouchIDManager::getBiometricTypeText();
    // With no stored preference the location switch starts as false; a stored value is handed on
    // as it is, whatever its kind.
    auto location = platform::UserDefaults::standard()->object(std::string(UserDefaultsConstants::locationSDKPreference));
    // Sections appear in the order written here. The location switch must stay the first row of
    // its section and keep its identifier, because SettingsInteractorImpl::applyLocationRule
    // recognises the section by exactly that. A section whose flag is false is still part of the
    // table.
    SettingsTable table{
        settingsSection(getLocalizedString("Settings.Notifications.Heading"), true,
                        {{getLocalizedString("Settings.Notifications.Subtext"), SettingType::Info},
                         {getLocalizedString("Settings.Notifications.OpenSettings"), SettingType::ExternalURL,
                          std::nullopt, std::string(platform::Application::kOpenSettingsURLString)}}),
        settingsSection(getLocalizedString("Settings.Security.Heading"), false,
                        {{biometricText, SettingType::Switch, PropertyValue(TouchIDManager::isTouchIDActive()),
                          std::nullopt, false}}),
        settingsSection(getLocalizedString("Settings.LocationPreference.Title"), true,
                        {{getLocalizedString("LocationPreference.OptIn.Title"), SettingType::Switch,
                          location ? *location : PropertyValue(false), std::string(SETTINGS_LOCATION_SDK_ID)}}),
        settingsSection(getLocalizedString("Settings.SignIn.Heading"), TouchIDManager::isTouchIDSupported(),
                        {{settingsFormatted(getLocalizedString("TouchID.Button.UseTouchID"), biometricText),
                          SettingType::Switch, PropertyValue(TouchIDManager::isTouchIDEnabled()), std::string("TouchID")},
                         {getLocalizedString(TouchIDManager::getBiometricType() == TouchIDManager::AppleBiometryType::faceID
                                                 ? "Settings.FaceID.Text"
                                                 : "Settings.TouchID.Text"),
                          SettingType::Info}}),
        settingsSection(getLocalizedString("Settings.About.Heading"), true,
                        {{getAppName() + "\n" + getAppVersion() + "\n\n" + getCopyrightInfo(), SettingType::Info,
                          std::nullopt, std::string("AboutInfo")},
                         {getLocalizedString("Settings.Acknowledgements.Heading"), SettingType::Nav, std::nullopt,
                          std::string("ACKNOWLEDGEMENT")},
                         {getLocalizedString("Settings.Privacy.PrivacyPolicy"), SettingType::InternalURL, std::nullopt,
                          WebViewEndPoint::privacyPolicy().endpointString()}}),
        settingsSection(getLocalizedString("Settings.AnalyticsID.Heading"), VeltroAnalyticsManager::shouldSendAnalyticsId(),
                        {{VeltroCommonUtils::getAnalyticsId(), SettingType::Info}}),
    };
    // Outside QA mode the developer section is absent from the table rather than marked hidden,
    // and its mail link is not built.
    if (VeltroCommon::shared()->isQAMode()) {
        table.push_back(settingsSection(
            getLocalizedString("Settings.Dev.Heading"), true,
            {{getLocalizedString("Settings.Email.UUID.Title"), SettingType::ExternalURL, std::nullopt, feedbackMailLink()},
             {getLocalizedString("Settings.Dev.Environment"), SettingType::Nav, std::nullopt, std::string("Environment")},
             {getLocalizedString("Settings.Dev.MDN"), SettingType::Nav, std::nullopt, std::string("MDN")}}));
    }
    if (success) success(std::move(table));
}

void SettingsDataStoreLocal::saveSettings(const SettingsTable& settings, SettingsSavedBlock success,
                                          SettingsFailureBlock) {
    // Null sections and rows are skipped. If several rows match, each is applied in turn and the
    // last one decides.
    for (const auto& section : settings) {
        if (!section || section->name != "Login and Security") continue;
        for (const auto& row : section->contents) {
            if (!row || row->name != "Touch ID") continue;
            // A missing value, or one that is not a Boolean, counts as off.
            const bool* on = row->value ? row->value->asBool() : nullptr;
            TouchIDManager::setIsTouchIDActive(on && *on);
        }
    }
    // Reports success even when no row matched and nothing was changed.
    if (success) success();
}

std::string SettingsDataStoreLocal::getAppName() { return settingsInfoValue("CFBundleName"); }

// Needs both bundle entries; if either is missing the fixed text is returned instead of a partial
// version. A short version of 2.1 with bundle version 45 ends in ": 2.1 (45)" after the localized
// label.
std::string SettingsDataStoreLocal::getAppVersion() {
    const auto& info = platform::DeviceInfo::currentFacts().infoDictionary;
    auto shortVersion = info.find("CFBundleShortVersionString");
    auto build = info.find("CFBundleVersion");
    if (shortVersion == info.end() || build == info.end()) return "Unknown Version";
    return getLocalizedString("Settings.About.Version") + ": " + shortVersion->second + " (" + build->second + ")";
}

std::string SettingsDataStoreLocal::getCopyrightInfo() { return getLocalizedString("Settings.About.Copyright"); }

} // namespace veltro
