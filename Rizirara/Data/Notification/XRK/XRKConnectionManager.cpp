/*
 * Prepares the headers of a push-registration request. It writes the values describing the device,
 * app, network and body into the request, signs the request as it then stands, and adds the
 * authorization header last. A copy of the headers without the authorization and with the push
 * token masked goes to the debug log. The completion closure runs before addCustomHeaders returns.
 */
#include "Rizirara/Data/Notification/XRK/XRKConnectionManager.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/Locale.hpp"
#include "Rizirara/Data/Notification/XRK/Crypto/XRKHMACAuthentication.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "VeltroCommon/Data/Connectivity/DataConnectionResolver.hpp"
#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"
#include "VeltroCommon/Data/HMAC/MD5Digester.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

namespace {

using veltro::VeltroCommonUtils;

// An absent value removes the header, so a request prepared a second time does not keep a value
// that no longer applies.
void setHeader(nlohmann::json& headers, std::string_view name, const std::optional<std::string>& value) {
    if (value) {
        headers[std::string(name)] = *value;
    } else {
        headers.erase(std::string(name));
    }
}

} // namespace

XRKConnectionManager::XRKConnectionManager() : defaults(platform::UserDefaults::standard()) {}

void XRKConnectionManager::addCustomHeaders(std::shared_ptr<veltro::ConnectionRequest> request, HeadersDone done) {
    // The headers must be a JSON object before setHeader touches them: erasing by key throws on
    // any other kind, including null.
    if (!request->requestCustomHeaders.is_object()) {
        request->requestCustomHeaders = nlohmann::json::object();
    }
    // A reference, not a copy: the signing below is given the request and has to see what is
    // written here.
    nlohmann::json& headers = request->requestCustomHeaders;
    setHeader(headers, veltro::HEADER_LOCALE, platform::Locale::currentIdentifier());
    setHeader(headers, veltro::HEADER_TIMESTAMP, veltro::rfc2616(platform::Clock::current()->now()));
    // Content-MD5 is computed from the body as it is now, so postData must be final before this
    // method is called. A request without a body gets no digest here.
    if (request->postData) {
        setHeader(headers, "Content-MD5", veltro::MD5Digester::digest(*request->postData));
    }
    setHeader(headers, "Content-Type", std::string(veltro::contentTypeText(veltro::ContentType::json)));
    setHeader(headers, veltro::DEVICE_INFO_HEADER, createDeviceInfoHeader());
    // Only the first preferred language is sent; with an empty list the header is removed.
    const auto languages = platform::DeviceInfo::currentPreferredLanguages();
    setHeader(headers, veltro::DEVICE_LOCALE,
              languages.empty() ? std::nullopt : std::optional<std::string>(languages.front()));
    setHeader(headers, veltro::APP_DETAIL, getAppDetailHeader());
    setHeader(headers, veltro::NETWORK_DETAIL, getNetworkDetail());
    setHeader(headers, veltro::HEADER_UNIQUE_ID, getUniqueId());
    // Until a push token has been stored this is empty, and the request goes out without the
    // header.
    setHeader(headers, veltro::HEADER_APNS_TOKEN, getAPNSToken());
    // Unlike the values above, a missing identifier leaves alone any header already present in the
    // request.
    if (auto identifier = defaults->stringForKey(std::string(veltro::DEVICE_IDENTIFIER))) {
        setHeader(headers, veltro::HEADER_DEVICE_IDENTIFIER, *identifier);
    }

    // Signing has to follow every header above, since the signer builds its text from the
    // request's current state. A header it covers that was changed after this point would no
    // longer match the signature.
    const std::string canonical = XRKHMACAuthentication().getVLWS1Signature(*request);
    const std::string signature = XRKHMACAuthentication().base64EncodedHMAC(canonical);
    // The value is the service name directly followed by its version, one space, the API key, the
    // separator and the signature.
    std::string authorization(veltro::VELTRO_PRODUCT_WEB_SERVICE);
    authorization += veltro::VELTRO_PRODUCT_WEB_SERVICE_VERSION;
    authorization += " " + veltro::VALUE_API_KEY();
    authorization += veltro::HEADER_SEPARATOR;
    authorization += signature;
    headers[std::string(veltro::HTTP_HEADER_AUTHORIZATION)] = authorization;

    // Works on a copy, so that removing and masking values for the log does not alter what is
    // sent.
    nlohmann::json printed = headers;
    printed.erase(std::string(veltro::HTTP_HEADER_AUTHORIZATION));
    // The push token is masked too: whoever holds it can send this device
    // notifications, and the log of a QA build leaves the device with it.
    if (printed.contains(std::string(veltro::HEADER_APNS_TOKEN))) {
        printed[std::string(veltro::HEADER_APNS_TOKEN)] = std::string(veltro::SensitiveFields::mask);
    }
    veltro::showDebugMessage("connectionManager headers w/device = " + printed.dump());
    done();
}

std::string XRKConnectionManager::getUniqueId() const { return VeltroCommonUtils::getUUID(); }

std::optional<std::string> XRKConnectionManager::getAPNSToken() const {
    return defaults->stringForKey(std::string(veltro::APNS_TOKEN_KEY));
}

std::string XRKConnectionManager::getNetworkDetail() const {
    switch (veltro::DataConnectionResolver::sharedInstance().dataConnectionType()) {
    case veltro::DataConnectionType::wifi:
        return "Wifi";
    case veltro::DataConnectionType::carrier:
        // A carrier connection whose cellular type cannot be told gives "UNK", the same text as no
        // connection at all.
        return VeltroCommonUtils::getCellularType().value_or("UNK");
    // These cases leave the switch for the shared return below, which also covers a value outside
    // the enumeration.
    case veltro::DataConnectionType::notConnected:
    case veltro::DataConnectionType::unknown:
        break;
    }
    return "UNK";
}

// Joins application name and version, in that order, with the separator the device header also
// uses.
std::string XRKConnectionManager::getAppDetailHeader() const {
    return VeltroCommonUtils::getApplicationName() + std::string(veltro::DEVICE_INFO_HEADER_SEPERATOR) +
           VeltroCommonUtils::getApplicationVersion();
}

std::optional<std::string> XRKConnectionManager::convertDataToString(const std::string& data) const {
    return VeltroCommonUtils::convertDataToString(data);
}

// The four parts have a fixed order: platform, make, model, system version. They carry no labels,
// so a reader of the header can tell them apart only by position.
std::string XRKConnectionManager::createDeviceInfoHeader() const {
    const std::string separator(veltro::DEVICE_INFO_HEADER_SEPERATOR);
    return VeltroCommonUtils::getPlatform() + separator + VeltroCommonUtils::getDeviceMake() + separator +
           VeltroCommonUtils::getDeviceModel() + separator + VeltroCommonUtils::getOSVersion();
}

} // namespace rizirara
