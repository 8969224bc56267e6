/*
 * Checks the payment list in its sales flow against scripted answers for one cart's payment
 * options. A test scripts the answer, opens the list over a recording opener, then reads the rows
 * from the list or taps one and looks at what the opener heard and what is left on the stack. The
 * order matters: the clock, cart id, wallet networks and answer have to be in place before the
 * list is pushed, because the push starts the load. Several tests repeat this in a loop within one
 * fixture, so cached answers, the opener's record and the stack must be brought back to a known
 * state between rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSelectPaymentDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/PaymentScreenTest.hpp"
#include "tests/CorvanaApp/support/SpacerRows.hpp"
#include "tests/support/UtcTime.hpp"

namespace cart_payment_list_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::ListRowSelectPaymentDetailItem;
using veltro::SelectPaymentViewController;

// The checkout summary as the list's opener: it hears the chosen wallet id.
class CheckoutOpener : public veltro::AppBaseViewController, public veltro::SelectPaymentDelegate {
public:
    // Appends rather than overwrites, so a choice handed back twice shows up as two entries.
    void selectedPayment(const std::string& id) override { chosen.push_back(id); }
    std::vector<std::string> chosen;
};

// The cart's add-card step, asked for by its storyboard name.
class AddCardStandIn : public veltro::AppBaseViewController {};

class CartPaymentListTest : public veltro::testing::PaymentScreenTest {
protected:
    void SetUp() override {
        PaymentScreenTest::SetUp();
        // A day of May 2024: a card of 04/24 has expired, one of 05/24 has not.
        loop->clock()->setNow(testsupport::utc(2024, 5, 10, 12));
        startDeviceSession();
        // Must match the id in optionsURL(); otherwise the list would ask for a URL that has no
        // scripted answer.
        rizirara::ShoppingCartEntity::shared()->cartID = "CART-1";
        // Registered under the name the add row asks for, so the test can recognise the step by
        // its type without building the real screen.
        platform::Storyboard::registerScene("SalesAddCreditCard", "SalesAddCreditCard",
                                            [] { return std::make_shared<AddCardStandIn>(); }, true);
        // The device pays with Visa alone, so new-card brands that include VISA allow the wallet
        // row, while a list of just DINERS does not.
        veltroui::ApplePayManager::setWalletNetworks({"Visa"});
        // Pushed before any list, so it is the screen that shows again once a list has left the
        // stack.
        opener = push(std::make_shared<CheckoutOpener>());
    }
    void TearDown() override {
        veltroui::ApplePayManager::setWalletNetworks({});
        rizirara::ShoppingCartEntity::shared()->clear();
        PaymentScreenTest::TearDown();
    }

    std::string optionsURL() const { return gateway("/api/digital/inappupgrade/orders/CART-1/payment/options"); }
    // Builds one stored card as the options answer carries it. The wallet id is what the row keeps
    // as its extra and what a tap hands back.
    static json card(const std::string& wallet, const std::string& brand, const std::string& number,
                     std::optional<std::string> expiry) {
        json shown = {{"walletEntryUniqueID", wallet},
                      {"creditCardNumber", number},
                      {"creditCardType", brand},
                      {"zipCode", "10001"},
                      {"walletPaymentAddressType", "OPTIONAL"}};
        // Without an expiry the key is left out altogether, not sent as null or as an empty
        // string.
        if (expiry) shown["expirationDate"] = *expiry;
        return shown;
    }
    // The cart's payment options: its stored cards, the kinds it allows and the new-card brands.
    void answer(const json& cards, const json& kinds = json::array({"NEW_CARD", "EXISTING_CARD", "APPLE_PAY"}),
                const json& brands = json::array({"VISA", "MASTER_CARD"})) {
        // Tests that loop script the same URL again and again; an answer kept from an earlier
        // round would hide the new one.
        forgetCachedAnswers();
        fake->script(optionsURL(),
                     rizirara::testing::Answer::respond(
                         200, json{{"accountCreditCards", cards},
                                   {"newCreditCard", {{"newPaymentAddressType", "OPTIONAL"}, {"creditCards", brands}}},
                                   {"type", kinds}}
                                  .dump()));
    }
    // Opens the list as the checkout's change action does.
    void openList(std::optional<std::string> selectedId = std::nullopt) {
        auto shown = std::dynamic_pointer_cast<SelectPaymentViewController>(
            veltro::Utils::getStoryboardInitialViewController("SelectPayment"));
        // On failure this returns before list is assigned, so list keeps its earlier value, which
        // is null in a test's first round.
        ASSERT_TRUE(shown);
        shown->setSalesFlow(true);
        // The choice is set before the push, so the rows are built with the chosen one already
        // known.
        shown->selectPaymentPresenter()->setSelectedId(std::move(selectedId));
        shown->selectPaymentPresenter()->setDelegate(opener);
        list = shown;
        push(shown);
    }
    void closeList() {
        // Pops without animation and then drains the loop, so the next round starts with the
        // opener on top and no work pending.
        selectedStack()->popToViewController(opener, false);
        loop->runUntilIdle();
    }
    const std::vector<std::shared_ptr<veltroui::ListRowItem>>& rows() const { return listRows(*list); }
    int rowIndex(const std::string& id, const std::optional<std::string>& extra = std::nullopt) const {
        return listRowIndex(*list, id, extra);
    }
    std::shared_ptr<ListRowSelectPaymentDetailItem> cardRow(const std::string& wallet) const {
        // Looks the card up by wallet id, not by place. A missing row gives a negative index and
        // so null, as does a row of another type, and callers assert on the result before using
        // it.
        const int index = rowIndex("PAYMENT_METHOD", wallet);
        return index < 0 ? nullptr : std::dynamic_pointer_cast<ListRowSelectPaymentDetailItem>(rows()[index]);
    }
    void tapRow(const std::string& id, const std::optional<std::string>& extra = std::nullopt) {
        tapListRow(*list, rowIndex(id, extra), id);
    }

    std::shared_ptr<CheckoutOpener> opener;
    std::shared_ptr<SelectPaymentViewController> list;
};

// The rows come from the cart, never from the account's wallet: its stored
// cards in order, the wallet row only when the cart allows it and the device
// can pay with one of the new-card brands' networks, and the add row. The
// chosen row is the checkout's wallet id only.
TEST_F(CartPaymentListTest, TheRowsFollowTheCartsCardsKindsBrandsAndTheCheckoutsChoice) {
    // In shape a trailing * marks the chosen row, and "-" stands for the rows before, between and
    // after the named ones. Two cards with the wallet allowed and W-2 chosen thus give nine
    // entries, with the * on the second PAYMENT_METHOD.
    struct Case {
        std::string name;
        json cards;
        json kinds;
        json brands;
        std::optional<std::string> selectedId;
        std::vector<std::string> shape;
    };
    const json two = json::array({card("W-1", "VISA", "****1111", "09/29"), card("W-2", "AMEX", "****0005", "03/28")});
    const json all = json::array({"NEW_CARD", "EXISTING_CARD", "APPLE_PAY"});
    const json visa = json::array({"VISA"});
    const std::vector<Case> cases{
        {"no cards, wallet allowed: the wallet row is not chosen by itself", json::array(), all, visa, std::nullopt,
         {"-", "APPLE_PAY", "-", "ADD_PAYMENT", "-"}},
        {"no cards, the checkout chose the wallet", json::array(), all, visa, std::string("APPLE_PAY"),
         {"-", "APPLE_PAY*", "-", "ADD_PAYMENT", "-"}},
        {"the cart allows no wallet payment", two, json::array({"NEW_CARD", "EXISTING_CARD"}), visa, std::nullopt,
         {"-", "PAYMENT_METHOD", "-", "PAYMENT_METHOD", "-", "ADD_PAYMENT", "-"}},
        {"no new-card brand has a network the device pays with", two, all, json::array({"DINERS"}), std::nullopt,
         {"-", "PAYMENT_METHOD", "-", "PAYMENT_METHOD", "-", "ADD_PAYMENT", "-"}},
        {"the checkout chose the second card", two, all, visa, std::string("W-2"),
         {"-", "PAYMENT_METHOD", "-", "PAYMENT_METHOD*", "-", "APPLE_PAY", "-", "ADD_PAYMENT", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer(c.cards, c.kinds, c.brands);
        openList(c.selectedId);
        EXPECT_EQ(listShape(*list), c.shape);
        EXPECT_EQ(veltro::testing::spacerRows(listRows(*list)), (std::vector<veltro::testing::SpacerRow>{{20, true}}))
            << "the gap above the list keeps its separator line";
        EXPECT_EQ(requestsTo(methodsURL()), 0) << "the account's wallet is not loaded";
        // Without this the lists of earlier cases would pile up on the stack above the opener.
        closeList();
    }
}

// A card row reads "<brand>-*<last four>" over the last four, with the
// brand's icon; the expired line follows the expiry as of the run's month.
TEST_F(CartPaymentListTest, ACardRowShowsItsBrandTheLastFourAndWhetherItHasExpired) {
    struct Case {
        std::string name;
        std::string brand;
        std::string number;
        std::optional<std::string> expiry;
        std::string title;
        std::string subtitle;
        std::string icon;
        bool expired;
    };
    // The clock stands in May 2024, so 05/24 is still valid and 04/24 has expired. A missing
    // expiry counts as expired, but one that does not read as MM/YY does not: "4/24" stays valid
    // although it names the same month as the expired "04/24". A number shorter than four digits
    // is shown whole, so "12" gives "Unknown-*12".
    const std::vector<Case> cases{
        {"a visa card valid this month", "VISA", "************1234", "05/24", "Visa-*1234", "1234", "visa", false},
        {"expired last month", "MASTERCARD", "5555", "04/24", "Mastercard-*5555", "5555", "mastercard", true},
        {"no expiry at all", "AMEX", "***0005", std::nullopt, "Amex-*0005", "0005", "amex", true},
        {"an expiry of four characters", "DISCOVER", "6011", "4/24", "Discover-*6011", "6011", "discover", false},
        {"an expiry with letters", "VISA", "1234", "ab/cd", "Visa-*1234", "1234", "visa", false},
        {"an unknown brand and a short number", "JCB", "12", "09/29", "Unknown-*12", "12", "unknown_card", false},
    };
    json cards = json::array();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index becomes the wallet id, W-0 to W-5, which lets the second loop find each case's
        // row whatever rows lie between the cards.
        cards.push_back(card("W-" + std::to_string(i), cases[i].brand, cases[i].number, cases[i].expiry));
    }
    answer(cards);
    openList();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        auto row = cardRow("W-" + std::to_string(i));
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->attributedTitle);
        EXPECT_EQ(row->attributedTitle->string(), c.title);
        ASSERT_TRUE(row->attributedSubTitle);
        EXPECT_EQ(row->attributedSubTitle->string(), c.subtitle);
        ASSERT_TRUE(row->paymentImage);
        // Looks for the brand's part within the image name, so a prefix or suffix in the name does
        // not matter.
        EXPECT_NE(row->paymentImage->name.find(c.icon), std::string::npos) << row->paymentImage->name;
        // An unset flag counts as not expired.
        EXPECT_EQ(row->isExpired.value_or(false), c.expired);
        EXPECT_EQ(static_cast<bool>(row->attributedSubsubTitle), c.expired);
        // The expectation above does not stop the test, so the line is checked again before it is
        // dereferenced.
        if (c.expired && row->attributedSubsubTitle) {
            EXPECT_EQ(row->attributedSubsubTitle->string(), veltro::getLocalizedString("PaymentMethod.Expired"));
            EXPECT_EQ(row->attributedSubsubTitle->runs().at(0).attributes.foregroundColor,
                      veltroui::Colors::appRedColor());
        }
    }
    // The checks above read the row items; this one proves that a title also reaches the window.
    EXPECT_TRUE(UIDriver::findText(window, "Visa-*1234"));
}

// A tap on a card or the wallet row hands its wallet id to the checkout and
// takes the list off the stack; a card shown as expired (by its date, or for
// want of one) is chosen like any other.
TEST_F(CartPaymentListTest, ATapHandsTheWalletIdToTheCheckout) {
    struct Case {
        std::string row;
        std::optional<std::string> extra;
        std::string handed;
    };
    const Case cases[] = {
        {"PAYMENT_METHOD", std::string("W-2"), "W-2"},
        {"PAYMENT_METHOD", std::string("W-OLD"), "W-OLD"},
        {"PAYMENT_METHOD", std::string("W-UNDATED"), "W-UNDATED"},
        {"APPLE_PAY", std::nullopt, "APPLE_PAY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handed);
        // One opener serves all four rounds, so an earlier id would otherwise still be in the
        // record.
        opener->chosen.clear();
        answer(json::array({card("W-1", "VISA", "****1111", "09/29"), card("W-2", "AMEX", "****0005", "03/28"),
                            card("W-OLD", "VISA", "****4444", "04/24"),
                            card("W-UNDATED", "MASTERCARD", "****5555", std::nullopt)}));
        // W-1 is preset but is not among the rows tapped, so an id handed back from the preset
        // instead of the tapped row would fail the test.
        openList(std::string("W-1"));
        tapRow(c.row, c.extra);
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(opener->chosen, std::vector<std::string>{c.handed});
        // The test still owns the list through its member, so it can be looked for after it has
        // left the stack. As the tap removes it, no closeList() is needed here.
        EXPECT_FALSE(onSelectedStack(list));
        EXPECT_EQ(topScreen(), opener);
    }
}

// A second selection delivered before the main queue turns (a click queued
// behind the first one) does not hand the choice back again.
TEST_F(CartPaymentListTest, ASelectionQueuedBehindTheFirstDoesNothing) {
    answer(json::array({card("W-1", "VISA", "****1111", "09/29")}));
    openList();
    const int index = rowIndex("PAYMENT_METHOD", std::string("W-1"));
    // A missing row gives a negative index, which must not reach the subscript below.
    ASSERT_GE(index, 0);
    // The item and the presenter are held in locals before the selection, so the second call does
    // not depend on what the first one does to the list.
    const auto item = rows()[index];
    auto presenter = list->selectPaymentPresenter();
    ASSERT_TRUE(UIDriver::selectRow(list->tableView(), {0, index}).ok()) << UIDriver::lastResult().reason();
    // Called straight after the row's selection, with no turn of the loop in between. Once the
    // loop had run, the list could already be gone and this would test another case.
    presenter->selectedItem(item);
    loop->runUntilIdle();
    // A repeated hand-back would leave W-1 here twice.
    EXPECT_EQ(opener->chosen, std::vector<std::string>{"W-1"});
}

// The add row asks for the cart's add-card step by name, directly on the checkout.
TEST_F(CartPaymentListTest, TheAddRowOpensTheCartsAddCardStepOnTheCheckout) {
    answer(json::array({card("W-1", "VISA", "****1111", "09/29")}));
    openList();
    tapRow("ADD_PAYMENT");
    EXPECT_TRUE(std::dynamic_pointer_cast<AddCardStandIn>(topScreen()));
    EXPECT_FALSE(onSelectedStack(list));
    // Guards the end()[-2] below, which needs at least two screens on the stack.
    ASSERT_GE(selectedStack()->viewControllers().size(), 2u);
    // The screen just under the top is the opener, so the add-card step took the list's place
    // instead of lying over it.
    EXPECT_EQ(selectedStack()->viewControllers().end()[-2], opener);
    EXPECT_TRUE(opener->chosen.empty());
}

// A failed load of the options shows the error and closes the list.
TEST_F(CartPaymentListTest, AFailedLoadShowsTheErrorAndClosesTheList) {
    forgetCachedAnswers();
    // Scripted directly because answer() replies with status 200.
    fake->script(optionsURL(), rizirara::testing::Answer::respond(500, R"({"errors":[{"code":"X","message":"down"}]})"));
    openList();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(list->selectPaymentPresenter()->displayedSections().empty());
    // Taps the alert's first action by whatever title it has, so the test does not depend on its
    // wording. The list is expected to be gone after this tap, not as soon as the alert shows.
    UIDriver::tapAlertAction(alert, alertTitles(alert).at(0));
    loop->runUntilIdle();
    EXPECT_FALSE(onSelectedStack(list));
    EXPECT_EQ(topScreen(), opener);
}

} // namespace cart_payment_list_tests
