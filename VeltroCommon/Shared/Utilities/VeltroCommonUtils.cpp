/*
 * Answers questions about the device, the application, the carrier and the session by asking the
 * platform layer, the build settings and the repositories on each call. The one thing kept here is
 * the business-chat opener, which threads share under a mutex of its own. Some answers are built
 * from others: the analytics identifier joins the platform name and the vendor identifier, and the
 * carrier check starts from the carrier name. A few helpers work on their arguments alone, such as
 * the postal code check and the replacement of a URL's query.
 */
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/TimeZone.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentsInteractor.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"

namespace veltro {

namespace {

// Uses find rather than an index, so a missing key gives the empty text and adds no entry. The
// application's version and name are both read this way.
std::string infoValue(const char* key) {
    const auto& info = ::platform::DeviceInfo::currentFacts().infoDictionary;
    auto it = info.find(key);
    return it == info.end() ? std::string() : it->second;
}

// Folds only A to Z, by arithmetic and not by locale: 'V' is 86, and 86 - 65 + 97 = 118 is 'v'.
// The bytes of a multi-byte UTF-8 character pass through unchanged.
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// The mutex and the opener are function-local statics, built on first use, so an opener can be set
// even while other static objects are still being initialised.
std::mutex& openerMutex() {
    static std::mutex mutex;
    return mutex;
}

VeltroCommonUtils::BusinessChatOpener& openerStorage() {
    static VeltroCommonUtils::BusinessChatOpener opener;
    return opener;
}

} // namespace

std::string VeltroCommonUtils::getUUID() { return ::platform::makeUUID(); }

std::string VeltroCommonUtils::getDizeToken() { return MDNRepository::sharedInstance()->getCurrentMDN().mdnNumber; }

std::string VeltroCommonUtils::getDizeId() { return BuildSettings::current().dizeId(); }

std::string VeltroCommonUtils::getIdentifierForVendor() {
    return ::platform::DeviceInfo::current().identifierForVendor.value_or("");
}

std::string VeltroCommonUtils::getDeviceLocale() { return std::string(currentDeviceLocale()); }

// The view points at a literal in Language's raw-value table, so it stays valid for the whole run.
std::string_view VeltroCommonUtils::currentDeviceLocale() { return Language::currentPreferredLanguage(); }

std::string VeltroCommonUtils::getApplicationVersion() { return infoValue("CFBundleShortVersionString"); }

void VeltroCommonUtils::openToAppleBusinessChat() {
    BusinessChatOpener opener;
    {
        // The opener is copied under the lock and called after its release. An opener that calls
        // setBusinessChatOpener therefore does not deadlock on the non-recursive mutex, and a slow
        // one holds up no other thread.
        std::lock_guard lock(openerMutex());
        opener = openerStorage();
    }
    // Calling an empty std::function throws std::bad_function_call, so the test must come first.
    // It also means the identifier is looked up only when there is something to open.
    if (opener) {
        opener(EnvironmentsInteractor().getBusinessChatIdentifier());
    }
}

void VeltroCommonUtils::setBusinessChatOpener(BusinessChatOpener opener) {
    std::lock_guard lock(openerMutex());
    // Storing an empty opener turns the action off again.
    openerStorage() = std::move(opener);
}

std::string VeltroCommonUtils::getHardwareInfo() { return ::platform::DeviceInfo::currentFacts().hardwareMachine; }

std::string VeltroCommonUtils::getMcc() { return getCarrierkeys(CarrierConstants::mcc); }

std::string VeltroCommonUtils::getMnc() { return getCarrierkeys(CarrierConstants::mnc); }

std::string VeltroCommonUtils::getOSName() { return ::platform::DeviceInfo::currentFacts().systemName; }

std::string VeltroCommonUtils::getDeviceName() { return ::platform::DeviceInfo::currentFacts().deviceName; }

std::string VeltroCommonUtils::getApplicationName() { return infoValue("CFBundleDisplayName"); }

bool VeltroCommonUtils::isSupportedCarrier() {
    return lowercased(getCarrierName()) == lowercased(std::string(defaultCarrier));
}

std::string VeltroCommonUtils::getCarrierName() { return getCarrierkeys(CarrierConstants::carrier); }

std::optional<std::string> VeltroCommonUtils::getAdvertisingID() {
    // info is a copy, so the flag tested and the identifier returned belong to the same set of
    // facts.
    auto info = ::platform::DeviceInfo::currentFacts();
    if (!info.advertisingTrackingEnabled) {
        return std::nullopt;
    }
    return info.advertisingIdentifier;
}

std::string VeltroCommonUtils::getAemDeviceModel() {
    // The machine field may carry trailing zero bytes; they are skipped.
    std::string machine;
    for (char c : ::platform::DeviceInfo::currentFacts().hardwareMachine) {
        // Drops a zero byte wherever it stands, not only at the end: the bytes 'A', 0, 'B', 0 give
        // "AB".
        if (c != '\0') {
            machine += c;
        }
    }
    return machine;
}

std::string VeltroCommonUtils::getCarrierkeys(CarrierConstants key) {
    switch (key) {
    case CarrierConstants::mcc:
        return BuildSettings::current().mccCode();
    case CarrierConstants::mnc:
        return BuildSettings::current().mncCode();
    case CarrierConstants::carrier:
        return std::string(defaultCarrier);
    }
    // A key that no case above handles is answered with the built-in carrier name.
    return std::string(defaultCarrier);
}

std::string VeltroCommonUtils::getOSVersion() { return ::platform::DeviceInfo::currentFacts().systemVersion; }

std::string VeltroCommonUtils::getDeviceModel() { return ::platform::DeviceInfo::currentFacts().model; }

std::string VeltroCommonUtils::getPlatform() { return std::string(platform); }

std::string VeltroCommonUtils::getDeviceMake() { return std::string(make); }

std::optional<std::string> VeltroCommonUtils::convertDataToString(const std::string& data) {
    if (!::platform::Unicode::isValidUTF8(data)) {
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> VeltroCommonUtils::getCellularType() {
    const auto& technology = ::platform::DeviceInfo::currentFacts().radioAccessTechnology;
    // The optional is tested before it is read. With no technology reported the answer is "3G", so
    // the result holds a value in every case.
    return technology && *technology == "CTRadioAccessTechnologyLTE" ? "4G" : "3G";
}

std::string VeltroCommonUtils::getAuthType() { return std::string(currentAuthType()); }

std::string_view VeltroCommonUtils::currentAuthType() {
    return SessionRepository::sharedIsLoggedIn() ? AUTH_LOGIN : AUTH_MAG;
}

bool VeltroCommonUtils::isProd() {
    auto current = EnvironmentRepository::sharedInstance()->getCurrentActiveEnvironment();
    // Without a current environment the answer is false, and the key is not read.
    return current && current->key == EnvironmentKey::prod;
}

std::string VeltroCommonUtils::getCurrentTimeDize() {
    // The zone's short English name without its daylight part ("CDT" or
    // "CST" gives "CST", "PDT" or "PST" "PST", "MDT" or "MST" "MST", "EDT" or
    // "EST" "EST"), told by the metazone the name comes from (the names
    // themselves stay unloaded); any other zone, or one without a short
    // English name, is CST.
    auto clock = ::platform::Clock::current();
    // The moment is passed along with the zone because a zone can change its metazone over the
    // years; both come from the same clock.
    const std::string metazone = ::platform::TimeZone::metazone(clock->timeZoneId(), clock->now());
    if (metazone == "America_Pacific") {
        return "PST";
    }
    if (metazone == "America_Mountain") {
        return "MST";
    }
    if (metazone == "America_Eastern") {
        return "EST";
    }
    return "CST";
}

// With {"a": "x y", "n": 5}, "/p?old=1#f" becomes "/p?a=x%20y&n=#f": the old query goes, the
// fragment stays, and the number gives an empty value. Parameters that are not an object count as
// none, which turns "/p?old=1" into "/p?".
std::optional<std::string> VeltroCommonUtils::append(const nlohmann::json& queryParam, const std::string& toURL) {
    auto components = URLComponents::parse(toURL);
    if (!components) {
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> items;
    if (queryParam.is_object()) {
        for (const auto& [name, value] : queryParam.items()) {
            items.emplace_back(name, value.is_string() ? value.get<std::string>() : std::string());
        }
    }
    components->setQueryItems(items);
    return components->string();
}

// The texts the pattern "^[0-9]{5}(-[0-9]{4})?$" matches, checked
// by hand: five ASCII digits, optionally a hyphen and four more.
bool VeltroCommonUtils::validZipCode(const std::string& postalCode) {
    // Reads by index without checking bounds, so the size must be tested before each call. For
    // "12345-6789" the calls cover indexes 0 to 4 and 6 to 9, and the hyphen at 5 is compared
    // between them.
    auto digits = [&postalCode](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            if (postalCode[i] < '0' || postalCode[i] > '9') {
                return false;
            }
        }
        return true;
    };
    if (postalCode.size() == 5) {
        return digits(0, 5);
    }
    return postalCode.size() == 10 && digits(0, 5) && postalCode[5] == '-' && digits(6, 4);
}

std::string VeltroCommonUtils::getAnalyticsId() {
    // substr accepts a text shorter than ten characters, even an empty one: without a vendor
    // identifier the result is just "IOS_VLT_".
    return getPlatform() + "_VLT_" + getIdentifierForVendor().substr(0, 10);
}

// Looks for the word anywhere in the model text, so a longer model name that contains it counts
// too.
bool VeltroCommonUtils::isIpad() { return getDeviceModel().find("iPad") != std::string::npos; }

// A documents folder that cannot be made is a value its caller handles, not
// the end of the program.
std::optional<std::filesystem::path> defaultDirectoryURL() {
    auto folder = ::platform::AppContainer::documentsDirectory();
    if (!::platform::AppContainer::ensureDirectory(folder)) {
        showDebugMessage("*** Error finding default directory: cannot create " + folder.string());
        return std::nullopt;
    }
    return folder;
}

} // namespace veltro
