/*
 * Checks the page that shows an upgrading line's current device before a trade-in, and the text
 * that describes its colour and storage. The page tests go through open(), which makes a line the
 * current one, chooses a device and leaves the pricing step; they then look at the labels on the
 * page, the alert, and which step the flow opened next. Faults must be added before open(),
 * because the page loads its line and content while opening. The last test needs no screen: it
 * builds device content from JSON and calls the view manager's text function directly.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewManager.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInScreenTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trade_in_device_condition_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;
using veltro::TradeInDeviceConditionDetailsViewController;
using veltro::TradeInDeviceConditionDetailsViewManager;

template <typename T>
void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
    // Walks the tree depth first, parents before children, and keeps going below a match, so
    // nested matches are found as well. Results are appended, so the caller has to pass an empty
    // list to get a clean count.
    if (!view) return;
    if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(match);
    for (const auto& child : view->subviews()) collect(child, found);
}

// The upgrade of line 1 (Alex's black Testphone 12) on the 36-month pricing, which needs a trade-in.
class DeviceConditionPage : public veltro::testing::TradeInScreenTest {
protected:
    std::shared_ptr<TradeInDeviceConditionDetailsViewController> open() {
        // Has to come before the flow starts: the page shows the device of the current line. The
        // number given here as 5555550100 is the one the tests look for as 555-555-0100.
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                       "ITEM-100000001-01");
        chooseDevice(ShoppingEntity::Flow::upgrade);
        auto screen = std::dynamic_pointer_cast<TradeInDeviceConditionDetailsViewController>(leavePricingStep());
        EXPECT_TRUE(screen) << "the flow opens the device-condition page";
        return screen;
    }
    // How many times the text shows on the screen.
    std::size_t shown(const std::shared_ptr<platform::ViewController>& screen, const std::string& text) {
        std::vector<std::shared_ptr<ornamentable::StyledLabel>> labels;
        collect(screen->view(), labels);
        std::size_t count = 0;
        // Adds one for each label whose whole text is equal; a label that merely contains the text
        // doesn't count. Counting, rather than just finding, is what lets a test notice a card
        // laid out twice.
        for (const auto& label : labels) count += label->text() == text;
        return count;
    }
};

// The line's device under the content's header, the trade-in explanation,
// and Continue, which moves the flow on to protection once; nothing written.
TEST_F(DeviceConditionPage, ShowsTheLinesDeviceAndContinueMovesTheFlowOn) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Trade-in"));
    for (const char* text : {"Testphone 12", "Black, 128GB", "555-555-0100"}) EXPECT_EQ(shown(screen, text), 1u) << text;
    for (const char* text : {"Your current device", "How trade-in works",
                             "Once your order ships, we send you a kit to return your old device. Your credit starts "
                             "after we receive and inspect it."}) {
        EXPECT_TRUE(UIDriver::scrollToText(window, text)) << text;
    }
    // Kept to show that Continue leaves the chosen pricing alone. Unlike the form for a new line,
    // this page stores no trade-in device in the session either.
    const auto before = ShoppingEntity::shared()->contractPricing->contractInfo.contractID;
    auto button = screen->presenter()->continueButton();
    ASSERT_TRUE(button && button->button());
    EXPECT_TRUE(button->button()->isEnabled());
    EXPECT_TRUE(button->button()->isPrimaryLook());
    EXPECT_EQ(button->button()->title(platform::ControlState::normal), std::optional<std::string>("Continue"));
    ASSERT_TRUE(UIDriver::tapButton(button->button()).ok()) << UIDriver::lastResult().reason();
    // Tapped again before the loop runs; protectionOpened must still be 1, so a double tap doesn't
    // move the flow on twice.
    UIDriver::tapButton(button->button());
    loop->runUntilIdle();
    EXPECT_EQ(protectionOpened, 1);
    EXPECT_EQ(planWallOpened, 0);
    EXPECT_EQ(ShoppingEntity::shared()->contractPricing->contractInfo.contractID, before);
    EXPECT_FALSE(ShoppingEntity::shared()->aalTradeInInfo);
}

// Coming back to the page loads and lays it out again: one card, not two.
TEST_F(DeviceConditionPage, ComingBackRebuildsThePage) {
    auto screen = open();
    ASSERT_TRUE(screen);
    // An empty screen pushed on top and then left again makes the page appear a second time
    // without being created anew, so content from the first appearance is still there to be
    // replaced.
    auto cover = std::make_shared<platform::ViewController>();
    push(cover);
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::goBack(window));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(shown(screen, "555-555-0100"), 1u) << "one device card, not two";
}

// A line whose load fails shows its error and closes the page; no device content is asked for.
TEST_F(DeviceConditionPage, AFailedLineClosesThePage) {
    sandbox::Fault failing;
    failing.method = "GET";
    failing.path = "/api/digital/sub/accounts/{accountId}/subscriptions";
    failing.status = 500;
    server->addFault(failing);
    auto screen = open();
    ASSERT_TRUE(screen);
    // With the line's load failed there is no device to describe, so the card must be absent even
    // while the alert is still up.
    EXPECT_EQ(shown(screen, "555-555-0100"), 0u);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
}

// The line and the page content both fail: the line's error is the one shown,
// once, and the page closes after it.
TEST_F(DeviceConditionPage, WhenTheLineAndThePageFailTheLinesErrorIsShownOnce) {
    const auto failing = [this](const char* path, const char* message) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = 500;
        // The message is pasted into the JSON between quotes without escaping, so it must contain
        // no quote or backslash. The first call gives {"errors":[{"code":"DOWN","message":"Your
        // line could not be read."}]}.
        fault.body = std::string(R"({"errors":[{"code":"DOWN","message":")") + message + R"("}]})";
        server->addFault(fault);
    };
    // The two messages differ so that the alert's text tells which of the failures was shown.
    failing("/api/digital/sub/accounts/{accountId}/subscriptions", "Your line could not be read.");
    failing("/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json",
            "The page could not be read.");
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(shown(screen, "555-555-0100"), 0u);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Your line could not be read.");
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    // Checked after the first alert is dismissed, since an error of the page content held back
    // until then would appear only now.
    EXPECT_FALSE(shownAlert()) << "no second error";
    EXPECT_NE(topScreen(), screen);
}

// The device line: colour words capitalised, storage value and unit run together.
TEST(TradeInDeviceLine, ColourAndStorage) {
    struct Case {
        nlohmann::json sku;
        nlohmann::json storage;
        std::string item;
        std::string expected;
    };
    // Despite their names, storageUnit holds the number and storageValue the unit, so 64 and GB
    // give "64GB". A colour in capitals is lowered first: "SKY BLUE" becomes "Sky Blue". Without a
    // colour the comma stays, giving ", 64GB". In the last case item I2 matches no SKU, so both
    // parts are empty and only ", " is left, even though the device has a storage size.
    const std::vector<Case> cases = {
        {{{"ensembleId", "I1"}, {"color", "space gray"}}, {{"storageUnit", 64}, {"storageValue", "GB"}}, "I1",
         "Space Gray, 64GB"},
        {{{"ensembleId", "I1"}, {"color", "SKY BLUE"}}, {{"storageUnit", 128}, {"storageValue", "GB"}}, "I1",
         "Sky Blue, 128GB"},
        {{{"ensembleId", "I1"}}, {{"storageUnit", 64}, {"storageValue", "GB"}}, "I1", ", 64GB"},
        {{{"ensembleId", "I1"}, {"color", "red"}}, {{"storageUnit", 64}, {"storageValue", "GB"}}, "I2", ", "},
    };
    for (const auto& c : cases) {
        // Storage belongs to the device and colour to the SKU inside it, so the storage object
        // serves as the base of the device entry and the SKU is nested in its list. The item is
        // looked up by the SKU's ensembleId.
        nlohmann::json details = c.storage;
        details["deviceId"] = "D1";
        details["skuColorData"] = nlohmann::json::array({c.sku});
        const nlohmann::json document = {
            {"devices", nlohmann::json::array({{{"groupName", "G"}, {"groupId", "G1"}, {"reviewcount", "1"}, {"averagerating", "4"},
                                                {"deviceDetails", nlohmann::json::array({details})}}})}};
        const rizirara::DevicesContentEntity content{veltro::Decoder(document)};
        EXPECT_EQ(TradeInDeviceConditionDetailsViewManager::contractTypeText(content, c.item), c.expected) << c.sku.dump();
    }
}

} // namespace trade_in_device_condition_tests
