/*
 * Drives the trade-in form of a new-line purchase through its real controls and checks what ends
 * up in the shared shopping session, in the alerts and on the fake server. A test usually scripts
 * the server, calls open() to walk from device choice past the pricing step, fills the form and
 * taps Continue; the outcome is then read from ShoppingEntity::shared(), shownAlert(),
 * eligibilityAsked() and planWallOpened. Order matters: a fault or an edit of the item answer has
 * to be in place before the load it should affect, and the event loop must run idle before results
 * are read. Tests that loop over cases share one fixture, so they clear faults, compare counters
 * with a baseline and pop the navigation stack between rounds.
 */
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/AALTradeInViewManager.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextInputTraits.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInScreenTest.hpp"
#include "tests/CorvanaApp/support/SharedPicker.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace aal_trade_in_screen_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;
using veltro::AALTradeInPresenter;
using veltro::AALTradeInViewController;
using veltro::PickerController;

// Twelve characters, the shortest serial number the form accepts. The locked one below is 14
// digits and so also well formed: Continue is enabled for it, and the refusal has to come from the
// eligibility answer, not from the field's own check.
constexpr const char* kESN = "A1B2C3D4E5F6";
constexpr const char* kLockedESN = "35000000009999";
constexpr const char* kEligibilityRoute = "/api/digital/lookup/accounts/{accountId}/device/tradein-eligibility-info";

// Every pricing list of an item answer, wherever the answer nests it.
void forEachPricing(nlohmann::json& node, const std::function<void(nlohmann::json&)>& edit) {
    // Edits happen in place on the parsed answer. The walk goes down through objects and arrays
    // alike and stops at plain values. The pricing key is left out of the descent, so its entries
    // are handed to the edit once and not searched for lists nested inside them.
    if (node.is_object()) {
        if (node.contains("contractPricings") && node["contractPricings"].is_array()) {
            for (auto& pricing : node["contractPricings"]) edit(pricing);
        }
        for (auto& [key, value] : node.items()) {
            if (key != "contractPricings") forEachPricing(value, edit);
        }
    } else if (node.is_array()) {
        for (auto& value : node) forEachPricing(value, edit);
    }
}

// A new line of Testphone 13 on the 36-month pricing, which needs a trade-in.
class TradeInForm : public veltro::testing::TradeInScreenTest {
protected:
    // The cast gives null when the flow lands on another screen. The check is an EXPECT because a
    // gtest ASSERT can't be used in a function that returns a value, so callers must test the
    // screen or its presenter before using it.
    std::shared_ptr<AALTradeInViewController> open() {
        chooseDevice(ShoppingEntity::Flow::grossAdd);
        auto screen = std::dynamic_pointer_cast<AALTradeInViewController>(leavePricingStep());
        EXPECT_TRUE(screen) << "the flow opens the trade-in form";
        return screen;
    }
    // Passes a null screen on as a null presenter, so a test can write presenter(open()) and guard
    // both steps with a single ASSERT_TRUE(owner).
    std::shared_ptr<AALTradeInPresenter> presenter(const std::shared_ptr<AALTradeInViewController>& screen) {
        return screen ? screen->presenter() : nullptr;
    }
    void pick(const std::shared_ptr<veltro::ValidatingField>& field, const std::string& title) {
        veltro::testing::pickInSharedPicker(*loop, field, title);
    }
    // Replaces the whole text instead of adding to it, then ends editing and lets the loop settle,
    // so Continue's state can be read right after. A failing ASSERT here leaves only this helper;
    // the calling test still goes on.
    void type(const std::shared_ptr<veltro::ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        UIDriver::endEditing(field);
        loop->runUntilIdle();
    }
    void fill(const std::shared_ptr<AALTradeInPresenter>& owner, const std::string& esn,
              const std::string& model = "Testphone 10") {
        // The order is fixed by the form: make opens only once a carrier is chosen, and model only
        // once a make is chosen. Picking a different carrier later would empty both again.
        pick(owner->carrier(), "Carrier One");
        pick(owner->make(), "Testphone Co");
        pick(owner->model(), model);
        type(owner->ESN(), esn);
    }
    void tapContinue(const std::shared_ptr<AALTradeInPresenter>& owner) {
        ASSERT_TRUE(owner->continueButton());
        ASSERT_TRUE(UIDriver::tapButton(owner->continueButton()).ok()) << UIDriver::lastResult().reason();
        // The second tap comes without a loop run in between, to catch a Continue that would start
        // its work twice. Its result is deliberately not asserted; the callers prove the point by
        // expecting one set of questions and one plan wall.
        UIDriver::tapButton(owner->continueButton());
        loop->runUntilIdle();
    }
    bool shows(const std::string& text) { return static_cast<bool>(UIDriver::findText(window, text)); }
    // The 24 months become a second trade-in offer, with a promotion of its own.
    void offerTradeInOnTwentyFourMonths() {
        editItemAnswer([](nlohmann::json& item) {
            forEachPricing(item, [](nlohmann::json& pricing) {
                // Only the pricing with this id changes, the other pricings stay as served.
                // Requiring a trade-in and carrying a promotion are both needed for an offer to be
                // asked about, so together with the 36 months this makes two eligibility questions
                // per Continue.
                if (pricing["contractInfo"]["contractId"] == "ITEM-TP13-128-MID-FIN24") {
                    pricing["contractInfo"]["tradeInRequired"] = true;
                    pricing["contractInfo"]["promoCode"] = "TRADE24";
                }
            });
        });
    }
    void answerEveryCheckEligible() {
        // A fault with status 200 simply replaces the server's answer. No use count is set, so it
        // serves the checks of both offers; a fault added after it with times = 1 can still change
        // a single one of them.
        sandbox::Fault eligible;
        eligible.method = "GET";
        eligible.path = kEligibilityRoute;
        eligible.status = 200;
        eligible.body = R"({"eligibility": true, "appleLocked": false})";
        server->addFault(eligible);
    }
};

// The road: carrier, make and model from the pickers, the serial number
// typed, Continue (tapped twice) asks once; the offer's pricing and the
// device are in the session and the plan wall is asked for once.
TEST_F(TradeInForm, AnEligibleDeviceGoesIntoTheSessionAndThePlanWallIsAskedForOnce) {
    auto screen = open();
    auto owner = presenter(screen);
    ASSERT_TRUE(owner);
    EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Trade in your device"));
    for (const char* text :
         {"Trade in your phone",
          "Tell us about the phone you are bringing to see if it qualifies for a trade-in offer.", "How trade-in works",
          "Once your order ships, we send you a kit to return your old device. Your credit starts after we receive and "
          "inspect it."}) {
        // Scrolls to each text because the lower ones may lie outside the visible part of the
        // form.
        EXPECT_TRUE(UIDriver::scrollToText(window, text)) << text;
    }
    EXPECT_EQ(owner->carrier()->placeholder(), "Current carrier");
    EXPECT_EQ(owner->make()->placeholder(), "Make");
    EXPECT_EQ(owner->ESN()->returnKeyType(), platform::ReturnKeyType::done);
    EXPECT_FALSE(owner->continueButton()->isEnabled());

    pick(owner->carrier(), "Carrier One");
    pick(owner->make(), "Testphone Co");
    pick(owner->model(), "Testphone 10");
    EXPECT_FALSE(owner->continueButton()->isEnabled()) << "no serial number yet";
    type(owner->ESN(), kESN);
    ASSERT_TRUE(owner->continueButton()->isEnabled());

    tapContinue(owner);
    // One question although Continue was tapped twice: only the 36-month pricing is a trade-in
    // offer here, as the 24 months have not been edited into one.
    EXPECT_EQ(eligibilityAsked(), 1u);
    EXPECT_EQ(planWallOpened, 1);
    EXPECT_FALSE(shownAlert());
    auto session = ShoppingEntity::shared();
    ASSERT_TRUE(session->contractPricing);
    EXPECT_EQ(session->contractPricing->contractInfo.contractID, kTradeInPricing);
    ASSERT_TRUE(session->aalTradeInInfo);
    EXPECT_EQ(session->aalTradeInInfo->deviceCarrier, "Carrier One");
    EXPECT_EQ(session->aalTradeInInfo->deviceManufacturer, "Testphone Co");
    // The product id depends on the carrier as well as the model: the same Testphone 10 picked
    // under Carrier Two has the id TRD-TP10-C2.
    EXPECT_EQ(session->aalTradeInInfo->productID, "TRD-TP10");
    EXPECT_EQ(session->aalTradeInInfo->deviceESN, kESN);
    EXPECT_FALSE(session->aalTradeInInfo->subscriberDevice);

    bool reported = false;
    for (const auto& event : analytics->events) {
        // Only the end of the event name is compared, so whatever page name precedes the colon
        // doesn't matter. The device is reported as carrier, make and model joined with bars.
        if (event.kind == "action" && event.name.ends_with(": Gross Add - Trade In Accepted")) {
            reported = true;
            EXPECT_EQ(event.data.at("app.deviceTradedIn"), "Carrier One|Testphone Co|Testphone 10");
        }
        // Runs over the data of every recorded event, not only the accepted one: the serial number
        // may be stored in the session but must not turn up in any analytics value, not even as
        // part of a longer text.
        for (const auto& [key, value] : event.data) EXPECT_EQ(value.find(kESN), std::string::npos) << key;
    }
    EXPECT_TRUE(reported);
}

// An alternate product id of the answer is the device's product id in the session.
TEST_F(TradeInForm, TheAnswersAlternateProductIdIsStored) {
    auto owner = presenter(open());
    ASSERT_TRUE(owner);
    pick(owner->carrier(), "Carrier One");
    pick(owner->make(), "Pixelmark");
    pick(owner->model(), "Pixelmark 5");
    type(owner->ESN(), kESN);
    tapContinue(owner);
    ASSERT_TRUE(ShoppingEntity::shared()->aalTradeInInfo);
    EXPECT_EQ(ShoppingEntity::shared()->aalTradeInInfo->productID, "TRD-PM5-R");
}

// A refused device shows the content's refusal and writes nothing; the form
// stays as filled and Continue can be tried again.
TEST_F(TradeInForm, ALockedDeviceIsRefusedAndNothingIsWritten) {
    auto owner = presenter(open());
    ASSERT_TRUE(owner);
    // Read after the form has opened and before Continue, so it is the pricing chosen in the
    // pricing step. The refusal must leave that choice in place, which is checked below by its
    // contract id.
    const auto chosen = ShoppingEntity::shared()->contractPricing;
    fill(owner, kLockedESN);
    tapContinue(owner);
    EXPECT_EQ(eligibilityAsked(), 1u);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "This phone doesn't qualify for a trade-in offer.");
    EXPECT_EQ(planWallOpened, 0);
    EXPECT_FALSE(ShoppingEntity::shared()->aalTradeInInfo);
    ASSERT_TRUE(ShoppingEntity::shared()->contractPricing);
    EXPECT_EQ(ShoppingEntity::shared()->contractPricing->contractInfo.contractID, chosen->contractInfo.contractID);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(owner->continueButton()->isEnabled());
    EXPECT_EQ(owner->ESN()->text(), kLockedESN);
}

// Trade-in pricings without a promotion ask nothing and end in the refusal.
TEST_F(TradeInForm, WithoutAPromotionNoQuestionGoesOut) {
    editItemAnswer([](nlohmann::json& item) {
        // Relies on each pricing having a contractInfo object: indexing a missing one would insert
        // null, and erasing a key from null throws. A pricing that has no promoCode is fine, since
        // erasing an absent key does nothing.
        forEachPricing(item, [](nlohmann::json& pricing) { pricing["contractInfo"].erase("promoCode"); });
    });
    auto owner = presenter(open());
    ASSERT_TRUE(owner);
    fill(owner, kESN);
    tapContinue(owner);
    // No request at all, yet the user sees the same refusal text as for a device the server turned
    // down. The count tells the two cases apart.
    EXPECT_EQ(eligibilityAsked(), 0u);
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "This phone doesn't qualify for a trade-in offer.");
    EXPECT_EQ(planWallOpened, 0);
    EXPECT_FALSE(ShoppingEntity::shared()->aalTradeInInfo);
}

// Two trade-in offers both take the device: the first in the item's pricing
// order (the 36 months before the 24 months, made a trade-in offer here) is
// stored, whether its answer comes first or last.
TEST_F(TradeInForm, OfSeveralEligibleOffersTheFirstInPricingOrderIsTaken) {
    // Both rounds run in one fixture, so the request counter keeps growing. Each round therefore
    // compares with askedBefore, while planWallOpened is left to add up to 2 and is checked after
    // the loop.
    for (const bool firstAnswerLate : {false, true}) {
        SCOPED_TRACE(firstAnswerLate ? "the first offer's answer comes last" : "answers in order");
        server->clearFaults();
        offerTradeInOnTwentyFourMonths();
        answerEveryCheckEligible();
        if (firstAnswerLate) {
            // Added after the eligible answer and used up by one request. It delays the first
            // offer's check by 3000 ms and leaves the second on time, so the 24-month answer
            // arrives while the 36-month one is still pending. Taking whichever answer comes first
            // would store the wrong pricing.
            sandbox::Fault late;
            late.method = "GET";
            late.path = kEligibilityRoute;
            late.delayMs = 3000;
            late.times = 1;
            server->addFault(late);
        }
        auto screen = open();
        auto owner = presenter(screen);
        ASSERT_TRUE(owner);
        const auto askedBefore = eligibilityAsked();
        fill(owner, kESN);
        tapContinue(owner);
        // Moves the loop's clock 4 seconds on, past the 3-second delay, so both answers are in
        // before the session is read. In the round without a delay it changes nothing.
        loop->advance(4.0);
        loop->runUntilIdle();
        EXPECT_EQ(eligibilityAsked() - askedBefore, 2u);
        ASSERT_TRUE(ShoppingEntity::shared()->contractPricing);
        EXPECT_EQ(ShoppingEntity::shared()->contractPricing->contractInfo.contractID, "ITEM-TP13-128-MID-FIN36");
        EXPECT_TRUE(ShoppingEntity::shared()->aalTradeInInfo);
        // Takes this round's screens off the stack, so the next open() starts from the root again.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
    EXPECT_EQ(planWallOpened, 2);
}

// A load that fails shows its error; once it is dismissed the screen closes,
// and the form is never built.
TEST_F(TradeInForm, AFailedLoadShowsItsErrorAndClosesTheScreenWithoutAForm) {
    struct Case {
        const char* name;
        const char* path;
    };
    for (const auto& c : std::vector<Case>{
             {"the trade-in choices", "/content/dam/veltro/commerce/tradein-dropdown.config.json"},
             {"the device item", "/api/digital/lookup/accounts/{accountId}/devices/deviceitems/{itemId}"},
             {"the upgrade page", "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json"},
         }) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        // Comes before the fault is added, so the steps leading up to the form load normally and
        // the failure meets the trade-in screen's own load. With the fault in place earlier,
        // choosing the device could already fail.
        chooseDevice(ShoppingEntity::Flow::grossAdd);
        sandbox::Fault failing;
        failing.method = "GET";
        failing.path = c.path;
        failing.status = 500;
        server->addFault(failing);
        auto screen = std::dynamic_pointer_cast<AALTradeInViewController>(leavePricingStep());
        ASSERT_TRUE(screen);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_FALSE(screen->presenter()->continueButton()) << "no form";
        // Taps the first action by whatever title it has, so the test doesn't depend on the
        // button's wording for each kind of error.
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok())
            << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_NE(topScreen(), screen) << "the screen closes";
        EXPECT_FALSE(shownAlert()) << "one error only";
        server->clearFaults();
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A failed check is shown when no offer took the device, and the form stays
// as filled; an offer that took the device wins over a failed check of
// another offer, whose failure is not shown.
TEST_F(TradeInForm, AFailedCheckIsShownOnlyWhenNoOfferTookTheDevice) {
    struct Case {
        const char* name;
        bool otherEligible;
    };
    for (const auto& c : std::vector<Case>{{"every check fails", false}, {"the other offer takes it", true}}) {
        SCOPED_TRACE(c.name);
        server->clearFaults();
        // The fixture outlives the round, so the count starts again from zero here; the two cases
        // expect different values, 0 and 1.
        planWallOpened = 0;
        offerTradeInOnTwentyFourMonths();
        if (c.otherEligible) {
            answerEveryCheckEligible();
        }
        sandbox::Fault failing;
        failing.method = "GET";
        failing.path = kEligibilityRoute;
        failing.status = 500;
        // With times = 1 one check gets the 500 and the other falls through to the eligible answer
        // added before it. Without a limit, and with no eligible answer registered, both checks
        // fail.
        if (c.otherEligible) failing.times = 1;
        server->addFault(failing);
        auto screen = open();
        auto owner = presenter(screen);
        ASSERT_TRUE(owner);
        // The session is shared between rounds, so a device left from an earlier one would make
        // the checks below pass or fail for the wrong reason.
        ShoppingEntity::shared()->aalTradeInInfo.reset();
        const auto askedBefore = eligibilityAsked();
        fill(owner, kESN);
        // Cleared after the form is filled and right before Continue, so only events caused by the
        // checks are counted.
        analytics->events.clear();
        tapContinue(owner);
        EXPECT_EQ(eligibilityAsked() - askedBefore, 2u);
        std::size_t reports = 0;
        // Adds one for each event that carries the error key. Two offers are asked, so two reports
        // are expected when both fail and one when the other offer takes the device: the failure
        // is hidden from the user but still reported.
        for (const auto& event : analytics->events) reports += event.data.count("app.errorHandling") > 0;
        EXPECT_EQ(reports, c.otherEligible ? 1u : 2u) << "each failed check is reported";
        if (c.otherEligible) {
            EXPECT_FALSE(shownAlert());
            EXPECT_EQ(planWallOpened, 1);
            EXPECT_TRUE(ShoppingEntity::shared()->aalTradeInInfo);
        } else {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            // A check that could not be made must not read like a refusal, because the device may
            // well qualify when the user tries again.
            EXPECT_NE(alert->message(), "This phone doesn't qualify for a trade-in offer.");
            EXPECT_EQ(planWallOpened, 0);
            EXPECT_FALSE(ShoppingEntity::shared()->aalTradeInInfo);
            ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok())
                << UIDriver::lastResult().reason();
            loop->runUntilIdle();
            EXPECT_EQ(topScreen(), screen) << "the form stays";
            EXPECT_EQ(owner->ESN()->text(), kESN);
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Picking another carrier empties make and model: Continue is off at once,
// before anything is typed again; picking the same carrier keeps everything.
TEST_F(TradeInForm, EveryPickChecksContinueAgain) {
    auto owner = presenter(open());
    ASSERT_TRUE(owner);
    fill(owner, kESN);
    ASSERT_TRUE(owner->continueButton()->isEnabled());
    pick(owner->carrier(), "Carrier One");
    EXPECT_TRUE(owner->continueButton()->isEnabled()) << "the same carrier keeps the device";
    EXPECT_EQ(owner->selectedProductID(), std::optional<std::string>("TRD-TP10"));
    pick(owner->carrier(), "Carrier Two");
    EXPECT_EQ(owner->make()->text(), "");
    EXPECT_EQ(owner->model()->text(), "");
    EXPECT_FALSE(owner->selectedProductID());
    EXPECT_FALSE(owner->continueButton()->isEnabled());
    // The serial number is not typed again after the carrier change. That Continue comes back with
    // the model pick shows that the change empties make and model but keeps the serial number.
    pick(owner->make(), "Testphone Co");
    EXPECT_FALSE(owner->continueButton()->isEnabled());
    pick(owner->model(), "Testphone 10");
    EXPECT_TRUE(owner->continueButton()->isEnabled());
    EXPECT_EQ(owner->selectedProductID(), std::optional<std::string>("TRD-TP10-C2"));
}

// Make before a carrier, and model before both, open nothing and show no keyboard.
TEST_F(TradeInForm, ALevelOpensOnlyAfterTheOneAboveIsChosen) {
    auto owner = presenter(open());
    ASSERT_TRUE(owner);
    for (const auto& field : {owner->make(), owner->model()}) {
        UIDriver::tap(field);
        loop->runUntilIdle();
        EXPECT_FALSE(PickerController::sharedInstance()->isShowing());
        EXPECT_FALSE(field->isEditing());
    }
    pick(owner->carrier(), "Carrier One");
    // Carrier is now chosen but make is not, so model must still stay shut: a chosen carrier alone
    // is not enough to open the third level.
    UIDriver::tap(owner->model());
    loop->runUntilIdle();
    EXPECT_FALSE(PickerController::sharedInstance()->isShowing());
}

// Each level's panel and its list are named by the field that opened it: a
// screen reader says what is picked as the panel comes in.
TEST_F(TradeInForm, EachLevelsPanelIsNamedByItsField) {
    auto owner = presenter(open());
    ASSERT_TRUE(owner);
    auto picker = PickerController::sharedInstance();
    // Listed from the top level down, because each panel opens only after the pick before it. The
    // picker is driven by hand here, as its title and list label have to be read while the panel
    // is up. Done closes the shared panel before the next field is tapped.
    const std::vector<std::pair<std::shared_ptr<veltro::ValidatingField>, std::string>> levels{
        {owner->carrier(), "Carrier One"}, {owner->make(), "Testphone Co"}, {owner->model(), "Testphone 10"}};
    std::vector<std::string> panels;
    std::vector<std::string> lists;
    for (const auto& [field, choice] : levels) {
        UIDriver::tap(field);
        loop->runUntilIdle();
        ASSERT_TRUE(picker->isShowing()) << field->placeholder();
        panels.push_back(picker->title());
        lists.push_back(picker->pickerView()->componentLabel(0));
        ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), choice).ok()) << UIDriver::lastResult().reason();
        ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
        loop->runUntilIdle();
    }
    const std::vector<std::string> fields{owner->carrier()->placeholder(), owner->make()->placeholder(),
                                          owner->model()->placeholder()};
    EXPECT_EQ(panels, fields);
    EXPECT_EQ(lists, fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"Current carrier", "Make", "Model"}));
}

// The serial number is 12 to 20 ASCII letters or digits.
TEST_F(TradeInForm, TheSerialNumberDecidesContinue) {
    auto owner = presenter(open());
    ASSERT_TRUE(owner);
    pick(owner->carrier(), "Carrier One");
    pick(owner->make(), "Testphone Co");
    pick(owner->model(), "Testphone 9");
    struct Case {
        std::string esn;
        bool valid;
    };
    // Lengths 11, 12, 20 and 21 test both sides of each limit. The last two have 13 characters, a
    // valid length, so they fail only because of the hyphen and the space.
    const std::vector<Case> cases = {{"A1B2C3D4E5F", false},        {"A1B2C3D4E5F6", true},
                                     {"A1B2C3D4E5F6G7H8I9J0", true}, {"A1B2C3D4E5F6G7H8I9J0K", false},
                                     {"A1B2C3-D4E5F6", false},      {"A1B2C3 D4E5F6", false}};
    for (const auto& c : cases) {
        type(owner->ESN(), c.esn);
        EXPECT_EQ(owner->continueButton()->isEnabled(), c.valid) << c.esn;
    }
}

// The info button shows the content's explanation of the serial number.
TEST_F(TradeInForm, TheInfoButtonExplainsTheSerialNumber) {
    auto screen = open();
    ASSERT_TRUE(screen);
    presenter(screen)->infoButtonTapped();
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert());
    // A missing attributed message yields npos, just as a text without the sentence does, so the
    // expectation fails in both cases without dereferencing null.
    EXPECT_NE(shownAlert()->attributedMessage()
                  ? shownAlert()->attributedMessage()->string().find(
                        "Find the IMEI in your phone's settings, under About, or dial *#06#.")
                  : std::string::npos,
              std::string::npos);
}

// A second build replaces the first: the same rows once, the presenter's
// fields on the new ones (Next on the three pickers, Done on the serial
// number), one Continue, disabled again over the empty fields.
TEST_F(TradeInForm, BuildingTheFormAgainReplacesItsRows) {
    auto screen = open();
    auto owner = presenter(screen);
    ASSERT_TRUE(owner);
    const auto form = screen->stackView();
    const auto bottom = screen->bottomStackView();
    ASSERT_TRUE(form && bottom);
    // Texts, row count and Continue's title are taken before the rebuild as the yardstick for it.
    // Rows added to the old ones instead of replacing them would show up as a longer text list and
    // a higher count.
    const auto texts = veltro::testing::shownTexts(form);
    const auto rows = form->arrangedSubviews().size();
    const auto title = owner->continueButton()->title(platform::ControlState::normal);

    owner->viewManager()->buildUI();
    loop->runUntilIdle();

    EXPECT_EQ(veltro::testing::shownTexts(form), texts);
    EXPECT_EQ(form->arrangedSubviews().size(), rows);
    const auto fields = veltro::testing::viewsOfKind<veltro::ValidatingField>(form);
    // Compares addresses, not contents: the old fields and the new ones are all empty and look
    // alike. If the presenter kept the old ones, typing on the screen would no longer reach it.
    // The order counts too, carrier first and serial number last.
    std::vector<const void*> shown;
    for (const auto& field : fields) shown.push_back(field.get());
    const std::vector<const void*> handed{owner->carrier().get(), owner->make().get(), owner->model().get(),
                                          owner->ESN().get()};
    EXPECT_EQ(shown, handed) << "the presenter holds the fields on the screen";
    std::vector<platform::ReturnKeyType> keys;
    for (const auto& field : fields) keys.push_back(field->returnKeyType());
    using Key = platform::ReturnKeyType;
    EXPECT_TRUE(keys == (std::vector<Key>{Key::next, Key::next, Key::next, Key::done}))
        << "Next on carrier, make and model, Done on the serial number; " << keys.size() << " fields";
    std::vector<std::shared_ptr<platform::Button>> continues;
    for (const auto& button : veltro::testing::viewsOfKind<platform::Button>(bottom)) {
        // The bottom stack may hold other buttons, so only those with Continue's title are
        // counted.
        if (button->title(platform::ControlState::normal) == title) continues.push_back(button);
    }
    ASSERT_EQ(continues.size(), 1u);
    EXPECT_EQ(continues.front(), owner->continueButton());
    EXPECT_FALSE(owner->continueButton()->isEnabled());
}

// Without the item in the session the internal error shows and nothing is asked.
TEST_F(TradeInForm, WithoutAnItemNothingLoads) {
    chooseDevice(ShoppingEntity::Flow::grossAdd);
    // Removed after the device is chosen, as that step fills the session, and before the trade-in
    // screen opens. The request count is taken at the same point, so item requests made while
    // choosing don't count against the screen.
    ShoppingEntity::shared()->itemId.reset();
    const auto itemAsks = asked("deviceitems");
    auto screen = std::dynamic_pointer_cast<AALTradeInViewController>(leavePricingStep());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(shownAlert());
    EXPECT_FALSE(screen->presenter()->continueButton());
    EXPECT_EQ(asked("deviceitems"), itemAsks);
}

} // namespace aal_trade_in_screen_tests
