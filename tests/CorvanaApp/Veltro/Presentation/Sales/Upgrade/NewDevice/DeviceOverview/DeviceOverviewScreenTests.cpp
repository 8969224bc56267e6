#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenTest.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace device_overview_screen_tests {

using platform::TextMatch;
using platform::UIDriver;
using veltro::DeviceOverviewViewController;
using Section = DeviceOverviewViewController::SectionName;

constexpr const char* kItem = "ITEM-TP13-128-MID";
constexpr const char* kProduct = "DEV-TP13-128";

// The overview of Testphone 13 128 GB opened from the product page on the
// Shop tab, as its opener sets it, answered by the Sandbox.
class DeviceOverviewScreenTest : public veltro::testing::SideScreenTest {
protected:
    std::shared_ptr<DeviceOverviewViewController> open(std::optional<std::string> item, std::optional<Section> section,
                                                       std::optional<std::string> product = kProduct) {
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        auto screen = std::dynamic_pointer_cast<DeviceOverviewViewController>(
            platform::Storyboard::named("DeviceOverview")->instantiateInitialViewController());
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        screen->setEnsembleId(std::move(item));
        screen->setProductId(std::move(product));
        screen->setSectionName(section);
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    bool shows(const std::string& text) { return static_cast<bool>(UIDriver::findText(window, text, TextMatch::contains)); }
};

// Each section the page's rows name shows its header and its own text only;
// without a section all three show, specifications last.
TEST_F(DeviceOverviewScreenTest, ASectionShowsItsHeaderAndText) {
    struct Case {
        std::optional<Section> section;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    const std::vector<Case> cases = {
        {Section::specs, {"Specifications", "• Display : 6.1 in\n• Battery : 3,200 mAh"},
         {"The Testphone 13 with 128 GB.", "Device, USB-C cable"}},
        {Section::overview, {"Overview", "The Testphone 13 with 128 GB."}, {"• Display", "Device, USB-C cable"}},
        {Section::whatsInTheBox, {"What's in the box", "Device, USB-C cable"}, {"• Display", "The Testphone 13"}},
        {std::nullopt, {"The Testphone 13 with 128 GB.", "Device, USB-C cable", "• Display : 6.1 in"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section ? static_cast<int>(*c.section) : -1);
        auto screen = open(kItem, c.section);
        ASSERT_TRUE(screen);
        for (const auto& text : c.shown) EXPECT_TRUE(UIDriver::scrollToText(window, text, TextMatch::contains)) << text;
        for (const auto& text : c.notShown) EXPECT_FALSE(shows(text)) << text;
        EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Device details"));
        ASSERT_TRUE(UIDriver::goBack(window));
        loop->runUntilIdle();
    }
}

// The specifications are one bullet paragraph each.
TEST_F(DeviceOverviewScreenTest, TheSpecificationsAreBullets) {
    auto screen = open(kItem, Section::specs);
    ASSERT_TRUE(screen);
    const auto presenter = screen->deviceOverviewPresenter();
    ASSERT_EQ(presenter->listRowSections().size(), 1u);
    const auto& rows = presenter->listRowSections()[0].listRowItems;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->template_, "LIST_ROW_CELL_10");
    ASSERT_TRUE(rows[1]->attributedTitle);
    EXPECT_EQ(rows[1]->attributedTitle->string(), "• Display : 6.1 in\n• Battery : 3,200 mAh");
    const auto& runs = rows[1]->attributedTitle->runs();
    ASSERT_FALSE(runs.empty());
    ASSERT_TRUE(runs.front().attributes.paragraph);
    EXPECT_EQ(runs.front().attributes.paragraph->headIndent, 11.0);
}

// A load again replaces the sections: twice for the same product shows
// them once, and for a product the answer no longer holds shows none of
// the last product's.
TEST_F(DeviceOverviewScreenTest, ALoadAgainReplacesTheSections) {
    auto screen = open(kItem, Section::overview);
    ASSERT_TRUE(screen);
    const auto presenter = screen->deviceOverviewPresenter();
    ASSERT_EQ(presenter->listRowSections().size(), 1u);
    presenter->callApi();
    loop->runUntilIdle();
    EXPECT_EQ(presenter->listRowSections().size(), 1u);
    screen->setProductId(std::string("DEV-GONE"));
    presenter->callApi();
    loop->runUntilIdle();
    EXPECT_TRUE(presenter->listRowSections().empty());
    EXPECT_FALSE(shows("The Testphone 13 with 128 GB."));
}

// The close button of the bottom area carries the content's caption and
// takes the screen off the stack.
TEST_F(DeviceOverviewScreenTest, TheCloseButtonLeavesTheScreen) {
    auto screen = open(kItem, Section::overview);
    ASSERT_TRUE(screen);
    auto close = UIDriver::findText<platform::Button>(window, "Close");
    ASSERT_TRUE(close) << close.result;
    ASSERT_TRUE(UIDriver::tap(close.view));
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
}

// Without the item nothing is asked for and nothing shows, not even the close button.
TEST_F(DeviceOverviewScreenTest, WithoutAnItemNothingLoads) {
    for (const std::optional<std::string>& item : {std::optional<std::string>(), std::optional<std::string>("")}) {
        auto screen = open(item, Section::specs);
        ASSERT_TRUE(screen);
        EXPECT_EQ(asked("sellabledevices"), 0u);
        EXPECT_EQ(asked("upgrade/_jcr_content"), 0u);
        EXPECT_TRUE(screen->deviceOverviewPresenter()->listRowSections().empty());
        EXPECT_FALSE(screen->deviceOverviewPresenter()->continueButton());
        ASSERT_TRUE(UIDriver::goBack(window));
        loop->runUntilIdle();
    }
}

// A failed load is reported at once; once both have answered, the device
// content's failure is shown before the page texts' (one alert), and the
// screen closes after it.
TEST_F(DeviceOverviewScreenTest, AFailedLoadShowsOneErrorTheDeviceContentsFirstAndCloses) {
    const std::string texts = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    const std::string devices =
        std::string("/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.") + kItem + ".json";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> failing;  // path, error code
        std::vector<std::string> reported;
        std::string shown;
    };
    const Case cases[] = {
        {"texts", {{texts, "TEXTS_DOWN"}}, {"TEXTS_DOWN"}, "TEXTS_DOWN said"},
        {"device content", {{devices, "DEVICES_DOWN"}}, {"DEVICES_DOWN"}, "DEVICES_DOWN said"},
        {"both", {{texts, "TEXTS_DOWN"}, {devices, "DEVICES_DOWN"}}, {"DEVICES_DOWN", "TEXTS_DOWN"}, "DEVICES_DOWN said"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        failOnly(c.failing);
        auto screen = open(kItem, Section::overview);
        ASSERT_TRUE(screen);
        EXPECT_EQ(reportedErrorCodes(), c.reported);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message().value_or(""), c.shown);
        EXPECT_TRUE(screen->deviceOverviewPresenter()->listRowSections().empty());
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert()) << "one error only";
        EXPECT_NE(topScreen(), screen);
    }
}

// The page view: in the reservation campaign the programme's page, otherwise
// the shop flow's overview page; the shop flow type says which.
TEST_F(DeviceOverviewScreenTest, ThePageViewNamesTheReservationCampaignsPage) {
    using rizirara::ShoppingEntity;
    struct Case {
        ShoppingEntity::Campaign campaign;
        const char* page;
        const char* flowType;
    };
    const Case cases[] = {
        {ShoppingEntity::Campaign::quorvel, "Quorvel Device Overview", "Quorvel"},
        {ShoppingEntity::Campaign::regular, "Upgrade - Device Overview", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        ShoppingEntity::shared()->campaign = c.campaign;
        analytics->events.clear();
        auto screen = open(kItem, Section::overview);
        ASSERT_TRUE(screen);
        std::vector<std::pair<std::string, std::string>> views;
        for (const auto& event : analytics->events) {
            const auto flowType = event.data.find("app.shopFlowType");
            // The page's own name, after the site's sections.
            const auto page = event.name.substr(event.name.rfind(" : ") == std::string::npos ? 0 : event.name.rfind(" : ") + 3);
            if (event.kind == "page" && flowType != event.data.end()) views.emplace_back(page, flowType->second);
        }
        EXPECT_EQ(views, (std::vector<std::pair<std::string, std::string>>{{c.page, c.flowType}}));
        ASSERT_TRUE(UIDriver::goBack(window));
        loop->runUntilIdle();
    }
}

} // namespace device_overview_screen_tests
