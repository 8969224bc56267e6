#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/CareEndPointFixture.hpp"

namespace veltro {
namespace web_view_end_point_tests {

class WebViewEndPointTest : public testing::CareEndPointTest {
protected:
    void TearDown() override {
        ConfigManager::clearConfigurationDict();
        CareEndPointTest::TearDown();
    }

    static void configure(const std::string& searchTemplate) {
        ConfigManager::setConfigurationDict({
            {"veltro_search_url", searchTemplate},
            {"view_my_bill_url", "/bill"},
            {"account_register_url", "https://accounts.example/register"},
            {"account_forgot_username_url", "https://accounts.example/forgot-username"},
            {"account_forgot_password_url", "https://accounts.example/forgot-password"},
            {"support_account_billing_url", "/support/billing"},
            {"support_connectivity", "/support/connectivity"},
            {"support_device_url", "/support/device"},
            {"support_international_url", "/support/international"},
            {"shop_url", "https://shop.example/"},
            {"privacy_policy_url", "/privacy"},
            {"zuva_lease_faqs_url", "/lease/faq"},
            {"sales_terms_url", "https://terms.example/sales"},
        });
    }

    static std::string web(const std::string& language) { return base(ApiType::Webview, language); }
};

struct Row {
    WebViewEndPoint endpoint;
    bool onBaseLink;
    std::string rest;
};

TEST_F(WebViewEndPointTest, EveryCaseGivesItsUrlAndMethodInBothLanguages) {
    configure("/search?q=%@&scope=support");
    using E = WebViewEndPoint;
    const std::vector<Row> rows = {
        {E::veltroSearch("roaming"), true, "/search?q=roaming&scope=support"},
        {E::veltro(), true, ""},
        {E::viewMyBill(), true, "/bill"},
        {E::accountRegister(), false, "https://accounts.example/register"},
        {E::accountForgotUsername(), false, "https://accounts.example/forgot-username"},
        {E::accountForgotPassword(), false, "https://accounts.example/forgot-password"},
        {E::supportAccountBilling(), true, "/support/billing"},
        {E::supportConnectivity(), true, "/support/connectivity"},
        {E::supportDevice(), true, "/support/device"},
        {E::supportInternational(), true, "/support/international"},
        {E::shop(), false, "https://shop.example/"},
        {E::privacyPolicy(), true, "/privacy"},
        {E::zuvaLeaseFAQs(), true, "/lease/faq"},
        {E::salesTermsUrl(), false, "https://terms.example/sales"},
    };
    for (const char* language : kLanguages) {
        useLanguage(language);
        for (const auto& row : rows) {
            const EndPointProtocol& endpoint = row.endpoint;
            SCOPED_TRACE(std::string(language) + " " + row.rest);
            EXPECT_EQ(endpoint.endpointString(), (row.onBaseLink ? web(language) : "") + row.rest);
            EXPECT_EQ(methodText(endpoint.method()), "GET");
        }
    }
}

// The links follow the configuration loaded at the time of the read.
TEST_F(WebViewEndPointTest, MissingOrNonTextConfigurationGivesBaseLinkOrEmptyText) {
    const auto privacy = WebViewEndPoint::privacyPolicy();
    const auto shop = WebViewEndPoint::shop();
    configure("/search?q=%@");
    ASSERT_EQ(privacy.endpointString(), web("en-US") + "/privacy");

    for (const nlohmann::json& config :
         {nlohmann::json::object(), nlohmann::json{{"privacy_policy_url", 7}, {"shop_url", nullptr}}}) {
        ConfigManager::setConfigurationDict(config);
        EXPECT_EQ(privacy.endpointString(), web("en-US")) << config.dump();
        EXPECT_EQ(shop.endpointString(), "") << config.dump();
        EXPECT_EQ(WebViewEndPoint::veltroSearch("x").endpointString(), web("en-US")) << config.dump();
    }
}

TEST_F(WebViewEndPointTest, EnvironmentWithoutWebLinkGivesConfiguredPathAlone) {
    configure("/search?q=%@");
    useBareEnvironment();
    EXPECT_EQ(WebViewEndPoint::veltro().endpointString(), "");
    EXPECT_EQ(WebViewEndPoint::privacyPolicy().endpointString(), "/privacy");
}

// The search text is percent-encoded (letters and digits kept), so it can never
// add a parameter, a fragment or a path step to the page link.
TEST_F(WebViewEndPointTest, SearchTextIsEncodedIntoItsQueryValue) {
    configure("/search?q=%@&scope=support");
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"roaming", "roaming"},
        {"data plan", "data%20plan"},
        {"  \tdata plan \t", "data%20plan"},
        {"a/b", "a%2Fb"},
        {"../x", "..%2Fx"},
        {"x?y=1#z", "x%3Fy%3D1%23z"},
        {"a&b=c", "a%26b%3Dc"},
        {"https://evil.example/x?q=1", "https%3A%2F%2Fevil.example%2Fx%3Fq%3D1"},
        {"%@ %d", "%25%40%20%25d"},
        {"señal", "señal"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebViewEndPoint::veltroSearch(c.text).endpointString(),
                  web("en-US") + "/search?q=" + c.encoded + "&scope=support")
            << c.text;
    }
}

// The remote template is filled by literal "%@" substitution only.
TEST_F(WebViewEndPointTest, SearchTemplateIsFilledLiterally) {
    const struct {
        std::string format;
        std::string text;
        std::string expected;
    } cases[] = {
        {"/s/%@?n=%d%s%x", "wifi", "/s/wifi?n=%d%s%x"},
        {"/s?a=%@&b=%@", "wifi", "/s?a=wifi&b="},
        {"/s?a=%20", "wifi", "/s?a=%20"},
        {"%@", "wifi", "wifi"},
        // A text that is not valid UTF-8 cannot be encoded: the template is used unfilled.
        {"/s?q=%@", "\xff\xfe", "/s?q=%@"},
    };
    for (const auto& c : cases) {
        configure(c.format);
        EXPECT_EQ(WebViewEndPoint::veltroSearch(c.text).endpointString(), web("en-US") + c.expected) << c.format;
    }
}

} // namespace web_view_end_point_tests
} // namespace veltro
