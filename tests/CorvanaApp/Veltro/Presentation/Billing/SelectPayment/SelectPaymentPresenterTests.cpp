#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSelectPaymentDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "Platform/UI/ViewFinder.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/PaymentScreenTest.hpp"
#include "tests/CorvanaApp/support/SpacerRows.hpp"
#include "tests/support/UtcTime.hpp"

namespace select_payment_presenter_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::SelectPaymentPresenter;
using veltro::SelectPaymentViewController;
using veltroui::ListRowStyle;

// The payment screen that opens the list: it hears the choice and any new method.
class ChoiceOpener : public veltro::AppBaseViewController,
                     public veltro::SelectPaymentDelegate,
                     public veltro::AddPaymentDelegate {
public:
    void selectedPayment(const std::string& id) override { chosen.push_back(id); }
    std::vector<std::string> chosen;
};

// The wallet as the expired method's row opens it.
class WalletStandIn : public veltro::AppBaseViewController {};

class SelectPaymentTest : public veltro::testing::PaymentScreenTest {
protected:
    void SetUp() override {
        PaymentScreenTest::SetUp();
        // A day of March 2026: a card of 02/26 has expired, one of 03/26 has not.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        platform::Storyboard::registerScene("ManagePayment", "ManagePayment",
                                            [] { return std::make_shared<WalletStandIn>(); }, true);
        veltroui::ApplePayManager::setWalletNetworks({});
        opener = push(std::make_shared<ChoiceOpener>());
    }
    void TearDown() override {
        veltroui::ApplePayManager::setWalletNetworks({});
        PaymentScreenTest::TearDown();
    }

    std::string policyURL() const { return gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP"); }
    static json method(const std::string& id, const std::string& type, const std::string& expiry,
                       const std::string& number = "4111111111111111") {
        return {{"id", id}, {"type", type}, {"expDate", expiry}, {"nickname", id + " card"}, {"number", number}};
    }
    // The stored methods and whether the policy and the device allow wallet payments.
    void answer(const json& methods, bool wallet) {
        forgetCachedAnswers();
        fake->script(methodsURL(), rizirara::testing::Answer::respond(200, json{{"paymentMethods", methods}}.dump()));
        const json allowed = wallet ? json::array({"APPLEPAY", "VISA"}) : json::array({"VISA"});
        fake->script(policyURL(), rizirara::testing::Answer::respond(
                                      200, json{{"minMaxAmounts", {{{"non-wallet", {{"allowedPaymentMethods", allowed}}}}}}}
                                               .dump()));
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    }
    // Opens the list over the opener, as a payment screen does.
    void openList(std::optional<std::string> selectedId = std::nullopt) {
        list = pushMethodList("SelectPayment", opener, std::move(selectedId));
        ASSERT_TRUE(list);
    }
    std::shared_ptr<SelectPaymentPresenter> presenter() const { return list->selectPaymentPresenter(); }
    const std::vector<std::shared_ptr<veltroui::ListRowItem>>& rows() const { return listRows(*list); }
    std::vector<std::string> shape() const { return listShape(*list); }
    int rowIndex(const std::string& id, const std::optional<std::string>& extra = std::nullopt) const {
        return listRowIndex(*list, id, extra);
    }
    // A person's tap on the row.
    void tapRow(const std::string& id, const std::optional<std::string>& extra = std::nullopt) {
        tapListRow(*list, rowIndex(id, extra), id);
    }
    bool listInStack() const { return onSelectedStack(list); }

    std::shared_ptr<ChoiceOpener> opener;
    std::shared_ptr<SelectPaymentViewController> list;
};

// The list's rows by what is stored and allowed: the wallet row only when the
// policy and the device allow it, chosen when nothing is stored; a preset
// choice marks only its own method.
TEST_F(SelectPaymentTest, TheRowsFollowTheStoredMethodsTheWalletAndThePresetChoice) {
    struct Case {
        std::string name;
        json methods;
        bool wallet;
        std::optional<std::string> selectedId;
        std::vector<std::string> shape;
    };
    const std::vector<Case> cases{
        {"nothing stored, wallet allowed", json::array(), true, std::nullopt,
         {"-", "APPLE_PAY*", "-", "ADD_PAYMENT", "-"}},
        {"nothing stored, no wallet", json::array(), false, std::nullopt, {"-", "ADD_PAYMENT", "-"}},
        {"two methods, nothing preset",
         json::array({method("PM-1", "CREDIT_CARD", "08/39"), method("PM-2", "CHECKING_ACCOUNT", "")}), true,
         std::nullopt, {"-", "PAYMENT_METHOD", "-", "PAYMENT_METHOD", "-", "APPLE_PAY", "-", "ADD_PAYMENT", "-"}},
        {"the second method preset",
         json::array({method("PM-1", "CREDIT_CARD", "08/39"), method("PM-2", "CHECKING_ACCOUNT", "")}), false,
         std::string("PM-2"), {"-", "PAYMENT_METHOD", "-", "PAYMENT_METHOD*", "-", "ADD_PAYMENT", "-"}},
        {"the wallet preset", json::array({method("PM-1", "CREDIT_CARD", "08/39")}), true, std::string("APPLE_PAY"),
         {"-", "PAYMENT_METHOD", "-", "APPLE_PAY*", "-", "ADD_PAYMENT", "-"}},
        {"expired last month, not this month",
         json::array({method("PM-1", "CREDIT_CARD", "02/26"), method("PM-2", "CREDIT_CARD", "03/26")}), false,
         std::nullopt, {"-", "PAYMENT_METHOD_EXPIRED", "-", "PAYMENT_METHOD", "-", "ADD_PAYMENT", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.methods, c.wallet);
        openList(c.selectedId);
        EXPECT_EQ(shape(), c.shape);
        EXPECT_EQ(veltro::testing::spacerRows(rows()), (std::vector<veltro::testing::SpacerRow>{{20, true}}))
            << "the gap above the list keeps its separator line";
        selectedStack()->popToViewController(opener, false);
        loop->runUntilIdle();
    }
}

// A method's row shows its name, the last four digits of its number (never
// the number itself) and, when expired, the red expired line; without a
// name or number those lines stay empty.
TEST_F(SelectPaymentTest, AMethodRowShowsItsNameTheLastFourDigitsAndTheExpiredLine) {
    json bare = method("PM-3", "CREDIT_CARD", "08/39");
    bare.erase("nickname");
    bare.erase("number");
    // Saved without a nickname: named by its kind and last digits.
    json unnamed = method("PM-4", "CREDIT_CARD", "08/39", "************1111");
    unnamed["nickname"] = "";
    unnamed["creditCardType"] = "VISA";
    answer(json::array({method("PM-1", "CREDIT_CARD", "08/39", "4111111111111234"),
                        method("PM-2", "CHECKING_ACCOUNT", "02/26", "****5678"), bare, unnamed}),
           false);
    openList();
    auto card = std::dynamic_pointer_cast<veltro::ListRowSelectPaymentDetailItem>(rows().at(1));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->attributedTitle->string(), "PM-1 card");
    EXPECT_EQ(card->attributedSubTitle->string(), "\u2022\u2022\u2022\u20221234");
    EXPECT_FALSE(card->attributedSubsubTitle);
    EXPECT_EQ(card->extra, "PM-1");
    auto expired = std::dynamic_pointer_cast<veltro::ListRowSelectPaymentDetailItem>(rows().at(3));
    ASSERT_TRUE(expired);
    EXPECT_EQ(expired->id, "PAYMENT_METHOD_EXPIRED");
    EXPECT_EQ(expired->attributedSubTitle->string(), "\u2022\u2022\u2022\u20225678");
    ASSERT_TRUE(expired->attributedSubsubTitle);
    EXPECT_EQ(expired->attributedSubsubTitle->string(), veltro::getLocalizedString("PaymentMethod.Expired"));
    EXPECT_EQ(expired->attributedSubsubTitle->runs().at(0).attributes.foregroundColor,
              veltroui::Colors::appRedColor());
    auto nameless = std::dynamic_pointer_cast<veltro::ListRowSelectPaymentDetailItem>(rows().at(5));
    ASSERT_TRUE(nameless);
    EXPECT_FALSE(nameless->attributedTitle);
    EXPECT_FALSE(nameless->attributedSubTitle);
    auto unnamedRow = std::dynamic_pointer_cast<veltro::ListRowSelectPaymentDetailItem>(rows().at(7));
    ASSERT_TRUE(unnamedRow && unnamedRow->attributedTitle);
    EXPECT_EQ(unnamedRow->attributedTitle->string(), "Visa-*1111");
    // What the table shows: the last four digits only.
    EXPECT_TRUE(UIDriver::findText(window, "\u2022\u2022\u2022\u20221234"));
    EXPECT_FALSE(UIDriver::findText(window, "4111111111111234", platform::TextMatch::contains));
}

// Two methods of the same name: a tap hands back the id of the method tapped
// (read from its row, not from its place), takes the list off the stack
// without a pop, and reports the click with the method's name.
TEST_F(SelectPaymentTest, ATapHandsBackTheTappedMethodsIdAndLeavesTheStack) {
    json first = method("PM-1", "CREDIT_CARD", "08/39");
    json second = method("PM-2", "CREDIT_CARD", "09/39");
    second["nickname"] = "PM-1 card";
    answer(json::array({first, second}), false);
    openList();
    tapRow("PAYMENT_METHOD", std::string("PM-2"));
    EXPECT_EQ(opener->chosen, std::vector<std::string>{"PM-2"});
    EXPECT_FALSE(listInStack());
    EXPECT_EQ(topScreen(), opener);
    int clicks = 0;
    for (const auto& event : analytics->events) {
        if (event.kind == "action" && event.name.find("Clicked - PM-1 card") != std::string::npos) ++clicks;
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectPaymentTest, TheWalletRowHandsBackTheWalletsId) {
    answer(json::array(), true);
    openList();
    tapRow("APPLE_PAY");
    EXPECT_EQ(opener->chosen, std::vector<std::string>{"APPLE_PAY"});
    EXPECT_FALSE(listInStack());
}

// An expired method opens the wallet in the list's place; nothing is chosen.
TEST_F(SelectPaymentTest, AnExpiredMethodOpensTheWalletInsteadOfChoosingIt) {
    answer(json::array({method("PM-1", "CREDIT_CARD", "02/26")}), false);
    openList();
    tapRow("PAYMENT_METHOD_EXPIRED");
    EXPECT_TRUE(opener->chosen.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<WalletStandIn>(topScreen()));
    EXPECT_FALSE(listInStack());
    ASSERT_GE(selectedStack()->viewControllers().size(), 2u);
    EXPECT_EQ(selectedStack()->viewControllers().end()[-2], opener);
}

// The add row pushes the add-method screen with the opener as its listener,
// directly on the opener.
TEST_F(SelectPaymentTest, TheAddRowOpensTheAddScreenForThePaymentOnTheOpener) {
    answer(json::array({method("PM-1", "CREDIT_CARD", "08/39")}), false);
    openList();
    tapRow("ADD_PAYMENT");
    auto add = std::dynamic_pointer_cast<veltro::AddPaymentMethodViewController>(topScreen());
    ASSERT_TRUE(add);
    EXPECT_TRUE(add->addCardFromMakePayment);
    ASSERT_TRUE(add->presenter());
    EXPECT_EQ(add->presenter()->delegate(), std::static_pointer_cast<veltro::AddPaymentDelegate>(opener));
    EXPECT_FALSE(listInStack());
    EXPECT_EQ(selectedStack()->viewControllers().end()[-2], opener);
}

// A failed method load shows the error and closes the list; a failed policy
// alone leaves the list as usual.
TEST_F(SelectPaymentTest, AFailedMethodLoadClosesTheListAFailedPolicyDoesNot) {
    forgetCachedAnswers();
    fake->script(methodsURL(), rizirara::testing::Answer::respond(200, json{{"paymentMethods", json::array()}}.dump()));
    fake->script(policyURL(), rizirara::testing::Answer::respond(500, "{}"));
    openList();
    EXPECT_EQ(shape(), (std::vector<std::string>{"-", "ADD_PAYMENT", "-"}));
    EXPECT_FALSE(shownAlert());
    selectedStack()->popToViewController(opener, false);
    loop->runUntilIdle();

    forgetCachedAnswers();
    fake->script(methodsURL(), rizirara::testing::Answer::respond(500, R"({"errors":[{"code":"X","message":"down"}]})"));
    openList();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(presenter()->displayedSections().empty());
    // The failure is reported as an error of the bill summary's page.
    int errorPages = 0;
    for (const auto& event : analytics->events) {
        const auto page = event.data.find("app.pageWithMessage");
        if (event.kind == "page" && page != event.data.end() && page->second == "MyVeltroApp : Billing : Bill Summary") {
            ++errorPages;
        }
    }
    EXPECT_EQ(errorPages, 1);
    UIDriver::tapAlertAction(alert, alertTitles(alert).at(0));
    loop->runUntilIdle();
    EXPECT_FALSE(listInStack());
}

// Each appearance reports the page; the rows are loaded once.
TEST_F(SelectPaymentTest, EachAppearanceReportsThePageTheRowsLoadOnce) {
    answer(json::array({method("PM-1", "CREDIT_CARD", "08/39")}), false);
    openList();
    const auto methodRequests = [this] {
        int count = 0;
        for (const auto& request : fake->requests()) {
            if (request.url == methodsURL()) ++count;
        }
        return count;
    };
    EXPECT_EQ(methodRequests(), 1);
    push(std::make_shared<WalletStandIn>());
    UIDriver::goBack(selectedStack());
    loop->runUntilIdle();
    EXPECT_EQ(methodRequests(), 1);
    int pages = 0;
    for (const auto& event : analytics->events) {
        if (event.kind == "page" && event.name.find("Select Payment Method") != std::string::npos) ++pages;
    }
    EXPECT_EQ(pages, 2);
}

} // namespace select_payment_presenter_tests
