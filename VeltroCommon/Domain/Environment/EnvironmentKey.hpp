#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Environment/BusinessChatGroup.hpp"
#include "VeltroCommon/Domain/Environment/ClientKeyGroup.hpp"
#include "VeltroCommon/Domain/Environment/SigningGroup.hpp"
#include "VeltroCommon/Domain/Environment/SurveyID.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The key of an environment. It places the environment in three independent
// groups: the signing group (signing keys, keyed-hash key record, survey
// identifiers), the client-key group and the business-chat group. Every value
// is a setting of the build kind (BuildSettings), never a constant here.
class EnvironmentKey {
public:
    enum Case {
        dev1,
        dev2,
        st1,
        st2,
        rtb1,
        astage,
        qaprod,
        prod,
        stage,
    };

    constexpr EnvironmentKey() = default;
    constexpr EnvironmentKey(Case value) : case_(value) {}
    constexpr operator Case() const { return case_; }

    constexpr SigningGroup signingGroup() const {
        switch (case_) {
        case dev1:
        case dev2:
        case st1:
        case st2:
        case rtb1:
            return SigningGroup::QA;
        case astage:
        case qaprod:
        case prod:
        case stage:
            return SigningGroup::production;
        }
        return SigningGroup::production;
    }

    constexpr ClientKeyGroup clientKeyGroup() const {
        switch (case_) {
        case dev1:
        case dev2:
        case st1:
        case st2:
            return ClientKeyGroup::development;
        case rtb1:
            return ClientKeyGroup::RTB1;
        case astage:
        case qaprod:
        case prod:
        case stage:
            return ClientKeyGroup::production;
        }
        return ClientKeyGroup::production;
    }

    constexpr BusinessChatGroup businessChatGroup() const {
        switch (case_) {
        case dev1:
        case dev2:
            return BusinessChatGroup::A;
        case st1:
        case st2:
        case rtb1:
            return BusinessChatGroup::B;
        case astage:
        case stage:
            return BusinessChatGroup::C;
        case qaprod:
        case prod:
            return BusinessChatGroup::D;
        }
        return BusinessChatGroup::D;
    }

    // Gateway signing key of the signing group.
    std::string getMuleHMACKey() const;
    // Push-registration signing key of the signing group.
    std::string getXrkHMACKey() const;
    // The client keys of the client-key group: Login, Mag, Biometrics, each an
    // object with exactly "authTokenType" and "clientKey".
    std::vector<nlohmann::json> getAuthTokenList() const;
    std::string getBusinessChatIdentifier() const;
    // The survey identifiers of the signing group.
    SurveyID getSurveyID() const;
    // The keyed-hash key record (bytes) of the signing group.
    std::string getKeyedHashKey() const;

    // The build settings' values, read once on first use.
    static const std::string& MULE_QA_HMAC_KEY();
    static const std::string& MULE_PROD_HMAC_KEY();
    static const std::string& XRK_QA_HMAC_KEY();
    static const std::string& XRK_PROD_HMAC_KEY();
    static const std::string& SurveyBrandID_PROD();
    static const std::string& SurveyDizeID_PROD();
    static const std::string& SurveyInterceptID_PROD();
    static const std::string& SurveyBrandID_QA();
    static const std::string& SurveyDizeID_QA();
    static const std::string& SurveyInterceptID_QA();

private:
    Case case_ = dev1;
};

template <>
struct RawValues<EnvironmentKey> {
    static constexpr std::array<std::pair<EnvironmentKey, std::string_view>, 9> table{{
        {EnvironmentKey::dev1, "DEV1"},
        {EnvironmentKey::dev2, "DEV2"},
        {EnvironmentKey::st1, "ST1"},
        {EnvironmentKey::st2, "ST2"},
        {EnvironmentKey::rtb1, "RTB1"},
        {EnvironmentKey::astage, "ASTAGE"},
        {EnvironmentKey::qaprod, "QAPROD"},
        {EnvironmentKey::prod, "PROD"},
        {EnvironmentKey::stage, "STAGE"},
    }};
};

} // namespace veltro
