/*
 * Drives the upgrade checkout through the application's own screens and checks both what they show
 * and what they post. The fixture signs a user in and scripts the location; its helpers tap
 * controls, run the loop until it is idle, and read the result back from the view tree or the
 * recorded requests. One test goes from personal information through pickup to the confirmation,
 * one opens the forms from the order summary and returns to it, and one walks from the review cart
 * to an emptied cart. A step relies on the screen that the step before it left on top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/SandboxRequest.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace checkout_pickup_sandbox_tests {

using platform::UIDriver;
using Lines = std::vector<std::string>;
using Row = SalesAddressViewManager::Row;

// The default line's one-device upgrade (Testphone 13 256 GB, at full price
// or financed) in the Sandbox cart; the device stands in the Loop, whose
// store is the line's favourite but has no device to pick up, and Lakeview
// lies farther north. Every screen of the road is the application's own,
// answered by the Sandbox; only the location fix is scripted.
class CheckoutPickupSandboxTest : public SandboxScreenTest {
protected:
    // The base fixture has to be set up before a user can be signed in. The scripted location is
    // in place before a test pushes its first screen, so the nearest store is worked out from this
    // fix and not from the machine's own position.
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
        location = std::make_shared<platform::FakeLocationProvider>();
        location->setAuthorizationStatus(platform::AuthorizationStatus::authorizedWhenInUse);
        platform::Location inTheLoop;
        inTheLoop.latitude = 41.8800;
        inTheLoop.longitude = -87.6300;
        inTheLoop.horizontalAccuracy = 10;
        location->setLastLocation(inTheLoop);
        platform::LocationProvider::setShared(location);
    }
    // A failed assertion returns only from this function, which is why callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void putFullPriceUpgrade() {
        ASSERT_TRUE(upgradeInSandboxCart(*this, "ITEM-TP13-256-MID", "ITEM-TP13-256-MID-FULL"));
    }
    // The location provider is shared by the whole process, so it is reset here to keep the
    // scripted fix from reaching a later test. The base is torn down first, while the fake is
    // still installed.
    void TearDown() override {
        SandboxScreenTest::TearDown();
        platform::LocationProvider::setShared(nullptr);
    }

    // Gives null when the screen on top is of another kind, so asserting on the result is also the
    // check that navigation reached the expected step.
    template <typename Screen>
    std::shared_ptr<Screen> top() const {
        return std::dynamic_pointer_cast<Screen>(selectedStack()->topViewController());
    }
    // Asserts that the tap was accepted, so it cannot be used on a button that is expected to
    // refuse it. Running the loop afterwards lets the work started by the tap finish before the
    // caller looks at the screen or at the posted requests.
    void tap(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button);
        const auto result = UIDriver::tapButton(button);
        ASSERT_TRUE(result.ok()) << result.reason();
        loop->runUntilIdle();
    }
    // The delivery step's option row whose tap target carries `binding`.
    static std::shared_ptr<platform::View> optionRow(const std::shared_ptr<platform::View>& root,
                                                     const std::string& binding) {
        // Depth-first search that tests a view before its children and stops at the first match; a
        // null root or no match gives null.
        if (!root) return nullptr;
        if (bindingText(*root) == binding) return root;
        for (const auto& child : root->subviews()) {
            if (auto found = optionRow(child, binding)) return found;
        }
        return nullptr;
    }
    void tapOption(const std::shared_ptr<SalesShippingViewController>& page, const std::string& binding) {
        auto row = optionRow(page->mainStackView(), binding);
        ASSERT_TRUE(row) << binding;
        ASSERT_TRUE(UIDriver::tap(row).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The summary card whose texts hold `text`.
    std::shared_ptr<veltroui::CardView> summaryCard(const std::shared_ptr<OrderSummaryViewController>& summary,
                                                    const std::string& text) const {
        for (const auto& card : viewsOfKind<veltroui::CardView>(summary->stackView())) {
            const auto texts = shownTexts(card->contentView());
            // The text must equal one whole shown text, not just be part of one. Looking for "Alex
            // Rivera" would miss a card that shows the name only inside a longer sentence.
            if (std::find(texts.begin(), texts.end(), text) != texts.end()) return card;
        }
        return nullptr;
    }
    // Collects the bodies of the POST requests recorded so far, in order, so the counts in the
    // tests cover the test up to that point and not just the last tap. The ending is compared with
    // the end of the URL. A request without a body counts as an empty object, and a body that is
    // not JSON becomes a discarded value instead of throwing, so it still counts.
    std::vector<nlohmann::json> posted(const std::string& ending) const {
        std::vector<nlohmann::json> bodies;
        for (const auto& request : transport->requests()) {
            if (request.method == "POST" && request.url.ends_with(ending)) {
                bodies.push_back(nlohmann::json::parse(request.body.value_or("{}"), nullptr, false));
            }
        }
        return bodies;
    }
    // A Lakeview slot as the Sandbox answers it: `days` after the run's day, at a Chicago time.
    std::string slot(int days, const char* time) const {
        // Dates are counted from the Sandbox's run day, not from a fixed calendar day, so the
        // expected slots move along with the ones it offers. With a run day of 4 March, one day on
        // and "T09:30:00.000-0600" give the 5th at half past nine.
        const auto runDay = sandbox::FixtureDates::dayNumber(server->documents().dates().runDay());
        return sandbox::FixtureDates::dateText(runDay.value_or(0) + days) + time;
    }
    // The same slot written as the delivery record sends it, by hand: "E, dd MMM yyyy HH:mm:ss 'GMT'".
    std::string gmtText(int days, const char* utcTime) const {
        // The table starts with Thursday because day number 0 is taken to be 1 January 1970, a
        // Thursday. Day 19787, for example, leaves 5 when divided by 7 and so gives "Tue".
        static const char* const weekdays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
        static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const auto runDay = sandbox::FixtureDates::dayNumber(server->documents().dates().runDay()).value_or(0);
        const int day = runDay + days;
        const std::string date = sandbox::FixtureDates::dateText(day);  // yyyy-MM-dd
        // The parts are cut from yyyy-MM-dd by position: "2024-03-05" gives day "05", month "03",
        // which is index 2 and so "Mar", and year "2024". The time is passed in already converted
        // to UTC, so `days` must be the UTC day too; an evening slot in Chicago could fall on the
        // next one.
        return std::string(weekdays[day % 7]) + ", " + date.substr(8, 2) + " " +
               months[std::stoi(date.substr(5, 2)) - 1] + " " + date.substr(0, 4) + " " + utcTime + " GMT";
    }
    void pickState(const std::shared_ptr<SalesAddressViewController>& form, const std::string& code) {
        // The state is chosen in a picker that the form presents, not typed. The result of this
        // tap is not looked at, because the assertion on the presented picker fails if it did not
        // open.
        UIDriver::tap(form->presenter()->viewManager()->row(Row::state)->textboxEntry());
        auto picker = std::dynamic_pointer_cast<PickerController>(form->presentedViewController());
        ASSERT_TRUE(picker);
        // The loop's clock is moved on after the picker opens and again after Done, so that timed
        // work of presenting and dismissing it is over before the next control is used.
        loop->advance(1);
        ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), code, 0).ok());
        ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
        loop->advance(1);
        loop->runUntilIdle();
    }

    std::shared_ptr<platform::FakeLocationProvider> location;
};

// Personal information → delivery step → pickup: the nearest store with the
// device (not the Loop, nearer and the favourite, without it), its days
// ascending as "E, MMM d" and the chosen day's times as "h:mm a"; Continue
// saves one delivery with the store's full id, 15 minutes and the slot in
// GMT, and the real order summary opens; its order button places the order
// and the real confirmation shows the store and the slot.
TEST_F(CheckoutPickupSandboxTest, PickupAtTheNearestStoreWithStockLeadsToTheOrderSummary) {
    ASSERT_NO_FATAL_FAILURE(putFullPriceUpgrade());
    // The card and its billing address were given before this road.
    sandbox::SandboxRequest card;
    // This request is handed straight to the server, not sent by a screen. It marks the cart's
    // sections as done, so the order can be placed at the end although this test never fills in a
    // card or billing address.
    card.method = "POST";
    card.target = "/__sandbox/cart-sections";
    card.body = R"({"accountId": "100000001"})";
    ASSERT_EQ(server->handle(card).status, 200);
    auto info = std::dynamic_pointer_cast<SalesPersonalInfoViewController>(
        platform::Storyboard::named("SalesPersonalInfo")->instantiateInitialViewController());
    ASSERT_TRUE(info);
    push(info);
    loop->runUntilIdle();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    tap(info->presenter()->continueButton());

    auto page = top<SalesShippingViewController>();
    ASSERT_TRUE(page) << joinedLog();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    auto presenter = page->presenter();
    // The store is already selected before the pickup option is tapped.
    ASSERT_TRUE(presenter->selectedStore());
    EXPECT_EQ(presenter->selectedStore()->storeId, "2101");
    tapOption(page, SalesShippingPresenter::kPickupBinding);
    // Pickup alone is not enough: Continue stays disabled until both a day and a time are chosen,
    // which the check after the time selection confirms.
    EXPECT_FALSE(presenter->continueButton()->isEnabled());

    // Three slots on two days. The first day has two of them, so it must appear once in the list
    // of days and give two entries in the list of times.
    const auto firstDayLate = *toLocalDate(slot(1, "T15:00:00.000-0600"));
    const auto firstDayEarly = *toLocalDate(slot(1, "T09:30:00.000-0600"));
    const auto secondDay = *toLocalDate(slot(2, "T10:00:00.000-0600"));
    auto dayCell = presenter->apppointmentDateCell();
    ASSERT_TRUE(dayCell);
    const auto days = dayCell->datesArray().value_or(Lines{});
    EXPECT_EQ(days, (Lines{getWeekMonthDayFormat(firstDayEarly), getWeekMonthDayFormat(secondDay)}));
    // The expected values above come from the application's own formatting functions, so a wrong
    // format would match itself. This pattern checks the shape separately, for example "Tue, Mar
    // 5"; the times below get the same treatment.
    for (const auto& day : days) EXPECT_TRUE(std::regex_match(day, std::regex("[A-Z][a-z]{2}, [A-Z][a-z]{2} \\d{1,2}"))) << day;
    ASSERT_TRUE(UIDriver::selectItem(dayCell->collectionView(), {0, 0}).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    // The time cell is read only after a day has been selected, since the times it offers belong
    // to that day.
    auto timeCell = presenter->apppointmentTimeCell();
    ASSERT_TRUE(timeCell);
    const auto times = timeCell->datesArray().value_or(Lines{});
    // The order is by time of day and not by text: 9:30 AM comes before 3:00 PM, although "3"
    // sorts before "9" as a character.
    EXPECT_EQ(times, (Lines{hourOfDay(firstDayEarly), hourOfDay(firstDayLate)}));
    for (const auto& time : times) EXPECT_TRUE(std::regex_match(time, std::regex("\\d{1,2}:\\d{2} (AM|PM)"))) << time;
    ASSERT_TRUE(UIDriver::selectItem(timeCell->collectionView(), {0, 0}).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(presenter->continueButton()->isEnabled());

    tap(presenter->continueButton());
    const auto deliveries = posted("/delivery");
    ASSERT_EQ(deliveries.size(), 1u) << joinedLog();
    // Reading with a default turns a missing key into a failed expectation instead of an
    // exception, since none of the defaults equals the expected value.
    EXPECT_EQ(deliveries[0].value("deliveryType", ""), "PIS");
    EXPECT_EQ(deliveries[0].value("storeId", ""), "2101");
    EXPECT_EQ(deliveries[0].value("duration", 0), 15);
    // The chosen slot is 09:30 at six hours behind UTC, so it is 15:30 GMT on the same day.
    EXPECT_EQ(deliveries[0].value("storeAppointment", ""), gmtText(1, "15:30:00"));
    auto summary = top<OrderSummaryViewController>();
    ASSERT_TRUE(summary) << joinedLog();
    ASSERT_TRUE(summary->presenter());

    // The page's own order button places the order and the confirmation
    // names the store and the chosen slot.
    auto order = summary->presenter()->continueButton();
    // The card's code is typed only if the summary shows a field for it; either way the order
    // button has to be enabled afterwards.
    if (auto code = std::dynamic_pointer_cast<ValidatingField>(summary->presenter()->cvvField());
        code && !code->isHidden()) {
        ASSERT_TRUE(UIDriver::typeText(code, "123").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    ASSERT_TRUE(order && order->isEnabled()) << joinedLog();
    tap(order);
    ASSERT_FALSE(shownAlert()) << joinedLog();
    EXPECT_EQ(posted("/confirm").size(), 1u) << joinedLog();
    auto confirmation = top<OrderConfirmationViewController>();
    ASSERT_TRUE(confirmation) << joinedLog();
    const auto texts = shownTexts(confirmation->view());
    // Matches part of a text, unlike the search for a summary card, because the store's name and
    // the slot may stand inside longer texts.
    const auto shows = [&texts](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&text](const std::string& shown) { return shown.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(shows("Veltro Lakeview")) << ::testing::PrintToString(texts);
    EXPECT_TRUE(shows(appointmentDayAndHour(firstDayEarly)))
        << ::testing::PrintToString(texts);
}

// From the summary each form returns to it: the personal information, the
// delivery step, and the address form reached from the delivery step, whose
// saved address shows on the delivery step and goes out with its Save.
TEST_F(CheckoutPickupSandboxTest, EachFormOpenedFromTheSummaryReturnsToIt) {
    ASSERT_NO_FATAL_FAILURE(putFullPriceUpgrade());
    sandbox::SandboxRequest complete;
    complete.method = "POST";
    complete.target = "/__sandbox/cart-sections";
    complete.body = R"({"accountId": "100000001"})";
    ASSERT_EQ(server->handle(complete).status, 200);
    // The summary is opened directly and its pointer kept. The later comparisons with the top
    // screen are by identity, so a second summary pushed on top would fail them even if it looked
    // the same.
    auto summary = std::dynamic_pointer_cast<OrderSummaryViewController>(
        platform::Storyboard::named("OrderSummary")->instantiateInitialViewController());
    ASSERT_TRUE(summary);
    push(summary);
    loop->runUntilIdle();
    ASSERT_FALSE(shownAlert()) << joinedLog();

    // The contact card's Edit: the form saves and the summary is back on top.
    auto contact = summaryCard(summary, "Alex Rivera");
    ASSERT_TRUE(contact) << ::testing::PrintToString(shownTexts(summary->stackView()));
    tap(contact->overflowButton());
    auto info = top<SalesPersonalInfoViewController>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(UIDriver::replaceText(info->presenter()->lastNameField(), "Moreno").ok());
    loop->runUntilIdle();
    tap(info->presenter()->continueButton());
    EXPECT_EQ(top<OrderSummaryViewController>(), summary) << joinedLog();
    ASSERT_EQ(posted("/account").size(), 1u);
    EXPECT_EQ(posted("/account")[0]["name"]["lastName"], "Moreno");

    // The shipping card's Edit: the delivery step; its address form saves a
    // new address, which the delivery step shows and its Save sends.
    auto shipping = summaryCard(summary, "Standard shipping $0.00");
    ASSERT_TRUE(shipping) << ::testing::PrintToString(shownTexts(summary->stackView()));
    tap(shipping->overflowButton());
    auto page = top<SalesShippingViewController>();
    ASSERT_TRUE(page);
    // The delivery step has to know that it was opened from the summary, so that finishing it goes
    // back there; the last check of this test confirms the return.
    ASSERT_TRUE(page->popOnCompletion());
    auto addressEdit = viewsOfKind<platform::Button>(page->mainStackView());
    auto edit = std::find_if(addressEdit.begin(), addressEdit.end(), [](const auto& button) {
        // The edit button is recognised by the type of its binding data. The pointer form of
        // any_cast gives null for another type instead of throwing, so buttons bound to something
        // else, or to nothing, are passed over. It tests the type only, not whether the address
        // pointer inside is set.
        return std::any_cast<std::shared_ptr<rizirara::AddressEntity>>(&button->bindingData()) != nullptr;
    });
    ASSERT_NE(edit, addressEdit.end());
    tap(*edit);
    auto form = top<SalesAddressViewController>();
    ASSERT_TRUE(form);
    auto field = [&form](Row row) { return form->presenter()->viewManager()->row(row)->textboxEntry(); };
    EXPECT_FALSE(field(Row::address1)->text().empty()) << "the form starts from the shown address";
    ASSERT_TRUE(UIDriver::replaceText(field(Row::address1), "3600 N Clark St").ok());
    // The second address line is cleared because the form starts from the shown address and could
    // otherwise carry an old value into the new one.
    ASSERT_TRUE(UIDriver::replaceText(field(Row::address2), "").ok());
    ASSERT_TRUE(UIDriver::replaceText(field(Row::city), "Chicago").ok());
    ASSERT_TRUE(UIDriver::replaceText(field(Row::zip), "60613").ok());
    pickState(form, "IL");
    tap(form->presenter()->saveButton());
    // The same delivery page must be back on top, not a new one, since its Continue button is used
    // next.
    ASSERT_EQ(top<SalesShippingViewController>(), page);
    const auto shown = shownTexts(page->mainStackView());
    EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                           [](const std::string& text) { return text.find("3600 N Clark St") != std::string::npos; }),
              shown.end())
        << ::testing::PrintToString(shown);
    tap(page->presenter()->continueButton());
    const auto shippings = posted("/shipping");
    // The count covers the whole test, so saving the address form and continuing from the delivery
    // step together make exactly one shipping write.
    ASSERT_EQ(shippings.size(), 1u) << joinedLog();
    EXPECT_EQ(shippings[0]["alternateShippingAddress"]["address1"], "3600 N Clark St");
    EXPECT_EQ(shippings[0]["alternateShippingAddress"]["zip"], "60613");
    EXPECT_EQ(top<OrderSummaryViewController>(), summary) << joinedLog();
}

// The financed upgrade checked out as a person does it, from the review cart
// to the confirmation, with no control route marking a section done: each
// write of the road completes its own. Checkout → the preselected financing
// offer (the account's earlier choice, not yet this cart's) → the stored
// personal information → pickup at Lakeview on the first slot → the summary,
// whose terms say that placing the order accepts them, and only what its
// order button saves still to do → the stored card's code → Place order
// clicked twice → one confirmation naming the order → OK back at the Shop's
// root with the Sandbox's cart empty.
TEST_F(CheckoutPickupSandboxTest, AFinancedUpgradeIsOrderedForPickupThroughEveryStepOfTheCheckout) {
    using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
    // The tab is selected first because `selectedStack()` follows it. The root is noted before the
    // cart is pushed, so the end of the test can check that the stack has returned to that very
    // screen.
    tabs->setSelectedIndex(2);
    loop->runUntilIdle();
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    const auto root = selectedStack()->viewControllers().front();
    auto cart = std::dynamic_pointer_cast<CartSummaryViewController>(
        platform::Storyboard::named("CartSummary")->instantiateInitialViewController());
    ASSERT_TRUE(cart);
    push(cart);
    loop->runUntilIdle();
    // Checkout is taken to be the last button of the bottom stack, and its title is checked before
    // it is tapped so that a changed order fails here and not at a later step.
    const auto bottom = viewsOfKind<platform::Button>(cart->bottomStackView());
    ASSERT_FALSE(bottom.empty());
    ASSERT_EQ(bottom.back()->title(platform::ControlState::normal), std::optional<std::string>("Checkout"));
    tap(bottom.back());

    auto offers = top<FinancingOffersViewController>();
    ASSERT_TRUE(offers) << joinedLog();
    // Nothing is selected by hand: the offer is already chosen when the screen opens, and Continue
    // must still post it once for this cart.
    EXPECT_EQ(offers->presenter()->selectedOfferID(), "HC-DOWN100");
    tap(offers->presenter()->continueButton());
    ASSERT_EQ(posted("/hc-offers").size(), 1u) << joinedLog();
    EXPECT_EQ(posted("/hc-offers")[0]["hcOfferUserSelection"]["hcOfferId"], "HC-DOWN100");

    auto info = top<SalesPersonalInfoViewController>();
    ASSERT_TRUE(info) << joinedLog();
    // The stored details are left as they are, yet Continue has to post them, because it is the
    // write that completes the section.
    tap(info->presenter()->continueButton());
    ASSERT_EQ(posted("/account").size(), 1u) << joinedLog();
    EXPECT_EQ(posted("/account")[0]["name"]["lastName"], "Rivera");

    auto page = top<SalesShippingViewController>();
    ASSERT_TRUE(page) << joinedLog();
    auto delivery = page->presenter();
    ASSERT_TRUE(delivery->selectedStore());
    EXPECT_EQ(delivery->selectedStore()->storeId, "2101");
    tapOption(page, SalesShippingPresenter::kPickupBinding);
    ASSERT_TRUE(delivery->apppointmentDateCell());
    // Item {0, 0} is the first entry of each cell, so this takes the earliest day and then its
    // first time.
    ASSERT_TRUE(UIDriver::selectItem(delivery->apppointmentDateCell()->collectionView(), {0, 0}).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(delivery->apppointmentTimeCell());
    ASSERT_TRUE(UIDriver::selectItem(delivery->apppointmentTimeCell()->collectionView(), {0, 0}).ok());
    loop->runUntilIdle();
    tap(delivery->continueButton());
    ASSERT_EQ(posted("/delivery").size(), 1u) << joinedLog();
    EXPECT_EQ(posted("/delivery")[0].value("deliveryType", ""), "PIS");
    EXPECT_EQ(posted("/delivery")[0].value("storeId", ""), "2101");
    // Pickup is saved through the delivery write alone; a shipping write at this point would mean
    // that an address was sent as well.
    EXPECT_TRUE(posted("/shipping").empty());

    auto summary = top<OrderSummaryViewController>();
    ASSERT_TRUE(summary) << joinedLog();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    auto order = summary->presenter();
    ASSERT_TRUE(order->cartStatusEntity());
    const auto& incomplete = order->cartStatusEntity()->incomplete;
    // Compared as sets, so neither the order nor a repeated section matters. These four sections
    // correspond to the four writes that the order button is later expected to make: device
    // agreements, terms, payment and pricing.
    EXPECT_EQ(std::set<Section>(incomplete.begin(), incomplete.end()),
              (std::set<Section>{Section::DEVICE_AGREEMENT_INFO, Section::AGREEMENT_TERMS_INFO, Section::PAYMENT_INFO,
                                 Section::PRICING_AGREEMENT_INFO}));
    std::vector<std::string> terms;
    for (const auto& text : viewsOfKind<platform::TextView>(summary->stackView())) terms.push_back(text->text());
    // The count is asserted before the texts are read by index. Only the first two must open with
    // the acceptance sentence; `rfind` with position 0 looks at the very start of the text.
    ASSERT_EQ(terms.size(), 3u) << ::testing::PrintToString(terms);
    for (const auto& text : {terms[0], terms[1]}) {
        EXPECT_EQ(text.rfind("By placing your order, you agree to", 0), 0u) << text;
    }
    EXPECT_NE(terms[1].find("Testphone 13"), std::string::npos) << terms[1];

    auto button = order->continueButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->title(platform::ControlState::normal), std::optional<std::string>("Place order"));
    EXPECT_FALSE(button->isEnabled()) << "the stored card asks for its code first";
    // UIDriver is called directly because `tap` would fail the test on a refused tap, and here the
    // refusal is the expected result.
    EXPECT_FALSE(UIDriver::tapButton(button).ok());
    auto code = std::dynamic_pointer_cast<ValidatingField>(order->cvvField());
    ASSERT_TRUE(code && !code->isHidden());
    ASSERT_TRUE(UIDriver::typeText(code, "123").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(button->isEnabled());
    // The two taps come without running the loop between them, so the second arrives before the
    // work queued by the first has been carried out. Its result is ignored, since it may be
    // refused or have no effect; what counts is that each write and the confirmation below are
    // posted just once.
    ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
    UIDriver::tapButton(button);
    loop->runUntilIdle();
    ASSERT_FALSE(shownAlert()) << joinedLog();
    for (const char* write : {"/agreements/terms", "/agreements/devices", "/agreements/pricing", "/payment"}) {
        EXPECT_EQ(posted(write).size(), 1u) << write;
    }
    ASSERT_EQ(posted("/confirm").size(), 1u) << joinedLog();

    // The Sandbox places an order only with every section complete.
    auto confirmation = top<OrderConfirmationViewController>();
    ASSERT_TRUE(confirmation) << joinedLog();
    const auto placed = server->documents().get("100000001", "orders");
    // The key is asserted to exist before it is read, because looking up a missing key in a
    // constant JSON object is not allowed. Its value is the order number that the confirmation has
    // to show as a text of its own.
    ASSERT_TRUE(placed && placed->is_object() && placed->contains("C-100000001-1")) << (placed ? placed->dump() : "");
    const auto number = (*placed)["C-100000001-1"].get<std::string>();
    const auto texts = shownTexts(confirmation->tableView());
    EXPECT_NE(std::find(texts.begin(), texts.end(), number), texts.end()) << number << ::testing::PrintToString(texts);
    // Stays null if no button is titled "OK", and `tap` then reports the failure.
    std::shared_ptr<platform::Button> ok;
    for (const auto& candidate : viewsOfKind<veltroui::CorvanaButton>(confirmation->cartSummaryStackView())) {
        if (candidate->title(platform::ControlState::normal) == std::optional<std::string>("OK")) ok = candidate;
    }
    tap(ok);
    // One controller left, and the same object as at the start, shows that the checkout screens
    // were removed and the root was not replaced by a new one.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
    EXPECT_EQ(selectedStack()->topViewController(), root);
    // The cart document itself must still exist after the order; only its packages have to be
    // gone, and a missing "packages" key counts as empty.
    const auto left = server->documents().get("100000001", "cart");
    ASSERT_TRUE(left && left->is_object());
    EXPECT_TRUE(left->value("packages", nlohmann::json::array()).empty()) << left->dump();
}

} // namespace checkout_pickup_sandbox_tests
} // namespace veltro::testing
