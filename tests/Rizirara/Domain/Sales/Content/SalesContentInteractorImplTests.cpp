/*
 * Runs the interactor's section getters against a scripted fake and checks which calls reach it.
 * One page document holds the texts for four getters, and a page already downloaded or stored in
 * GatewayCache serves later calls without another request. A getter that finds its section missing
 * from a good page gives an internal error, while a page that can't be decoded gives the parser
 * error. The request and status block counts tell a cached answer from a downloaded one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "tests/Rizirara/Data/Sales/SalesContentTest.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"

namespace rizirara::testing {
namespace sales_content_interactor_impl_tests {

using nlohmann::json;
using veltro::ErrorConstants;

// The four texts of the upgrade page, each taken from the one page document.
class UpgradeSectionsTest : public SalesContentTest {
protected:
    const std::string pagePath = "/" + std::string(ContentFixtures::kUpgradePage);

    // Each call builds a new interactor, so whatever one getter call leaves for the next has to
    // live outside it. The member pointer lets one helper serve getters with different entity
    // types.
    template <typename T>
    Outcome<std::shared_ptr<T>> section(void (SalesContentInteractorImpl::*operation)(
        SalesContentRepository::Block<std::shared_ptr<T>>, FailureBlock, ShowStatusBlock)) {
        return run<std::shared_ptr<T>>([operation](auto ok, auto fail, auto status) {
            SalesContentInteractorImpl interactor;
            (interactor.*operation)(ok, fail, status);
        });
    }
};

TEST_F(UpgradeSectionsTest, OneDownloadServesEverySection) {
    fake->script(content(pagePath), Answer::respond(200, ContentFixtures::text(ContentFixtures::kUpgradePage)));
    auto summary = section(&SalesContentInteractorImpl::getUpgradeSummaryContent);
    ASSERT_TRUE(summary.value);
    EXPECT_EQ(summary.value->components.componentProperties.submitButtonText, "Place order");
    EXPECT_EQ(statusBlockCalls, 1);

    auto current = section(&SalesContentInteractorImpl::getCurrentDeviceContent);
    auto device = section(&SalesContentInteractorImpl::getNewDeviceContent);
    auto cart = section(&SalesContentInteractorImpl::getCartContent);
    ASSERT_TRUE(current.value && device.value && cart.value);
    // The blocks ran before the getters returned, as the page was already held. With both counts
    // still at one, no second download or status block took place.
    EXPECT_TRUE(current.beforeReturn && device.beforeReturn && cart.beforeReturn);
    EXPECT_EQ(cart.value->components.componentProperties.checkoutButtonText, "Checkout");
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 1u);
}

TEST_F(UpgradeSectionsTest, AMissingSectionFailsAtOnceFromTheCache) {
    json page = ContentFixtures::json(ContentFixtures::kUpgradePage);
    json children = json::array();
    for (const auto& child : page["children"]) {
        if (child["id"] != "cart") children.push_back(child);
    }
    page["children"] = children;
    veltro::ConnectionResponse stored(nullptr, 200, page.dump(), json::object());
    // Stored before a getter runs and with no answer scripted, so a getter that succeeds must have
    // read this page.
    GatewayCache::saveSalesContent(veltro::CacheNames::salesContent, "", stored, "en_us");

    auto cart = section(&SalesContentInteractorImpl::getCartContent);
    ASSERT_EQ(cart.failures, 1);
    EXPECT_TRUE(cart.beforeReturn);
    EXPECT_EQ(cart.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(cart.error->statusCode, 999);
    EXPECT_FALSE(cart.error->code || cart.error->message);
    // The page decodes without its cart, so the gap fails the cart getter and leaves this one
    // working.
    EXPECT_EQ(section(&SalesContentInteractorImpl::getNewDeviceContent).successes, 1);
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(UpgradeSectionsTest, AnUndecodablePageFailsEverySectionWithTheParserError) {
    captureDebugLog();
    json page = ContentFixtures::json(ContentFixtures::kUpgradePage);
    page["children"][1]["components"][0]["ComponentProperties"].erase("plansHdr");
    fake->script(content(pagePath), Answer::respond(200, page.dump()));
    auto device = section(&SalesContentInteractorImpl::getNewDeviceContent);
    ASSERT_EQ(device.failures, 1);
    EXPECT_EQ(device.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    EXPECT_NE(joinedLog().find("getSalesContent(success:failure:showStatusBlock:)"), std::string::npos);

    // A second answer is needed because the undecodable page isn't kept. If it were, the cart call
    // would meet the parser error again and the message "gone" would not appear.
    fake->script(content(pagePath), Answer::respond(404, R"({"errors":[{"code":"404","message":"gone"}]})"));
    auto cart = section(&SalesContentInteractorImpl::getCartContent);
    ASSERT_EQ(cart.failures, 1);
    EXPECT_EQ(cart.error->message, "gone");
}

} // namespace sales_content_interactor_impl_tests
} // namespace rizirara::testing
