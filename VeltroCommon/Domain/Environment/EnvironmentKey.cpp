/*
 * Finds the keys and identifiers of an environment in the build settings. An environment key first
 * maps to a group, and the settings are then read for that group; signing, client keys and
 * business chat each have a grouping of their own. The static accessors return references to the
 * settings' strings, while the member getters return copies.
 */
#include "VeltroCommon/Domain/Environment/EnvironmentKey.hpp"

#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

namespace {

// Asks for the current settings at each call, so nothing is cached here.
const SigningGroupSettings& signing(SigningGroup group) { return BuildSettings::current().signingGroup(group); }

} // namespace

const std::string& EnvironmentKey::MULE_QA_HMAC_KEY() { return signing(SigningGroup::QA).muleHMACKey; }
const std::string& EnvironmentKey::MULE_PROD_HMAC_KEY() { return signing(SigningGroup::production).muleHMACKey; }
const std::string& EnvironmentKey::XRK_QA_HMAC_KEY() { return signing(SigningGroup::QA).xrkHMACKey; }
const std::string& EnvironmentKey::XRK_PROD_HMAC_KEY() { return signing(SigningGroup::production).xrkHMACKey; }
const std::string& EnvironmentKey::SurveyBrandID_PROD() { return signing(SigningGroup::production).surveyBrandID; }
const std::string& EnvironmentKey::SurveyDizeID_PROD() { return signing(SigningGroup::production).surveyDizeID; }
const std::string& EnvironmentKey::SurveyInterceptID_PROD() {
    return signing(SigningGroup::production).surveyInterceptID;
}
const std::string& EnvironmentKey::SurveyBrandID_QA() { return signing(SigningGroup::QA).surveyBrandID; }
const std::string& EnvironmentKey::SurveyDizeID_QA() { return signing(SigningGroup::QA).surveyDizeID; }
const std::string& EnvironmentKey::SurveyInterceptID_QA() { return signing(SigningGroup::QA).surveyInterceptID; }

// Any signing group other than production gets the QA key; getXrkHMACKey() and getSurveyID()
// choose the same way.
std::string EnvironmentKey::getMuleHMACKey() const {
    return signingGroup() == SigningGroup::production ? MULE_PROD_HMAC_KEY() : MULE_QA_HMAC_KEY();
}

std::string EnvironmentKey::getXrkHMACKey() const {
    return signingGroup() == SigningGroup::production ? XRK_PROD_HMAC_KEY() : XRK_QA_HMAC_KEY();
}

std::vector<nlohmann::json> EnvironmentKey::getAuthTokenList() const {
    const auto& keys = BuildSettings::current().clientKeys(clientKeyGroup());
    std::vector<nlohmann::json> list;
    for (AuthTokenType type : allCases<AuthTokenType>()) {
        // AuthToken::fromData() reads these two names and turns the raw value back into the kind.
        // They must match there, or the Environment constructor would skip the entries without an
        // error.
        list.push_back({{"authTokenType", std::string(rawValue(type))}, {"clientKey", keys.clientKey(type)}});
    }
    return list;
}

std::string EnvironmentKey::getBusinessChatIdentifier() const {
    return BuildSettings::current().businessChatIdentifier(businessChatGroup());
}

SurveyID EnvironmentKey::getSurveyID() const {
    if (signingGroup() == SigningGroup::production) {
        // The values are passed by position: dize, intercept, brand. All three are strings, so a
        // swapped pair would still compile.
        return {SurveyDizeID_PROD(), SurveyInterceptID_PROD(), SurveyBrandID_PROD()};
    }
    return {SurveyDizeID_QA(), SurveyInterceptID_QA(), SurveyBrandID_QA()};
}

// Reads the settings of the key's own signing group directly, without the choice between
// production and QA made above.
std::string EnvironmentKey::getKeyedHashKey() const { return signing(signingGroup()).keyedHashKey; }

} // namespace veltro
