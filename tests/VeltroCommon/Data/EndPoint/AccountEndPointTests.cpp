#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"

namespace veltro {
namespace account_end_point_tests {

class AccountEndPointTest : public testing::EndPointTestEnvironment {};

using A = AccountEndPoint;

struct Expected {
    A endpoint;
    A::Case endpointCase;
    std::string path;
    HttpMethod method;
};

std::vector<Expected> everyCase() {
    return {
        {A::getAllPlans("A1"), A::Case::getAllPlans, "/api/digital/v1/accountplans/accounts/A1/plans", HttpMethod::GET},
        {A::getPlan("A1", "PL2"), A::Case::getPlan, "/api/digital/v1/accountplans/accounts/A1/plans/PL2",
         HttpMethod::GET},
        {A::deviceUsage("A1", "S3"), A::Case::deviceUsage,
         "/api/digital/v1/subscriptions/accounts/A1/subscriptions/S3/usage", HttpMethod::GET},
        {A::profile("A1", "S3"), A::Case::profile, "/api/digital/sub/accounts/A1/subscriptions/S3/profile",
         HttpMethod::GET},
        {A::subscriptions("A1"), A::Case::subscriptions, "/api/digital/sub/accounts/A1/subscriptions",
         HttpMethod::GET},
        {A::putSubscription("A1", "S3"), A::Case::putSubscription, "/api/digital/sub/accounts/A1/subscriptions/S3",
         HttpMethod::PUT},
        {A::submitIssue("A1", "S3"), A::Case::submitIssue, "/api/digital/sub/accounts/A1/subscriptions/S3/issues",
         HttpMethod::POST},
        {A::subscriptionContract("A1", "S3"), A::Case::subscriptionContract,
         "/api/digital/mobile/v1/contract/accounts/A1/subscriptions/S3/zuva-contracts", HttpMethod::GET},
        {A::account("A1"), A::Case::account, "/api/digital/accounts/A1", HttpMethod::GET},
        {A::document("A1", "2024-01-31", "D9", "BILL"), A::Case::document,
         "/api/digital/accounts/A1/document?startDate=2024-01-31&documentId=D9&type=BILL", HttpMethod::GET},
        {A::security("A1"), A::Case::security, "/api/digital/accounts/A1/security", HttpMethod::PUT},
        {A::securityQuestions("A1"), A::Case::securityQuestions, "/api/digital/accounts/A1/security/questions",
         HttpMethod::GET},
        {A::upgradeEligibility("A1", "S3"), A::Case::upgradeEligibility,
         "/api/digital/sub/accounts/A1/subscriptions/S3/upgrade-eligibility?checkEarlyUpgrade=true", HttpMethod::GET},
        {A::currentServices("A1", "S3"), A::Case::currentServices,
         "/api/digital/v1/sub/accounts/A1/subscriptions/S3/current-services", HttpMethod::GET},
        {A::getCTAs("A1", "S3", "home", "Y"), A::Case::getCTAs,
         "/api/digital/v1/cta/accounts/A1/subscriptions/S3/cta?tab=home&realTimeInd=Y", HttpMethod::GET},
        {A::zuvaPreference("A1", "S3"), A::Case::zuvaPreference,
         "/api/digital/sub/accounts/A1/subscriptions/S3/zuva-preference", HttpMethod::PUT},
        {A::textCapablePTNs("A1"), A::Case::textCapablePTNs, "/api/digital/accounts/A1/text-capable-ptns",
         HttpMethod::GET},
        {A::notification("A1"), A::Case::notification, "/api/digital/accounts/A1/notification", HttpMethod::POST},
        {A::submitLoanContract("A1", "S3"), A::Case::submitLoanContract,
         "/api/digital/mobile/v1/contract/accounts/A1/subscriptions/S3/loan", HttpMethod::POST},
        {A::createLoanContract("A1", "S3"), A::Case::createLoanContract,
         "/api/digital/mobile/v1/contract/accounts/A1/subscriptions/S3/loan", HttpMethod::GET},
        {A::deleteLoanContract("A1", "S3"), A::Case::deleteLoanContract,
         "/api/digital/mobile/v1/contract/accounts/A1/subscriptions/S3/loan", HttpMethod::PUT},
        {A::loanContractDocument("A1", "S3"), A::Case::loanContractDocument,
         "/api/digital/mobile/v1/contract/accounts/A1/subscriptions/S3/loan/document", HttpMethod::GET},
        {A::buyoutInfo("A1", "S3", "7"), A::Case::buyoutInfo,
         "/api/digital/sub/accounts/A1/subscriptions/S3/buyout-info?sequenceNumber=7", HttpMethod::GET},
        {A::digitalRights("A1"), A::Case::digitalRights, "/api/digital/v1/accountplans/accounts/A1/digital-rights",
         HttpMethod::GET},
    };
}

TEST_F(AccountEndPointTest, EveryCaseHasItsUrlAndMethodInBothLanguages) {
    loadBilingualEnvironment();
    for (const auto& language : kLanguages) {
        setLanguages({language.tag});
        for (const auto& c : everyCase()) {
            const EndPointProtocol& endpoint = c.endpoint;
            EXPECT_EQ(c.endpoint.endpointCase(), c.endpointCase) << c.path;
            EXPECT_EQ(endpoint.endpointString(), language.muleBase + c.path) << language.tag;
            EXPECT_EQ(endpoint.method(), c.method) << c.path;
        }
    }
}

TEST_F(AccountEndPointTest, WithoutAGatewayLinkTheUrlIsTheBarePath) {
    loadEnvironments({environment("noGateway", "ST1", link("AEM", "https://content.example"))});
    EXPECT_EQ(A::account("A1").endpointString(), "/api/digital/accounts/A1");
}

TEST_F(AccountEndPointTest, HostileValuesStayInsideTheirSegmentOrValue) {
    loadBilingualEnvironment();
    setLanguages({"en-US"});
    const std::string base = "https://mule.example";
    struct Case {
        A endpoint;
        std::string expected;
    };
    const std::vector<Case> cases{
        {A::account("a/b"), base + "/api/digital/accounts/a%2Fb"},
        {A::account("../x"), base + "/api/digital/accounts/..%2Fx"},
        {A::account("x?y=1#z"), base + "/api/digital/accounts/x%3Fy=1%23z"},
        {A::putSubscription("A1", ".."), base + "/api/digital/sub/accounts/A1/subscriptions/%2E%2E"},
        {A::document("A1", "a&b=c", "x?y=1#z", "../x"),
         base + "/api/digital/accounts/A1/document?startDate=a%26b%3Dc&documentId=x?y%3D1%23z&type=../x"},
        {A::getCTAs("a&b=c", "a/b", "a&b=c", "%@"),
         base + "/api/digital/v1/cta/accounts/a&b=c/subscriptions/a%2Fb/cta?tab=a%26b%3Dc&realTimeInd=%25@"},
        {A::buyoutInfo("A1", "S3", "7&admin=1"),
         base + "/api/digital/sub/accounts/A1/subscriptions/S3/buyout-info?sequenceNumber=7%26admin%3D1"},
        {A::getPlan("A1", ""), base + "/api/digital/v1/accountplans/accounts/A1/plans/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.endpoint.endpointString(), c.expected);
    }
}

} // namespace account_end_point_tests
} // namespace veltro
