/*
 * Pins the URLs that AemEndPoint builds from the content link of the loaded environment and a
 * path. Static factories take the caller's values, and the URL is put together when endpointString
 * is called, so an endpoint built earlier follows a later change of language. The reviews page
 * differs in that its path comes from the ConfigManager document, which is shared by the process
 * and therefore cleared after each test. The remaining tests cover caller values inside a path
 * segment, image paths and an environment without a content link.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"

namespace veltro {
namespace aem_end_point_tests {

using C = AemEndPoint::Case;

class AemEndPointTest : public testing::EndPointTestEnvironment {
protected:
    // The base fixture knows nothing of the configuration set here. Without this call a
    // sales_reviews_url from one test would still be there for the next one in the same process,
    // and the reviews test that starts without a document would fail.
    void TearDown() override {
        ConfigManager::clearConfigurationDict();
        EndPointTestEnvironment::TearDown();
    }
};

// The language in a path does not always follow the argument. chatIssueTypes("es_us") and
// getShopContent("es_us") give a path under en_us, whereas zidizadeIssueTypes("es_us") and
// CampaignContent("es_us") keep es_us.
TEST_F(AemEndPointTest, EveryCaseInBothLanguages) {
    loadBilingualEnvironment();
    // salesReviewsURL takes no argument, so its path has to be in the configuration before the
    // endpoint is built and read below.
    ConfigManager::setConfigurationDict({{"sales_reviews_url", "/content/app/veltro/en_us/reviews.html"}});
    struct Case {
        AemEndPoint endpoint;
        C endpointCase;
        // Path without a host; the loop puts the base of the current language in front of it.
        const char* path;
    };
    // The fields of actionStrings are joined by commas, so a comma inside a value has to go:
    // "iPhone10,3" becomes iPhone10_3, and in "1,2.3-4" dots and hyphens turn into underscores as
    // well, giving 1_2_3_4. The language field is exempt and keeps "en.us-x". An empty last
    // argument still takes its place, which leaves two commas in a row before "all". Lists of ids
    // such as "S1,S2" keep their comma.
    const std::vector<Case> cases{
        {AemEndPoint::chatIssueTypes("es_us"), C::chatIssueTypes,
         "/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json"},
        {AemEndPoint::actionStrings("en_us", "7.3.1", "iPhone10,3", "12.1", ""), C::actionStrings,
         "/etc/appcontent.actions.veltro.en_us.7_3_1,iPhone10_3,12_1,,all,ios.json"},
        {AemEndPoint::actionStrings("en.us-x", "7-3", "a b", "1,2.3-4", "camp-1.2"), C::actionStrings,
         "/etc/appcontent.actions.veltro.en.us-x.7_3,a%20b,1_2_3_4,camp_1_2,all,ios.json"},
        {AemEndPoint::callback("es_us"), C::callback, "/etc/appcontent.callback.veltro.any.es_us.json"},
        {AemEndPoint::careContent("en_us"), C::careContent,
         "/content/app/veltro/en_us/care/_jcr_content.getPageData.getChildPages.json"},
        {AemEndPoint::getDeviceDetailContents("E42"), C::getDeviceDetailContents,
         "/etc/devices.getDeviceDetails.ensembleId.E42.json"},
        {AemEndPoint::image("/content/dam/veltro/phone.png"), C::image, "/content/dam/veltro/phone.png"},
        {AemEndPoint::zidizadeIssueTypes("es_us"), C::zidizadeIssueTypes,
         "/content/app/veltro/es_us/support/reportissues/_jcr_content.components.allchildren.json"},
        {AemEndPoint::getServiceContent("S1,S2"), C::getServiceContent, "/etc/services.get.ensembleId.S1,S2.json"},
        {AemEndPoint::getConfig("en_us"), C::getConfig, "/content/app/i18n/veltro/ios/config/en_us.json"},
        {AemEndPoint::getDynamicStrings("es_us"), C::getDynamicStrings, "/content/app/i18n/veltro/ios/es_us.json"},
        {AemEndPoint::getPlansContent("P1,P2"), C::getPlansContent, "/etc/plans.get.ensembleId.P1,P2.json"},
        {AemEndPoint::getDevicesContent("I1,I2"), C::getDevicesContent,
         "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.I1,I2.json"},
        {AemEndPoint::getShopContent("es_us"), C::getShopContent,
         "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json"},
        {AemEndPoint::getEquipmentProtection("E42"), C::getEquipmentProtection,
         "/content/app/veltro/en_us/veltroComplete/_jcr_content.getVeltroComplete.E42.json"},
        {AemEndPoint::CampaignContent("es_us"), C::CampaignContent,
         "/content/app/veltro/es_us/genericCampaign/_jcr_content.getPageData.json"},
        {AemEndPoint::salesContent(), C::salesContent,
         "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json"},
        {AemEndPoint::devicePaymentOptions(), C::devicePaymentOptions,
         "/etc/adminpage.getcontent.device-payment-options.json"},
        {AemEndPoint::deviceShippingOptions(), C::deviceShippingOptions,
         "/etc/adminpage.getcontent.device-shipping-options.json"},
        {AemEndPoint::getAALTradeInContent(), C::getAALTradeInContent,
         "/content/dam/veltro/commerce/tradein-dropdown.config.json"},
        {AemEndPoint::salesReviewsURL(), C::salesReviewsURL, "/content/app/veltro/en_us/reviews.html"},
        {AemEndPoint::LumoraContent(), C::LumoraContent,
         "/content/app/veltro/en_us/account/getready/_jcr_content.components.json"},
        {AemEndPoint::ATSTExclusions(), C::ATSTExclusions, "/etc/appcontent.atstpermissions.json"},
    };
    // The Spanish base carries a folder, /es, besides its own host. The path is appended to it
    // unchanged, so an en_us path can follow a Spanish base.
    struct Language {
        const char* tag;
        const char* base;
    };
    for (const auto& language :
         {Language{"en-US", "https://aem.example"}, Language{"es-US", "https://es-aem.example/es"}}) {
        // The endpoints in the table already exist at this point. That their URLs still change
        // shows that the base is chosen at the time of the call and not stored by the factory.
        setLanguages({language.tag});
        for (const auto& c : cases) {
            // URL and method are read through the protocol type, the case through the concrete
            // one.
            const EndPointProtocol& endpoint = c.endpoint;
            EXPECT_EQ(endpoint.endpointString(), std::string(language.base) + c.path) << language.tag;
            EXPECT_EQ(endpoint.method(), HttpMethod::GET) << c.path;
            EXPECT_EQ(c.endpoint.endpointCase(), c.endpointCase) << c.path;
        }
    }
}

// A caller's value fills one path segment and must not end it. The characters that would do so are
// percent-encoded: "/" becomes %2F, "?" becomes %3F and "#" becomes %23, so "x?y=1#z" opens
// neither a query nor a fragment.
TEST_F(AemEndPointTest, HostileValuesStayInsideTheirSegment) {
    loadEnvironments({environment("e", "ST1", link("AEM", "https://content.example"))});
    struct Case {
        const char* value;
        const char* segment;
    };
    const std::string base = "https://content.example";
    // Two dots alone become %2E%2E. In "../x" the dots stay as they are and the slash is encoded,
    // giving ..%2Fx. "&" and "=" have no special meaning in a path and pass unchanged.
    for (const auto& c : {
             Case{"a/b", "a%2Fb"},
             Case{"../x", "..%2Fx"},
             Case{"..", "%2E%2E"},
             Case{"x?y=1#z", "x%3Fy=1%23z"},
             Case{"a&b=c", "a&b=c"},
         }) {
        const std::string seg = c.segment;
        EXPECT_EQ(AemEndPoint::getConfig(c.value).endpointString(),
                  base + "/content/app/i18n/veltro/ios/config/" + seg + ".json")
            << c.value;
        EXPECT_EQ(AemEndPoint::careContent(c.value).endpointString(),
                  base + "/content/app/veltro/" + seg + "/care/_jcr_content.getPageData.getChildPages.json")
            << c.value;
        EXPECT_EQ(AemEndPoint::getPlansContent(c.value).endpointString(),
                  base + "/etc/plans.get.ensembleId." + seg + ".json")
            << c.value;
        // Only the language argument carries the value. The others are plain letters and digits,
        // which pass unchanged, so a difference in the URL can come only from the first field.
        EXPECT_EQ(AemEndPoint::actionStrings(c.value, "1", "m", "2", "c").endpointString(),
                  base + "/etc/appcontent.actions.veltro." + seg + ".1,m,2,c,all,ios.json")
            << c.value;
    }
}

// An image path keeps its folders but cannot carry a query, a fragment, a
// step out of its folder or a host of its own.
TEST_F(AemEndPointTest, ImagePaths) {
    struct Case {
        const char* base;
        const char* path;
        const char* url;
    };
    // One slash joins base and path, whether the base ends in it, the path starts with it or
    // neither has it. This is why "@evil.example/a.png" ends up as a folder and a file behind the
    // host and does not turn the host into a user name. Slashes inside the path stay separators
    // while the segments between them are encoded. An empty path adds nothing, not even the slash.
    for (const auto& c : {
             Case{"https://content.example", "/content/dam/a.png", "https://content.example/content/dam/a.png"},
             Case{"https://content.example", "content/dam/a.png", "https://content.example/content/dam/a.png"},
             Case{"https://content.example/", "content/dam/a.png", "https://content.example/content/dam/a.png"},
             Case{"https://content.example", "@evil.example/a.png", "https://content.example/@evil.example/a.png"},
             Case{"https://content.example", "/../../etc/x?y=1#z",
                  "https://content.example/%2E%2E/%2E%2E/etc/x%3Fy=1%23z"},
             Case{"https://content.example", "/dam/my pic.png", "https://content.example/dam/my%20pic.png"},
             Case{"https://content.example", "", "https://content.example"},
         }) {
        // The base is part of the row, so the environment has to be loaded again before each URL
        // is read.
        loadEnvironments({environment("e", "ST1", link("AEM", c.base))});
        EXPECT_EQ(AemEndPoint::image(c.path).endpointString(), c.url) << c.base << " + " << c.path;
    }
}

TEST_F(AemEndPointTest, ReviewsPageBeforeTheConfigurationIsLoaded) {
    loadEnvironments({environment("e", "ST1", link("AEM", "https://content.example"))});
    // Without a configuration document the path is empty, and an empty path leaves just the base.
    EXPECT_EQ(AemEndPoint::salesReviewsURL().endpointString(), "https://content.example");
    // A number is not a text, so it counts as no path, just like a missing key.
    ConfigManager::setConfigurationDict({{"sales_reviews_url", 5}});
    EXPECT_EQ(AemEndPoint::salesReviewsURL().endpointString(), "https://content.example");
    ConfigManager::setConfigurationDict({{"sales_reviews_url", "/reviews"}});
    EXPECT_EQ(AemEndPoint::salesReviewsURL().endpointString(), "https://content.example/reviews");
    // A path written without its "/" does not run on into the host name.
    ConfigManager::setConfigurationDict({{"sales_reviews_url", ".other.example/reviews"}});
    EXPECT_EQ(AemEndPoint::salesReviewsURL().endpointString(), "https://content.example/.other.example/reviews");
}

TEST_F(AemEndPointTest, WithoutAContentLinkThePathStandsAlone) {
    // The environment has a link, but under another name, so there is no base to put in front. The
    // path is returned alone; nothing is thrown and the result is not empty.
    loadEnvironments({environment("e", "ST1", link("Mule", "https://mule.example"))});
    EXPECT_EQ(AemEndPoint::getConfig("en_us").endpointString(), "/content/app/i18n/veltro/ios/config/en_us.json");
    EXPECT_EQ(AemEndPoint::ATSTExclusions().endpointString(), "/etc/appcontent.atstpermissions.json");
    // The joining slash belongs to the base. Without a base the path stays "content/a.png" and
    // does not become "/content/a.png".
    EXPECT_EQ(AemEndPoint::image("content/a.png").endpointString(), "content/a.png");
}

} // namespace aem_end_point_tests
} // namespace veltro
