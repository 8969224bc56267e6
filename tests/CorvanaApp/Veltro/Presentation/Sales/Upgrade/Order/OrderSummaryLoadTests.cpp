#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryTest.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace veltro::testing {
namespace {

using OrderSummaryLoad = OrderSummaryTest;

TEST_F(OrderSummaryLoad, AnUpgradeWithItsSectionsDoneLoadsEveryRecordItCallsFor) {
    auto presenter = presenterOf(openSummary());
    ASSERT_TRUE(presenter);
    EXPECT_FALSE(shownAlert()) << shownAlert()->message().value_or("");
    EXPECT_FALSE(presenter->errorEntity());
    ASSERT_TRUE(presenter->cartStatusEntity());
    EXPECT_TRUE(presenter->cartStatusEntity()->incomplete.empty());
    EXPECT_TRUE(presenter->isCartComplete());
    ASSERT_TRUE(presenter->delivery());
    EXPECT_EQ(presenter->delivery()->deliveryType, rizirara::DeviceDeliveryType::STH);
    // Shipped: the shipping records, no delivery methods.
    EXPECT_TRUE(presenter->shipping());
    EXPECT_TRUE(presenter->shippingOptions());
    EXPECT_TRUE(presenter->shippingOptionsContent());
    EXPECT_FALSE(presenter->deliveryOptions());
    EXPECT_TRUE(presenter->personalInfoEntity());
    EXPECT_TRUE(presenter->paymentOptions());
    EXPECT_TRUE(presenter->paymentInfo());
    EXPECT_TRUE(presenter->aemEntity());
    EXPECT_TRUE(presenter->termsAgreementOptions());
    EXPECT_TRUE(presenter->deviceAgreementOptions());
    EXPECT_TRUE(presenter->pricingAgreementOptions());
    // An upgrade is offered the automatic upgrade of its package.
    EXPECT_TRUE(presenter->autoUpgradeAgreementsStatus());
    ASSERT_TRUE(presenter->autoUpgradeOptions());
    EXPECT_EQ(presenter->autoUpgradeOptions()->deviceTemplates.size(), 1u);
    EXPECT_TRUE(rizirara::ShoppingCartEntity::shared()->cartDetailsEntity);
    ASSERT_TRUE(pageViewed("Upgrade - Summary"));
    for (const auto& event : analytics->events) {
        if (!event.name.ends_with(": Upgrade - Summary")) continue;
        EXPECT_EQ(event.data.at("app.deliveryMethod"), "Ship to Home");
        EXPECT_EQ(event.data.at("app.scCheckout"), "1");
    }
}

// The summary's page view names how the order is delivered: a pickup in store
// alone counts as one, every other way (and no delivery read) as shipping. A
// summary with no cart reports nothing.
TEST_F(OrderSummaryLoad, TheSummaryPageViewNamesTheDeliveryAndNothingIsReportedWithoutACart) {
    auto presenter = presenterOf(openSummary());
    ASSERT_TRUE(presenter);
    const struct {
        const char* name;
        std::optional<rizirara::DeviceDeliveryType> type;
        const char* method;
    } cases[] = {
        {"pickup in store", rizirara::DeviceDeliveryType::PIS, "Pick Up In Store"},
        {"ship to home", rizirara::DeviceDeliveryType::STH, "Ship to Home"},
        {"hold at location", rizirara::DeviceDeliveryType::HAL, "Ship to Home"},
        {"no delivery", std::nullopt, "Ship to Home"},
    };
    const auto summaryViews = [&] {
        std::vector<decltype(analytics->events.front().data)> views;
        for (const auto& event : analytics->events) {
            if (event.kind == "page" && event.name.ends_with(": Upgrade - Summary")) views.push_back(event.data);
        }
        return views;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->setDelivery(c.type ? std::make_shared<rizirara::DeliveryEntity>(*c.type) : nullptr);
        analytics->events.clear();
        presenter->reportDeviceSummary();
        const auto views = summaryViews();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views.front().at("app.deliveryMethod"), c.method);
        EXPECT_EQ(views.front().at("app.scCheckout"), "1");
        EXPECT_EQ(views.front().at("&&products"), ";ITEM-TP13-256-MID;1;;") << "the cart's device";
    }
    rizirara::ShoppingCartEntity::shared()->cartDetailsEntity.reset();
    analytics->events.clear();
    presenter->reportDeviceSummary();
    EXPECT_TRUE(summaryViews().empty());
}

// Whichever phase a failure comes from, it is the pass's error and is shown;
// an answer that gives no record ends the load with an error too.
TEST_F(OrderSummaryLoad, AFailedOrEmptyLoadOfEitherPhaseIsShown) {
    struct Case {
        const char* what;
        std::string path;
        std::optional<int> status;
        std::optional<std::string> body;
    };
    const std::vector<Case> cases{
        {"cart status", std::string(kOrderRoute) + "status", 503, std::nullopt},
        {"delivery", std::string(kOrderRoute) + "delivery", 503, std::nullopt},
        {"payment options", std::string(kOrderRoute) + "payment/options", 503, std::nullopt},
        {"delivery without a record", std::string(kOrderRoute) + "delivery", 200, std::string("[]")},
    };
    ASSERT_FALSE(putCompletedUpgradeIntoCart(*this).empty());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        server->clearFaults();
        forgetCachedAnswers();
        fault("GET", each.path, each.status, 0, each.body);
        auto screen = reopen();
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "nothing shown: the page stays empty";
        auto presenter = presenterOf(screen);
        ASSERT_TRUE(presenter);
        EXPECT_TRUE(presenter->errorEntity());
        alert->dismiss(false);
        loop->runUntilIdle();
    }
}

// Of two failed loads of the second phase, the one that answers last is told;
// the card's address refusal is told as such, and the summary stays under it.
TEST_F(OrderSummaryLoad, OfTwoFailedLoadsTheLaterAnswerIsShown) {
    const std::string info = std::string(kOrderRoute) + "account";
    const std::string options = std::string(kOrderRoute) + "payment/options";
    struct Failing {
        std::string path;
        const char* code;
        int delayMs;
    };
    struct Case {
        const char* what;
        std::vector<Failing> failing;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"the payment options answer last", {{info, "INFO_DOWN", 0}, {options, "OPTIONS_DOWN", 500}}, "OPTIONS_DOWN said"},
        {"the personal information answers last", {{info, "INFO_DOWN", 500}, {options, "OPTIONS_DOWN", 0}}, "INFO_DOWN said"},
        {"the address refused", {{options, "270403AVS", 0}}, getLocalizedString("Sales.Payment.InvalidAddress")},
    };
    ASSERT_FALSE(putCompletedUpgradeIntoCart(*this).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server->clearFaults();
        forgetCachedAnswers();
        for (const auto& each : c.failing) {
            // The checkout's error body, as its gateway words it.
            const nlohmann::json error = {{"code", each.code}, {"message", std::string(each.code) + " said"}};
            fault("GET", each.path, 503, each.delayMs, nlohmann::json{{"error", {{"errors", {error}}}}}.dump());
        }
        auto screen = reopen();
        loop->advance(1);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "nothing shown: the page stays empty";
        EXPECT_EQ(alert->message().value_or(""), c.shown);
        platform::UIDriver::tapAlertAction(alert, alertTitles(alert).back());
        loop->runUntilIdle();
        EXPECT_EQ(topScreen() == screen, c.failing.front().code == std::string("270403AVS")) << "only the refusal stays";
    }
}

// The automatic-upgrade choice of an earlier load is not kept: when it cannot
// be read again the order posts the switch's value instead of trusting it.
TEST_F(OrderSummaryLoad, EveryLoadStartsFromEmptyRecords) {
    auto first = presenterOf(openSummary());
    ASSERT_TRUE(first && first->autoUpgradeOptions());
    bool saved = false;
    rizirara::AutoUpgradeInteractorImpl().postAutoUpgrade(
        std::make_shared<rizirara::AutoUpgradeAgreementStatus>(first->autoUpgradeOptions()->deviceTemplates[0].uniqueId,
                                                               true),
        [&saved](bool) { saved = true; }, [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(saved);
    first->presentScene();
    loop->runUntilIdle();
    ASSERT_TRUE(first->autoUpgradeAgreementsStatus());
    ASSERT_FALSE(first->autoUpgradeAgreementsStatus()->agreements.empty());

    fault("GET", std::string(kOrderRoute) + "agreements/auto-upgrade", 503);
    first->presentScene();
    loop->runUntilIdle();
    EXPECT_FALSE(first->autoUpgradeAgreementsStatus());
    EXPECT_TRUE(first->autoUpgradeOptions());

    // The failed load's alert is put away; the person turns the page's switch
    // off; the stale "yes" saved above is not what goes out.
    if (auto alert = shownAlert()) alert->dismiss(false);
    loop->runUntilIdle();
    auto toggle = first->enrollAutoUpgradeSwitch();
    ASSERT_TRUE(toggle);
    if (toggle->isOn()) {
        ASSERT_TRUE(platform::UIDriver::toggle(toggle).ok()) << platform::UIDriver::lastResult().reason();
    }
    loop->runUntilIdle();
    ASSERT_FALSE(toggle->isOn());
    chooseStoredCard(*first, "W-VISA-1111", "123");
    first->submitOrder();
    loop->runUntilIdle();
    ASSERT_EQ(sent("POST", "/agreements/auto-upgrade"), 2u);
    EXPECT_EQ(lastBody("POST", "/agreements/auto-upgrade")["agreements"][0]["accepted"], false);
}

} // namespace
} // namespace veltro::testing
