#pragma once

#include <string>
#include <string_view>

namespace veltro {

// Header names, separators and scheme words of the signed request scheme and
// of the push-registration headers. Read-only for the whole run.
inline constexpr std::string_view VELTRO_PRODUCT_HEADER_PREFIX = "x-vlt";
inline constexpr std::string_view LINE_FEED = "\n";
inline constexpr std::string_view HEADER_SEPARATOR = ":";
inline constexpr std::string_view EMPTY_STRING = "";
inline constexpr std::string_view QUERY_SEPARATOR = "?";
inline constexpr std::string_view QUERY_KEY_SEPARATOR = "&";
inline constexpr std::string_view QUERY_VALUE_SEPARATOR = "=";
inline constexpr std::string_view HEADER_DEVICE_IDENTIFIER = "x-vlt-did";
inline constexpr std::string_view HEADER_LOCALE = "x-vlt-loc";
inline constexpr std::string_view HEADER_HINT_MASK = "x-vlt-hint-mask";
inline constexpr std::string_view DEVICE_LOCALE = "x-vlt-locale";
inline constexpr std::string_view DEVICE_INFO_HEADER = "x-vlt-device";
inline constexpr std::string_view APP_DETAIL = "x-vlt-app";
inline constexpr std::string_view NETWORK_DETAIL = "x-vlt-network";
inline constexpr std::string_view HEADER_TIMESTAMP = "x-vlt-date";
inline constexpr std::string_view HEADER_JWT = "x-vlt-jwt";
inline constexpr std::string_view IOS_MAG_TOKEN = "x-vlt-ios-token";
inline constexpr std::string_view DEVICE_INFO_HEADER_SEPERATOR = "|";
inline constexpr std::string_view CLIENT_ID = "clientId";
inline constexpr std::string_view APNS_TOKEN_KEY = "apnstoken";
inline constexpr std::string_view HEADER_UNIQUE_ID = "GUID";
inline constexpr std::string_view HEADER_APNS_TOKEN = "APNSToken";
inline constexpr std::string_view VELTRO_PRODUCT_WEB_SERVICE = "VLWS";
inline constexpr std::string_view VELTRO_PRODUCT_WEB_SERVICE_VERSION = "1";
inline constexpr std::string_view HTTP_HEADER_AUTHORIZATION = "Authorization";
inline constexpr std::string_view VALUE_API_KEY_VERSION = "1";
inline constexpr std::string_view API_KEY = "x-aky";
inline constexpr std::string_view MEID_KEY = "meidkey";
inline constexpr std::string_view MDN_KEY = "mdnkey";
inline constexpr std::string_view DEVICE_IDENTIFIER = "deviceidentifier";
inline constexpr std::string_view XRK_HEADER_IOSPROFILE = "iosprofile";
inline constexpr std::string_view XRK_HEADER_IOSAPPVERSION = "iosappversion";

// The client's API key name: a setting of the build kind, not a constant of
// the code, so it is read from the build settings on every call.
std::string VALUE_API_KEY();

// The gateway authorization value: scheme word and version, one blank, the API
// key name and its version, ":" and the signature.
std::string makeVLWSAuthorizationValue(const std::string& signature);

} // namespace veltro
