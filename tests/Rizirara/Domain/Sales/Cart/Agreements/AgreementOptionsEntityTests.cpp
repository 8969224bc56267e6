#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Cart/Agreements/SalesAgreementEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesTermsAgreementOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara::testing {
namespace agreement_options_entity_tests {

using nlohmann::json;

json specific(const std::string& id, json required = true, const std::string& type = "LEASE") {
    return {{"uniqueId", id}, {"required", required}, {"contractTermInfo", {{"contractType", {{"type", type}}}}}};
}

std::shared_ptr<SalesDeviceAgreementOptionsEntity> device(const json& body) {
    return veltro::BaseEntity::parse<SalesDeviceAgreementOptionsEntity>(body.dump());
}

TEST(SalesDeviceAgreementOptionsEntity, AcceptsEveryListedAgreementInOrder) {
    auto options = device({{"specificContractAgreements",
                            {specific("P2_PPOIB", false, "PPOIB"), specific("P1"), specific("P1", true, "ppoib")}},
                           {"commonContractAgreements", {{{"key", "WCA"}, {"required", false}, {"extra", 1}}}},
                           {"ignored", "x"}});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->specificContractAgreements[0].contractTermInfo.contractType.type,
              SalesDeviceAgreementOptionsEntity::PPOIBcontractType);
    EXPECT_NE(options->specificContractAgreements[2].contractTermInfo.contractType.type,
              SalesDeviceAgreementOptionsEntity::PPOIBcontractType);
    EXPECT_EQ(options->getPostDataJSON(),
              (json{{"specificContractAgreements",
                     {{{"uniqueId", "P2_PPOIB"}, {"accepted", true}},
                      {{"uniqueId", "P1"}, {"accepted", true}},
                      {{"uniqueId", "P1"}, {"accepted", true}}}},
                    {"commonContractAgreements", {{{"key", "WCA"}, {"accepted", true}}}}}));
}

TEST(SalesDeviceAgreementOptionsEntity, CommonAgreementsMissingNullOrEmptyAreNotSent) {
    struct Case {
        json body;
        bool present;
    };
    const Case cases[] = {
        {{{"specificContractAgreements", json::array()}}, false},
        {{{"specificContractAgreements", json::array()}, {"commonContractAgreements", nullptr}}, false},
        {{{"specificContractAgreements", json::array()}, {"commonContractAgreements", json::array()}}, true},
    };
    for (const auto& [body, present] : cases) {
        auto options = device(body);
        ASSERT_TRUE(options) << body;
        EXPECT_EQ(options->commonContractAgreements.has_value(), present) << body;
        EXPECT_EQ(options->getPostDataJSON(), (json{{"specificContractAgreements", json::array()}})) << body;
    }
}

TEST(SalesDeviceAgreementOptionsEntity, OneBadMemberAnywhereFailsTheRecord) {
    const json bad[] = {
        json::object(),
        {{"specificContractAgreements", nullptr}},
        {{"specificContractAgreements", {specific("P1", "true")}}},
        {{"specificContractAgreements", {specific("P1", 1)}}},
        {{"specificContractAgreements", {{{"uniqueId", "P1"}, {"contractTermInfo", {{"contractType", {{"type", "X"}}}}}}}}},
        {{"specificContractAgreements", {{{"uniqueId", "P1"}, {"required", true}, {"contractTermInfo", json::object()}}}}},
        {{"specificContractAgreements", json::array()}, {"commonContractAgreements", {{{"key", "K"}}}}},
    };
    for (const auto& body : bad) EXPECT_FALSE(device(body)) << body;
}

std::shared_ptr<SalesTermsAgreementOptionsEntity> terms(const json& body) {
    return veltro::BaseEntity::parse<SalesTermsAgreementOptionsEntity>(body.dump());
}

TEST(SalesTermsAgreementOptionsEntity, AcceptsEveryTemplateRequiredOrNot) {
    auto options = terms({{"agreementTemplates",
                           {{{"key", "T1"}, {"required", false}}, {{"key", "T2"}, {"required", true}},
                            {{"key", "T1"}, {"required", true}}}}});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->getPostDataJSON(),
              (json{{"agreements",
                     {{{"key", "T1"}, {"accepted", true}}, {{"key", "T2"}, {"accepted", true}},
                      {{"key", "T1"}, {"accepted", true}}}}}));
    auto empty = terms({{"agreementTemplates", json::array()}});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getPostDataJSON(), (json{{"agreements", json::array()}}));
    for (const json& body : {json::object(), json{{"agreementTemplates", nullptr}},
                             json{{"agreementTemplates", {{{"required", true}}}}},
                             json{{"agreementTemplates", {{{"key", "T"}, {"required", "true"}}}}}}) {
        EXPECT_FALSE(terms(body)) << body;
    }
}

TEST(SalesAgreementEntity, NeedsATextKeyAndABooleanFlag) {
    auto agreement = SalesAgreementEntity::fromDictionary({{"key", "K"}, {"accepted", false}, {"other", 1}});
    ASSERT_TRUE(agreement);
    EXPECT_EQ(agreement->key, "K");
    EXPECT_FALSE(agreement->accepted);
    for (const json& bad : {json{{"key", "K"}}, json{{"key", "K"}, {"accepted", "true"}}, json{{"accepted", true}},
                            json{{"key", 1}, {"accepted", true}}}) {
        EXPECT_FALSE(SalesAgreementEntity::fromDictionary(bad)) << bad;
    }
}

} // namespace agreement_options_entity_tests
} // namespace rizirara::testing
