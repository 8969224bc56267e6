/*
 * Checks the page views, actions, error reports and product strings that a sales presenter builds
 * for analytics. A recording subclass overrides the two tracking methods, so a test calls a funnel
 * method and then reads back the arguments that reached tracking. The funnel methods also read
 * process-wide state, namely the flow in ShoppingEntity and the cart details in
 * ShoppingCartEntity, so a test has to set the state it depends on before calling the presenter.
 * JSON helpers build the carts and parse them into the entity type that the presenter reads.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Sales/SalesPresenter.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace sales_presenter_tests {

using rizirara::CartDetailsEntity;
using rizirara::ShoppingEntity;

// What the funnel hands to the presenter's trackPage and trackAction.
class RecordingPresenter : public TestSalesPresenter {
public:
    // One tracking call of either kind. For a page view, name and page hold the same text; for an
    // action, name is the action and page is where it happened. The error is set by page views
    // alone.
    struct Call {
        std::string kind;
        std::optional<std::string> subsection;
        std::string name;
        std::string page;
        AnalyticsDictionary data;
        std::shared_ptr<ErrorEntity> error;
    };
    void trackPage(const std::optional<std::string>& subsectionName, const std::string& pageName,
                   const AnalyticsDictionary& additionalPageData,
                   const std::shared_ptr<ErrorEntity>& errorEntity) override {
        calls.push_back({"page", subsectionName, pageName, pageName, additionalPageData, errorEntity});
    }
    void trackAction(const std::string& subsectionName, const std::string& actionName, const std::string& pageName,
                     const std::optional<AnalyticsDictionary>& additionalData) override {
        // An action sent without additional data is recorded with an empty dictionary, so a test
        // can't tell the two apart here.
        calls.push_back({"action", subsectionName, actionName, pageName, additionalData.value_or(AnalyticsDictionary{}),
                         nullptr});
    }
    std::vector<Call> calls;
};

// A package of the cart answer: the device, its services and, when given, its plan.
nlohmann::json package(const char* type, const std::string& item, std::vector<std::string> services,
                       std::optional<std::optional<std::string>> plan = std::nullopt) {
    // The plan argument has two levels: the outer optional decides whether the subpackage has a
    // plan at all, the inner one whether that plan names its planSOCSKU. Item "A" gives the
    // package id "PKG-A".
    auto sub = rizirara::testing::CartFixtures::subpackage(item);
    for (const auto& sku : services) sub["services"].push_back(rizirara::testing::CartFixtures::service(sku));
    if (plan) {
        sub["plan"] = {{"name", "Plan"}, {"price", 70}};
        if (*plan) sub["plan"]["planSOCSKU"] = **plan;
    }
    return {{"packageId", "PKG-" + item}, {"packageType", type}, {"subpackages", nlohmann::json::array({sub})}};
}

// Packages are appended in the order given, and the product list test depends on that order. Going
// through dump and parse makes the entity come from JSON text; if parsing fails, the expectation
// prints that text and the null entity is still returned.
std::shared_ptr<CartDetailsEntity> cartOf(const char* type, const std::vector<nlohmann::json>& packages) {
    auto cart = rizirara::testing::CartFixtures::cart({});
    cart["cartType"] = type;
    for (const auto& p : packages) cart["packages"].push_back(p);
    auto entity = veltro::BaseEntity::parse<CartDetailsEntity>(cart.dump());
    EXPECT_TRUE(entity) << cart.dump();
    return entity;
}

// Replaces the cart in the shared entity, where it stays for later cases and tests until something
// else is assigned. Passing null means no cart is loaded.
void holdCart(std::shared_ptr<CartDetailsEntity> cart) { rizirara::ShoppingCartEntity::shared()->cartDetailsEntity = cart; }

// The upper funnel takes the order type from the shopping flow, the lower funnel from the cart's
// type. That is why the "lower, no cart" row expects an empty order type although an upgrade flow
// is running, while both funnels count the cart's packages.
TEST(SalesFunnelAnalytics, PageViewsCarryTheFunnelsKeysAndKeepThemOverTheCallersData) {
    struct Case {
        const char* what;
        bool upper;
        std::optional<ShoppingEntity::Flow> flow;
        const char* cart;  // none: no cart details loaded
        // Just the keys the funnel itself sets; the key that comes through from the caller is
        // added before the comparison.
        std::map<std::string, std::string> expected;
    };
    const std::vector<Case> cases{
        {"upper, no flow, no cart", true, std::nullopt, nullptr,
         {{"app.orderType", ""}, {"app.siteSubSubSection", "Device"}, {"app.devicesInAppCart", "0"}}},
        {"upper, upgrade, two packages", true, ShoppingEntity::Flow::upgrade, "other",
         {{"app.orderType", "Upgrade"}, {"app.siteSubSubSection", "Device"}, {"app.devicesInAppCart", "2"}}},
        {"upper, add a line", true, ShoppingEntity::Flow::grossAdd, nullptr,
         {{"app.orderType", "Gross Add"}, {"app.siteSubSubSection", "Device"}, {"app.devicesInAppCart", "0"}}},
        {"lower, no cart", false, ShoppingEntity::Flow::upgrade, nullptr,
         {{"app.orderType", ""}, {"app.siteSubSubSection", "Checkout"}, {"app.devicesInAppCart", "0"}}},
        {"lower, mixed cart", false, std::nullopt, "other",
         {{"app.orderType", "Mixed Order Type"}, {"app.siteSubSubSection", "Checkout"}, {"app.devicesInAppCart", "2"}}},
        {"lower, cart of type none", false, std::nullopt, "NONE",
         {{"app.orderType", ""}, {"app.siteSubSubSection", "Checkout"}, {"app.devicesInAppCart", "2"}}},
        {"lower, gross-add cart", false, std::nullopt, "GROSS_ADD",
         {{"app.orderType", "Gross Add"}, {"app.siteSubSubSection", "Checkout"}, {"app.devicesInAppCart", "2"}}},
        {"lower, upgrade cart", false, std::nullopt, "UPG",
         {{"app.orderType", "Upgrade"}, {"app.siteSubSubSection", "Checkout"}, {"app.devicesInAppCart", "2"}}},
    };
    for (const auto& c : cases) {
        // Both singletons outlive a loop pass, so each row starts by resetting them. Without the
        // cart reset, the "add a line" row would still see the two packages of the row before it
        // and report "2" instead of "0".
        ShoppingEntity::shared()->clear();
        if (c.flow) ShoppingEntity::startShopping(*c.flow);
        rizirara::ShoppingCartEntity::shared()->cartDetailsEntity = nullptr;
        // Every cart holds the same upgrade and gross-add packages whatever its type, so a
        // "GROSS_ADD" cart reporting "Gross Add" shows that the order type comes from the cart
        // type and not from its packages.
        if (c.cart) holdCart(cartOf(c.cart, {package("UPG", "A", {}), package("GROSS_ADD", "B", {})}));
        auto presenter = std::make_shared<RecordingPresenter>();
        // The first two keys collide with the funnel's own and must lose: "Elsewhere" becomes
        // "Device" or "Checkout", and "9" becomes the real count. The third has no rival and must
        // come through unchanged.
        const AnalyticsDictionary extra{{"app.siteSubSubSection", "Elsewhere"}, {"app.devicesInAppCart", "9"},
                                        {"app.shopFlowType", "Phones"}};
        if (c.upper) {
            presenter->upperFunnelPageDisplayedAnalytics(extra, "Phones - Device Details");
        } else {
            presenter->lowerFunnelPageDisplayedAnalytics(extra, "Review Cart");
        }
        // Stops the test here when the count is wrong, because the next line indexes the first
        // call.
        ASSERT_EQ(presenter->calls.size(), 1u) << c.what;
        const auto& call = presenter->calls[0];
        EXPECT_EQ(call.kind, "page") << c.what;
        EXPECT_EQ(call.subsection, std::optional<std::string>("eStore")) << c.what;
        EXPECT_EQ(call.name, c.upper ? "Phones - Device Details" : "Review Cart") << c.what;
        EXPECT_FALSE(call.error) << c.what;
        auto expected = AnalyticsDictionary(c.expected.begin(), c.expected.end());
        expected["app.shopFlowType"] = "Phones";
        // Compares whole dictionaries, so an unexpected extra key fails as well as a missing or
        // wrong one.
        EXPECT_EQ(call.data, expected) << c.what;
    }
}

// The caller's "app.pageName" of "other" gives way to the page name argument, which fills both
// page name keys, while "app.color" is kept. One package in the cart gives a device count of "1".
TEST(SalesFunnelAnalytics, AnUpperFunnelActionCarriesTheFiveKeysWithTheCallers) {
    ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
    holdCart(cartOf("GROSS_ADD", {package("GROSS_ADD", "A", {})}));
    auto presenter = std::make_shared<RecordingPresenter>();
    presenter->trackUpperFunnelActionAnalytics(AnalyticsDictionary{{"app.pageName", "other"}, {"app.color", "Blue"}},
                                               "Add To Cart", "Phones - Device Details");
    ASSERT_EQ(presenter->calls.size(), 1u);
    const auto& call = presenter->calls[0];
    EXPECT_EQ(call.kind, "action");
    EXPECT_EQ(call.subsection, std::optional<std::string>("eStore"));
    EXPECT_EQ(call.name, "Add To Cart");
    EXPECT_EQ(call.page, "Phones - Device Details");
    EXPECT_EQ(call.data, (AnalyticsDictionary{{"app.pageName", "Phones - Device Details"},
                                              {"app.pageNameForOnClick", "Phones - Device Details"},
                                              {"app.orderType", "Gross Add"},
                                              {"app.siteSubSubSection", "Device"},
                                              {"app.devicesInAppCart", "1"},
                                              {"app.color", "Blue"}}));
}

// The title passed in always lands in "app.pageWithMessage", never in the page name. The page name
// is the generic description when there is an error and empty when there is none.
TEST(SalesFunnelAnalytics, AnErrorReportCarriesItsCodeMessageAndPage) {
    struct Case {
        std::shared_ptr<ErrorEntity> error;
        const char* page;
        const char* code;
        const char* message;
    };
    auto full = std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM, "CART_LOCKED", "The cart is locked.");
    // An error built without code or message must report both as empty strings, yet still use the
    // generic page name, unlike the null error.
    auto bare = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
    for (const Case& c : {Case{nullptr, "", "", ""},
                          Case{full, SalesPresenter::kGenericErrorDescription, "CART_LOCKED", "The cart is locked."},
                          Case{bare, SalesPresenter::kGenericErrorDescription, "", ""}}) {
        auto presenter = std::make_shared<RecordingPresenter>();
        presenter->reportErrorAnalytics("Upgrade - Error", c.error);
        ASSERT_EQ(presenter->calls.size(), 1u);
        const auto& call = presenter->calls[0];
        EXPECT_EQ(call.kind, "page");
        EXPECT_EQ(call.subsection, std::optional<std::string>("eStore"));
        EXPECT_EQ(call.name, c.page);
        // Shared pointers compare by address, so the very same error object has to reach tracking,
        // not a copy of it.
        EXPECT_EQ(call.error, c.error);
        EXPECT_EQ(call.data, (AnalyticsDictionary{{"app.errorHandling", "1"},
                                                  {"app.errorCodes", c.code},
                                                  {"app.message", c.message},
                                                  {"app.pageWithMessage", "Upgrade - Error"}}));
    }
}

// Products come out package by package: the device, its services, then the plan where one is
// listed. They are joined by commas and not merged, so P360 appears once for each of the two
// packages that have it.
TEST(SalesFunnelAnalytics, TheProductListOfACart) {
    auto cart = *cartOf("other", {package("UPG", "UPG-ITEM", {"P360", "HOTSPOT"}, std::optional<std::string>("PLAN-U")),
                                  package("GROSS_ADD", "NEW-ITEM", {"P360"}, std::optional<std::string>("PLAN-G")),
                                  package("GROSS_ADD", "NO-PLAN", {}), package("other", "ODD", {})});
    auto presenter = std::make_shared<RecordingPresenter>();

    // The upgrade package's plan is left out; a new line without a plan still has an empty plan product.
    EXPECT_EQ(presenter->getAnalyticsProductArray(presenter->getProductArray(cart)),
              ";UPG-ITEM;1;;,;P360;1;;,;HOTSPOT;1;;,;NEW-ITEM;1;;,;P360;1;;,;PLAN-G;1;;,;NO-PLAN;1;;,;;1;;,;ODD;1;;");
    // Leaving out the second argument must give the same string as passing false.
    EXPECT_EQ(presenter->getAnalyticsProductArray(presenter->getProductArray(cart, false)),
              presenter->getAnalyticsProductArray(presenter->getProductArray(cart)));
    // With true, each product gains a suffix with its own package's order type, so ";P360;1;;"
    // becomes ";P360;1;;;eVar120=Upgrade" in the first package and ends in "Gross Add" in the
    // second. The package of type "other" keeps the key with an empty value.
    EXPECT_EQ(presenter->getAnalyticsProductArray(presenter->getProductArray(cart, true)),
              ";UPG-ITEM;1;;;eVar120=Upgrade,;P360;1;;;eVar120=Upgrade,;HOTSPOT;1;;;eVar120=Upgrade,"
              ";NEW-ITEM;1;;;eVar120=Gross Add,;P360;1;;;eVar120=Gross Add,;PLAN-G;1;;;eVar120=Gross Add,"
              ";NO-PLAN;1;;;eVar120=Gross Add,;;1;;;eVar120=Gross Add,;ODD;1;;;eVar120=");
}

} // namespace sales_presenter_tests
} // namespace veltro::testing
