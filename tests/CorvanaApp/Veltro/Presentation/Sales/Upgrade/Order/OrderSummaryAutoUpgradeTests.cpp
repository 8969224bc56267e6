#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeInteractor.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryTest.hpp"

namespace veltro::testing {
namespace {

using OrderSummaryAutoUpgrade = OrderSummaryTest;

constexpr const char* kStatusRoute = "/api/digital/inappupgrade/orders/{cartId}/agreements/auto-upgrade";
constexpr const char* kStatusPart = "/agreements/auto-upgrade";

// A flip of the enrol switch asks for the cart's automatic-upgrade status
// again and keeps the new answer, saving nothing; a refresh that fails keeps
// the status the page loaded and shows nothing. The switch shows the person's
// choice either way.
TEST_F(OrderSummaryAutoUpgrade, AFlipRefreshesTheStatusAndAFailedRefreshKeepsTheLoadedOne) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    auto toggle = presenter->enrollAutoUpgradeSwitch();
    ASSERT_TRUE(toggle) << "the automatic-upgrade card is shown";
    struct Case {
        const char* name;
        bool fails;
    };
    for (const Case& c : {Case{"answered", false}, Case{"failed", true}}) {
        SCOPED_TRACE(c.name);
        const auto loaded = presenter->autoUpgradeAgreementsStatus();
        ASSERT_TRUE(loaded);
        const bool before = toggle->isOn();
        const auto asked = sent("GET", kStatusPart);
        const auto decided = sent("POST", kStatusPart);
        forgetCachedAnswers();
        if (c.fails) fault("GET", kStatusRoute, 500);
        ASSERT_TRUE(platform::UIDriver::toggle(toggle).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(sent("GET", kStatusPart), asked + 1);
        EXPECT_EQ(sent("POST", kStatusPart), decided) << "a flip saves nothing: the order button does";
        EXPECT_NE(toggle->isOn(), before);
        EXPECT_FALSE(shownAlert());
        if (c.fails) {
            EXPECT_EQ(presenter->autoUpgradeAgreementsStatus(), loaded);
        } else {
            ASSERT_TRUE(presenter->autoUpgradeAgreementsStatus());
            EXPECT_NE(presenter->autoUpgradeAgreementsStatus(), loaded) << "the new answer is kept";
        }
        server->clearFaults();
    }
}

// What the order button saved is what the next one compares the switch with:
// the switch flipped and saved with an order the gateway refused, then flipped
// back while the status cannot be read, is saved again, and the order placed
// carries the choice the switch shows.
TEST_F(OrderSummaryAutoUpgrade, AChoiceSavedWithARefusedOrderAndTakenBackIsSavedAgain) {
    // The order holds a choice for its device: not enrolled.
    auto first = presenterOf(openSummary());
    ASSERT_TRUE(first && first->autoUpgradeOptions() && !first->autoUpgradeOptions()->deviceTemplates.empty());
    bool held = false;
    rizirara::AutoUpgradeInteractorImpl().postAutoUpgrade(
        std::make_shared<rizirara::AutoUpgradeAgreementStatus>(
            first->autoUpgradeOptions()->deviceTemplates.front().uniqueId, false),
        [&held](bool) { held = true; }, [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(held);
    const auto decisions = sent("POST", kStatusPart);

    auto presenter = presenterOf(reopen());
    ASSERT_TRUE(presenter);
    auto toggle = presenter->enrollAutoUpgradeSwitch();
    ASSERT_TRUE(toggle);
    const bool loaded = toggle->isOn();
    ASSERT_FALSE(loaded) << "the switch shows the order's choice";
    chooseStoredCard(*presenter, "W-VISA-1111", "123");
    ASSERT_TRUE(platform::UIDriver::toggle(toggle).ok()) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    fault("POST", "/api/digital/inappupgrade/orders/{cartId}/confirm", 400);
    presenter->submitOrder();
    loop->runUntilIdle();
    ASSERT_EQ(sent("POST", "/confirm"), 1u);
    EXPECT_TRUE(openedNamed("OrderConfirmation").empty());
    auto refused = shownAlert();
    ASSERT_TRUE(refused) << "the refused order is told";
    refused->dismiss(false);
    loop->runUntilIdle();
    ASSERT_EQ(sent("POST", kStatusPart), decisions + 1);
    EXPECT_EQ(lastBody("POST", kStatusPart)["agreements"][0]["accepted"], !loaded);
    server->clearFaults();

    fault("GET", kStatusRoute, 500);
    ASSERT_TRUE(platform::UIDriver::toggle(toggle).ok()) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_EQ(toggle->isOn(), loaded);
    chooseStoredCard(*presenter, "W-VISA-1111", "123");
    presenter->submitOrder();
    loop->runUntilIdle();
    EXPECT_EQ(openedNamed("OrderConfirmation").size(), 1u);
    ASSERT_EQ(sent("POST", kStatusPart), decisions + 2) << "the choice taken back is saved";
    EXPECT_EQ(lastBody("POST", kStatusPart)["agreements"][0]["accepted"], loaded);
}

// The terms line of the card shows the content's dialog text in an alert;
// without that text it shows nothing.
TEST_F(OrderSummaryAutoUpgrade, TheTermsLineShowsTheDialogTextOnlyWhenThereIsOne) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter && presenter->aemEntity());
    auto& texts = presenter->aemEntity()->components.componentProperties;
    const std::string dialog = texts.appleAutoUpgradeDialogText;
    ASSERT_FALSE(dialog.empty());
    presenter->displayAutoUpgradeTerms();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), dialog);
    alert->dismiss(false);
    loop->runUntilIdle();
    texts.appleAutoUpgradeDialogText.clear();
    presenter->displayAutoUpgradeTerms();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
}

// The order button reports the submit with the switch's state.
TEST_F(OrderSummaryAutoUpgrade, TheSubmitReportsTheSwitchsState) {
    auto screen = openSummary();
    auto presenter = presenterOf(screen);
    ASSERT_TRUE(presenter);
    auto toggle = presenter->enrollAutoUpgradeSwitch();
    ASSERT_TRUE(toggle);
    const std::string enrol = "Enroll in Auto Upgrade";
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        toggle->setOn(on, false);
        analytics->events.clear();
        presenter->submitOrderClicked();
        std::vector<std::string> interactions;
        for (const auto& event : analytics->events) {
            if (event.kind != "action" || !event.name.ends_with(": Submit Order")) continue;
            auto found = event.data.find("app.widgetInteraction");
            if (found != event.data.end()) interactions.push_back(found->second);
        }
        EXPECT_EQ(interactions, (std::vector<std::string>{enrol + (on ? "Checked" : "Unchecked")}));
    }

}

} // namespace
} // namespace veltro::testing
