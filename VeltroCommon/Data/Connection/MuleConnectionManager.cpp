/*
 * Fills the header map of a gateway request before the transport starts, beginning with a token
 * lookup that may answer at once or later. When the lookup succeeds, the header set is written in
 * a fixed order: plain fields first, then the body digest, then the optional signature over the
 * map built so far, and last the sensor field and the cookie. When it fails, the error is only
 * logged and the request goes on without these fields. Both outcomes end in the caller's done
 * closure, which lets the request proceed.
 */
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/BotSensor.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"
#include "VeltroCommon/Data/HMAC/HMACer.hpp"
#include "VeltroCommon/Data/HMAC/MD5Digester.hpp"
#include "VeltroCommon/Data/HMAC/MuleHMACAuthentication.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/AppLogger.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

MuleConnectionManager::MuleConnectionManager() { maximumAnswerBytes = kMostServiceAnswerBytes; }

namespace {

constexpr const char* kApplicationId = "DEVU";

// The error as one line: category, code, text and status. An ErrorEntity has
// no description of its own, and a generic error description would name none
// of the four.
std::string describe(const std::shared_ptr<ErrorEntity>& error) {
    // A lookup that fails without an error object still gives a log line.
    if (!error) {
        return "The access token could not be read";
    }
    std::string text = "The access token could not be read (error " +
                       std::to_string(rawValue(error->errorConstant));
    // Code and text are optional and drop out with their commas. With raw value 7, no code, text
    // "Timeout" and status 504 the line ends in "(error 7, Timeout, status 504)".
    if (error->code) {
        text += ", code " + *error->code;
    }
    if (error->message) {
        text += ", " + *error->message;
    }
    text += ", status " + std::to_string(error->statusCode) + ")";
    return text;
}

} // namespace

const std::string& MuleConnectionManager::TEALEAF_APPKEY() {
    static const std::string key = VeltroCommon::shared()->isQAMode()
                                       ? BuildSettings::current().sessionReplayAppKeyQA()
                                       : BuildSettings::current().sessionReplayAppKeyProduction();
    return key;
}

void MuleConnectionManager::addCustomHeaders(std::shared_ptr<ConnectionRequest> request, HeadersDone done) {
    // Read before the lookup and captured by value, because the closures may run after this method
    // has returned. The captured shared pointer likewise keeps the request alive until its headers
    // are written.
    const std::string vendorId = VeltroCommonUtils::getIdentifierForVendor();
    SessionRepository::sharedInstance()->getAuthToken(
        [request, vendorId, done](std::optional<std::string> token) {
            writeGatewayHeaders(*request, vendorId, token);
            done();
        },
        [done](std::shared_ptr<ErrorEntity> error) {
            showDebugMessage(describe(error));
            done();
        });
}

void MuleConnectionManager::writeGatewayHeaders(ConnectionRequest& request, const std::string& vendorId,
                                                const std::optional<std::string>& token) {
    // Writing by text key needs a JSON object, and nlohmann throws on an array or a text, so any
    // other value is replaced by an empty object. In an existing object the caller's entries stay,
    // except those whose key is spelled exactly like one written below.
    if (!request.requestCustomHeaders.is_object()) {
        request.requestCustomHeaders = nlohmann::json::object();
    }
    nlohmann::json& headers = request.requestCustomHeaders;

    // With no token or an empty one this key is not touched, so the field is never written with an
    // empty value here.
    if (token && !token->empty()) {
        headers["access_token"] = *token;
    }
    headers["ApplicationId"] = kApplicationId;
    headers["ApplicationUserId"] = kApplicationId;
    headers["MessageId"] = vendorId;
    headers["EnterpriseMessageId"] = kApplicationId + vendorId;
    headers["MessageDateTimeStamp"] = iso8601(platform::Clock::current()->now());
    headers["conversationid"] = vendorId;
    headers["ConsumerId"] = "Mobile";
    headers["locale"] = VeltroCommonUtils::getDeviceLocale();
    headers["appversion"] = VeltroCommonUtils::getApplicationVersion();
    headers["osversion"] = VeltroCommonUtils::getOSVersion();
    headers["devicemodel"] = VeltroCommonUtils::getDeviceModel();
    headers["platform"] = VeltroCommonUtils::getPlatform();
    headers["Content-Type"] = std::string(contentTypeText(request.requestContentType));
    // Has to come before the signing step, which reads the header map. When no digest can be made,
    // the field is not written.
    if (const std::optional<std::string> digest = bodyDigest(request)) {
        headers["Content-MD5"] = *digest;
    }

    // The authorization, sensor and cookie fields are written after the canonical text is taken,
    // so the values set here are not part of it. Moving a header across this step can change what
    // is signed.
    if (request.enableAuthSecurity) {
        // Signs the header map as it stands now (the entries above).
        const std::string canonical = MuleHMACAuthentication().getVLWS1Signature(request);
        const std::string signature = HMACer().hmacit(canonical).value_or(std::string());
        headers["authorization"] = makeVLWSAuthorizationValue(signature);
    }

    if (request.enableBOTSensor) {
        // Header values are texts: without sensor data the field is left out.
        if (const std::optional<std::string> sensorData = platform::BotSensor::currentSensorData()) {
            headers["X-acf-sensor-data"] = *sensorData;
        }
    }

    headers["Cookie"] = cookieText();
}

std::optional<std::string> MuleConnectionManager::bodyDigest(const ConnectionRequest& request) {
    // The same cleaning and writer as the transport's JSON body, so the digest
    // covers exactly the bytes a JSON request sends. Taken before the cleaning,
    // it would not match the body of any request whose
    // parameters hold a no-break space, and the gateway would refuse it.
    const auto cleaned = removeBackSpaceString(request.postDictionary);
    // When the cleaning returns nothing, the parameters are digested as they are.
    const std::optional<std::string> json = prettyJSON(cleaned ? *cleaned : request.postDictionary);
    if (!json) {
        return std::nullopt;
    }
    const std::optional<std::string> text = VeltroCommonUtils::convertDataToString(*json);
    if (!text) {
        return std::nullopt;
    }
    return MD5Digester::digest(*text);
}

// With key "K1", session "S9", account type "A" and subtype "B" the result is
// "TLAppKey=K1;TLTSID=S9;app-tldr-atst=AB". Without current account data it ends after the session
// id.
std::string MuleConnectionManager::cookieText() {
    std::string cookie = "TLAppKey=" + TEALEAF_APPKEY() + ";";
    cookie += "TLTSID=" + AppLogger::sharedInstance()->getSessionId();
    if (const std::optional<AccountData> account = SessionRepository::sharedInstance()->currentAccountData()) {
        cookie += ";app-tldr-atst=" + account->accountType() + account->accountSubType();
    }
    return cookie;
}

} // namespace veltro
