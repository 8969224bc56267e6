#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewFinder.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/CurrentDeviceTest.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace veltro::testing {
namespace current_device_screen_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;
using Mode = rizirara::ContractTerminationInfoEntity::ContractTerminationOption;

using CurrentDeviceScreenTest = CurrentDeviceTest;

// Line 1 holds a lease: its device, three ways of settling it in the server's
// order, nothing chosen and Continue disabled until a card is tapped.
TEST_F(CurrentDeviceScreenTest, ShowsTheLinesDeviceAndItsThreeOptionsWithNothingChosen) {
    auto screen = openLineOne();
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter);
    EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Your current device"));
    EXPECT_TRUE(UIDriver::findText(window, "Zuva lease")) << "the line's lease";
    // The header's content names the device by a placeholder, as the option texts do.
    EXPECT_TRUE(UIDriver::findText(window, "Choose what happens to your Testphone 12."));
    EXPECT_FALSE(UIDriver::findText(window, "${", platform::TextMatch::contains)) << "no placeholder is shown raw";
    EXPECT_TRUE(UIDriver::findText(window, formatAsPhone("5555550100")));
    EXPECT_EQ(codes(screen), (std::vector<std::string>{"LEASE_TURN_IN", "LEASE_PAY_OFF", "CREATE_PPO_IB"}));
    for (const auto& each : cards(screen)) EXPECT_FALSE(each->isSelected()) << codeOf(*each);
    ASSERT_TRUE(presenter->continueButton());
    EXPECT_FALSE(presenter->continueButton()->isEnabled());
    EXPECT_TRUE(UIDriver::findText(window, "Turn in your leased device"));
    EXPECT_TRUE(UIDriver::findText(window, "$480.00"));
    EXPECT_TRUE(UIDriver::findText(window, "$20.00 plus tax"));
    // An option's detail link starts at the card's left edge, under its text.
    const auto link = UIDriver::findText<platform::Button>(window, "Learn more");
    ASSERT_TRUE(link);
    const auto linkRow = link.view->superview();
    const auto column = linkRow ? std::dynamic_pointer_cast<platform::StackView>(linkRow->superview()) : nullptr;
    ASSERT_TRUE(column);
    EXPECT_EQ(column->alignment(), platform::StackView::Alignment::leading);

    tap(card(screen, "LEASE_PAY_OFF"));
    EXPECT_EQ(presenter->selectedId(), std::optional<std::string>("LEASE_PAY_OFF"));
    EXPECT_TRUE(card(screen, "LEASE_PAY_OFF")->isSelected());
    EXPECT_TRUE(presenter->continueButton()->isEnabled());
}

// A line offered one option has it chosen by itself, with Continue enabled.
TEST_F(CurrentDeviceScreenTest, ALoneOptionIsChosenWithoutATap) {
    auto screen = openFor("SUB-100000001-03", "5555550102", "ITEM-100000001-03");
    auto presenter = screen->presenter();
    ASSERT_EQ(codes(screen), std::vector<std::string>{"NO_DEVICE_RETURN_FEE"}) << joinedLog();
    EXPECT_TRUE(card(screen, "NO_DEVICE_RETURN_FEE")->isSelected());
    EXPECT_EQ(presenter->selectedId(), std::optional<std::string>("NO_DEVICE_RETURN_FEE"));
    ASSERT_TRUE(presenter->continueButton());
    EXPECT_TRUE(presenter->continueButton()->isEnabled());
}

// A choice kept from an earlier visit that the options now offered lack is no
// choice: Continue is disabled and neither writes a return mode nor goes on to
// the cart.
TEST_F(CurrentDeviceScreenTest, AKeptChoiceTheNewOptionsLackIsDropped) {
    auto screen = openLineOne();
    auto presenter = screen->presenter();
    tap(card(screen, "LEASE_TURN_IN"));
    ASSERT_EQ(presenter->selectedId(), std::optional<std::string>("LEASE_TURN_IN"));

    // Back on the screen for line 2, which is offered nothing.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-02", "5555550101", "ITEM-100000001-02");
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_TRUE(codes(screen).empty()) << joinedLog();
    EXPECT_EQ(presenter->selectedId(), std::nullopt);
    ASSERT_TRUE(presenter->continueButton());
    EXPECT_FALSE(presenter->continueButton()->isEnabled());

    presenter->continueButtonClicked();
    loop->runUntilIdle();
    EXPECT_EQ(ShoppingEntity::shared()->deviceReturnMode, std::nullopt);
    EXPECT_EQ(posted(kPackages), 0u);
}

// The page builder on the open screen: every offered option with its content
// entry gets its card; when the content has no entry for one of them (an entry
// whose code differs in case only is none), no card shows at all, since the
// others alone would hide a way of settling the contract the line is offered.
TEST_F(CurrentDeviceScreenTest, OptionsShowOnlyWhenTheContentDescribesEachOne) {
    auto screen = openLineOne();
    auto presenter = screen->presenter();
    ASSERT_EQ(codes(screen).size(), 3u) << joinedLog();

    std::shared_ptr<rizirara::SubscriberEntity> subscriber;
    rizirara::SubscribersInteractorImpl().getCurrentSubscriber(
        [&subscriber](std::shared_ptr<rizirara::SubscriberEntity> line) { subscriber = std::move(line); },
        [](std::shared_ptr<ErrorEntity>) {}, nullptr);
    loop->runUntilIdle();
    const auto info = BaseEntity::parse<rizirara::ContractTerminationInfoEntity>(
        nlohmann::json{{"contractSubscriptionTerminationInfo",
                        {{{"subscriptionInfo", {{"itemId", "ITEM-100000001-01"}, {"currentDeviceESN", "35000000000001"}}},
                          {"contractTerminationInfo",
                           {{"contractTerminationStatus", "MANDATORY_TO_TERMINATE"},
                            {"contractTerminationOptions",
                             // The term and its end show only together; a term below zero reads zero.
                             {{{"contractTerminationOption", "LEASE_TURN_IN"}, {"contractTerminationTodaysAmount", 0},
                               {"contractTerminationDurationInMonths", -3}, {"contractTerminationEffectiveDate", "2026-03-01"}},
                              {{"contractTerminationOption", "LOAN_GIVE_BACK"}, {"contractTerminationDurationInMonths", 12}},
                              {{"contractTerminationOption", "RETAIN_PPO_IB"}, {"contractTerminationMonthlyAmount", 25.5},
                               {"contractTerminationEffectiveDate", "2026-09-01"}}}}}}}}}}
            .dump());
    const auto option = [](const std::string& code, const std::string& name) {
        return nlohmann::json{{"currentdeviceoptionapicode", code},
                              {"currentdeviceoptiondisplayname", name},
                              {"currentdeviceoptiondescription", "${deviceName}: ${amountOwed} and ${deviceName}"},
                              {"currentdeviceoptionadditionaldetails", ""},
                              {"currentdeviceoptionadditionaldetailslinktext", ""}};
    };
    const auto content = [&option](const std::string& giveBackCode) {
        return BaseEntity::parse<rizirara::CurrentDeviceContent>(
            nlohmann::json{{"id", "currentdevice"},
                           {"title", "Current device"},
                           {"components",
                            {{{"ComponentProperties",
                               {{"currentdevicedetailsheader", "h"},
                                {"currentdevicedetailsdescription", "d"},
                                {"continuebuttontext", "Continue"},
                                {"currentdeviceoptionsheader", "Options"},
                                {"ppoibpriceaddendum", "plus tax"},
                                {"ppoibreturnoption1", "Term"},
                                {"ppoibreturnoption2", "Ends"},
                                {"ppoibpositivebuttontext", "Yes"},
                                {"ppoibnegativebuttontext", "No"},
                                {"ppoibcanceldialogtext", "Cancel?"},
                                {"ppoibcanceldialogmessagetext", "Sure?"},
                                {"currentdeviceoptionmappings",
                                 {option("LEASE_TURN_IN", "Turn in"), option(giveBackCode, "Give back"),
                                  option("RETAIN_PPO_IB", "Keep the plan")}}}}}}}}
                .dump());
    };
    ASSERT_TRUE(subscriber);
    ASSERT_TRUE(info);
    struct Case {
        const char* giveBackCode;
        std::vector<std::string> cards;
    };
    const Case cases[] = {
        {"LOAN_GIVE_BACK", {"LEASE_TURN_IN", "LOAN_GIVE_BACK", "RETAIN_PPO_IB"}},
        {"loan_give_back", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.giveBackCode);
        const auto page = content(c.giveBackCode);
        ASSERT_TRUE(page);
        CurrentDeviceViewBuilder(presenter, subscriber, info, page).build(nullptr);
        loop->runUntilIdle();

        EXPECT_EQ(codes(screen), c.cards);
        const bool shown = !c.cards.empty();
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, "$0.00")), shown);
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, "$25.50 plus tax")), shown);
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, "Testphone 12: $0.00 and Testphone 12")), shown)
            << "the line's model, not the catalogue name";
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, "Turn in")), shown);
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, "Give back")), shown);
        EXPECT_FALSE(UIDriver::findText(window, "Zuva lease")) << "no contracts, no contract type";
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, "Term")), shown);
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, "0 months")), shown);
        const auto day = [](const char* date) { return toPaymentDateFormat(toDate(date).value()); };
        EXPECT_EQ(static_cast<bool>(UIDriver::findText(window, day("2026-03-01"))), shown);
        EXPECT_FALSE(UIDriver::findText(window, day("2026-09-01"))) << "an end without its term";
        EXPECT_FALSE(UIDriver::findText(window, "12 months")) << "a term without its end";
        // The rest of the page stands; Continue waits for a choice.
        EXPECT_TRUE(UIDriver::findText(window, "Options"));
        ASSERT_TRUE(presenter->continueButton());
        EXPECT_FALSE(presenter->continueButton()->isEnabled());
    }
}

// A load that fails: each failure goes to analytics; the line's, the
// options' or the page texts' stops the page, and of several only the line's
// is shown, once, the screen closing after it; without the line's contracts
// the page is built all the same, and a failed read of the user is no fault.
TEST_F(CurrentDeviceScreenTest, OnlyTheLineItsOptionsAndThePageTextsStopThePage) {
    const std::string account = "/api/digital/sub/accounts/100000001/subscriptions";
    const std::string texts = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    const std::string contracts =
        "/api/digital/mobile/v1/contract/accounts/100000001/subscriptions/SUB-100000001-01/zuva-contracts";
    const std::string user = "/api/digital/usr/users";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> failing;  // path, error code
        std::vector<std::string> reported;
        std::optional<std::string> shown;  // the alert's message; none: the page is built
    };
    const Case cases[] = {
        {"line and texts", {{account, "LINE_DOWN"}, {texts, "TEXTS_DOWN"}}, {"LINE_DOWN", "TEXTS_DOWN"}, "LINE_DOWN said"},
        {"texts", {{texts, "TEXTS_DOWN"}}, {"TEXTS_DOWN"}, "TEXTS_DOWN said"},
        {"contracts", {{contracts, "CONTRACTS_DOWN"}}, {"CONTRACTS_DOWN"}, std::nullopt},
        {"user", {{user, "USER_DOWN"}}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        failOnly(c.failing);
        auto screen = openLineOne();
        ASSERT_TRUE(screen);
        EXPECT_EQ(reportedErrorCodes(), c.reported);
        auto alert = shownAlert();
        if (!c.shown) {
            EXPECT_FALSE(alert);
            EXPECT_EQ(codes(screen).size(), 3u) << joinedLog();
        } else {
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message().value_or(""), *c.shown);
            EXPECT_TRUE(codes(screen).empty());
            ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
            loop->runUntilIdle();
            EXPECT_FALSE(shownAlert()) << "one error only";
        }
        if (topScreen() == screen) selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The placeholders of a content text, every occurrence.
TEST(CurrentDeviceTextTest, FillsEveryPlaceholder) {
    struct Case {
        std::string text;
        std::string amount;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"${deviceName} owes ${amountOwed}; ${deviceName}.", "$5.00", "Phone owes $5.00; Phone."},
        {"Nothing to fill", "$5.00", "Nothing to fill"},
        {"Owed: ${amountOwed}", "", "Owed: "},
        {"${amountOwed}${amountOwed}", "${amountOwed}", "${amountOwed}${amountOwed}"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(CurrentDeviceViewBuilder::aemVariableSubstitution(each.text, "Phone", each.amount), each.expected)
            << each.text;
    }
}

} // namespace current_device_screen_tests
} // namespace veltro::testing
