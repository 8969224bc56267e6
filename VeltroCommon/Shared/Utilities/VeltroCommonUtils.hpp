#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Shared/Constants/CarrierConstants.hpp"

namespace veltro {

// Device, application and carrier facts. Every answer is computed when asked.
// The members are static, so a subclass cannot change one answer for the
// others that use it: the facts come from platform::DeviceInfo, which a test
// replaces (setCurrent) instead.
class VeltroCommonUtils {
public:
    static constexpr std::string_view defaultCarrier = "Veltro";
    static constexpr std::string_view make = "Apple";
    static constexpr std::string_view platform = "IOS";
    // dizeId, mccCode and mncCode are build settings rather than constants
    // here: they differ by build kind, and BuildSettings reads them with the
    // kind's other identifiers from its settings file ("Settings_qa.plist" or
    // "Settings_prod.plist"), so they are kept in one place with those.

    // A new random UUID, 36 upper-case characters.
    static std::string getUUID();
    // The number of the current MDN.
    static std::string getDizeToken();
    static std::string getDizeId();
    // The device's identifier for the vendor; empty while there is none.
    static std::string getIdentifierForVendor();
    // "en_us" or "es_us".
    static std::string getDeviceLocale();
    // getDeviceLocale() without making a text.
    static std::string_view currentDeviceLocale();
    static std::string getApplicationVersion();
    // Opens the business-chat conversation of the current environment's group.
    static void openToAppleBusinessChat();
    static std::string getHardwareInfo();
    static std::string getMcc();
    static std::string getMnc();
    static std::string getOSName();
    static std::string getDeviceName();
    static std::string getApplicationName();
    // Nothing in the program asks this yet: the carrier is the built-in one,
    // so the answer is always true. Kept with the other carrier facts.
    static bool isSupportedCarrier();
    static std::string getCarrierName();
    // Only while advertising tracking is allowed.
    static std::optional<std::string> getAdvertisingID();
    static std::string getAemDeviceModel();
    static std::string getCarrierkeys(CarrierConstants key);
    static std::string getOSVersion();
    static std::string getDeviceModel();
    static std::string getPlatform();
    static std::string getDeviceMake();
    // The bytes as text when they are valid UTF-8.
    static std::optional<std::string> convertDataToString(const std::string& data);
    // "4G" on LTE, else "3G".
    static std::optional<std::string> getCellularType();
    // "LOGIN" while signed in, else "MAG".
    static std::string getAuthType();
    // getAuthType() without making a text or taking the session repository.
    static std::string_view currentAuthType();
    // True exactly when the current environment's key is PROD (QAPROD and
    // staging are not). Nothing in the program asks this yet: what differs by
    // environment is read from the environment itself.
    static bool isProd();
    // "CST", "PST", "MST" or "EST" from the device's time zone now.
    static std::string getCurrentTimeDize();
    // The URL with its query replaced by the given parameters (text values;
    // other values give an empty value); nothing when the URL does not parse.
    static std::optional<std::string> append(const nlohmann::json& queryParam, const std::string& toURL);
    // Five digits, optionally a hyphen and four more digits.
    static bool validZipCode(const std::string& postalCode);
    // The platform, "_VLT_" and the first ten characters of the vendor identifier.
    static std::string getAnalyticsId();
    static bool isIpad();

    // The platform's business-chat action (none by default). It receives the
    // business identifier and opens the conversation (with an empty set of
    // intent parameters, from system version 11.3 on); a desktop has no
    // business chat and no such version, so whatever stands for it is set
    // here, and without one the call does nothing, as on an older system.
    using BusinessChatOpener = std::function<void(const std::string& businessIdentifier)>;
    static void setBusinessChatOpener(BusinessChatOpener opener);
};

// The application's documents folder, created when missing; nothing (with a
// debug message) when the folder cannot be found or made, rather than
// stopping the program there; on a desktop the folder can fail for a full disk
// or a read-only home, and ending a person's session over a folder that only
// some files need would lose what they were doing, so callers handle absence.
std::optional<std::filesystem::path> defaultDirectoryURL();

} // namespace veltro
