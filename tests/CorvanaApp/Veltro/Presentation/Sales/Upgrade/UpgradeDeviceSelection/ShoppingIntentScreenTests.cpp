// The shopping intent with the Sandbox's one world: the lines of account
// 100000001 (owner1) and of 100000004 (multi1), the shop and cart page
// content, and the catalogue content of each line's device.
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/UpgradeEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shopping_intent_screen_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;
using veltro::CurrentDeviceItem;
using veltro::ShoppingIntentViewController;

// Given to fail(), which sets it as the path of a GET fault. The cart content also holds texts
// shown in refusals; without it the presenter falls back to shorter ones.
constexpr const char* kCartPage = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
// The shop content decides which device types may upgrade. The fixture read in
// TheListShowsOnlyWhenTheShopAllowsUpgradingTheTypeAndALineIsOfIt has this same path under
// content/en, so the two must change together.
constexpr const char* kShopPage = "/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json";
// The cart content's alert for a line with more than one agreement open ("unableToUpgDescTxt").
constexpr const char* kUnableToUpgrade =
    "This line has more than one open device agreement, so it can't upgrade in the app. Call us or visit a store to "
    "upgrade.";
// The account stays a placeholder: the fault is set on the route, not on one account's address, so
// the same constant serves whichever user is signed in.
constexpr const char* kUpgradeEligibility = "/api/digital/lookup/accounts/{accountId}/upgrade-eligibility-info";
constexpr const char* kAddLineEligibility = "/api/digital/lookup/accounts/{accountId}/addline-eligibility-info";
// Device content is asked for per item. This is the item of line SUB-100000001-04 alone, so a
// fault here leaves the other lines' names and images as they are.
constexpr const char* kLine4Device =
    "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.ITEM-100000001-04.json";

// The device wall as far as these tests need it: a sales screen of its class, opened by its storyboard name.
using WallStandIn = veltro::testing::TestSalesScreen;

// Tests change the Sandbox's answers with fail() first, then call open(), because the loads run
// inside open(). They read the result through outline() and lineRow() and act on it through
// tapRow().
class ShoppingIntentScreenTest : public veltro::testing::SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        platform::Storyboard::registerScene(
            "ReserveDeviceWall", "ReserveDeviceWall",
            [] { return std::make_shared<WallStandIn>("ReserveDeviceWallViewController"); }, true);
        platform::Storyboard::registerScene(
            "CartSummary", "CartSummary", [] { return std::make_shared<WallStandIn>("CartSummaryViewController"); },
            true);
        if (!platform::Storyboard::named("PhoneWall")) {
            platform::Storyboard::registerScene("PhoneWall", "PhoneWall", [] { return std::make_shared<WallStandIn>("PhoneWallViewController"); },
                                                true);
        }
    }

    // The Shop tab's "All phones" (or tablets' "All tablets"): the session as the Shop tab writes it.
    std::shared_ptr<ShoppingIntentViewController> open(std::optional<ShoppingEntity::DeviceType> type, const std::string& user = "owner1",
                                                       const std::function<void()>& beforeShowing = {}) {
        // The order matters: signing in and rebuilding the tabs come first, and the Shop tab
        // settles before the session is touched, so nothing the tab does on opening can overwrite
        // what is written below.
        signInUser(user);
        rebuildTabs();
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        // The hook runs after the tab has settled and before the screen exists, so a campaign,
        // configuration or flow set here is in place for the very first load.
        if (beforeShowing) beforeShowing();
        // Read only after the hook, so the writes below land in whichever session is current by
        // then.
        auto session = ShoppingEntity::shared();
        // An empty type is passed on as it is; that is how a test reaches the page without a
        // shopped device type.
        session->setDeviceType(type);
        session->filter = "ALL";
        auto screen = std::dynamic_pointer_cast<ShoppingIntentViewController>(
            platform::Storyboard::named("ShoppingIntent")->instantiateInitialViewController());
        // Callers assert on the result, so a scene of another class fails the test there instead
        // of crashing it here.
        if (!screen) return nullptr;
        push(screen);
        loop->runUntilIdle();
        // The loads have finished by now, but the returned screen need not be on top: the page may
        // have shown an alert or moved straight on to a device wall.
        return screen;
    }

    // Flattens the sections into one list in display order. It is empty both before the table has
    // a manager and when a failed load or a refusal kept the list from being built.
    static std::vector<std::shared_ptr<veltroui::ListRowItem>> rows(const ShoppingIntentViewController& screen) {
        std::vector<std::shared_ptr<veltroui::ListRowItem>> shown;
        if (auto manager = screen.tableViewManager()) {
            for (const auto& section : manager->data()) {
                for (const auto& item : section.listRowItems) {
                    // Spacers are left out so that a change of layout alone does not alter the
                    // expected outlines.
                    if (!std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(item)) shown.push_back(item);
                }
            }
        }
        return shown;
    }
    // Each row as its id (lines, "AAL", "Header") or its title (section titles).
    static std::vector<std::string> outline(const ShoppingIntentViewController& screen) {
        std::vector<std::string> shown;
        // A section title has no id and so appears by its text: a title, then a line, gives "Ready
        // to upgrade", "SUB-100000001-01".
        for (const auto& item : rows(screen)) shown.push_back(item->id.empty() ? item->displayTitle() : item->id);
        return shown;
    }
    // Gives null both when no row has the id and when the row is not a device row. The pointer is
    // the table's own item, not a copy, so comparing two results tells whether the list was
    // rebuilt.
    static std::shared_ptr<CurrentDeviceItem> lineRow(const ShoppingIntentViewController& screen, const std::string& id) {
        for (const auto& item : rows(screen)) {
            if (item->id == id) return std::dynamic_pointer_cast<CurrentDeviceItem>(item);
        }
        return nullptr;
    }
    // Finds the row by the text on screen, so the text must be visible in the window. A failed
    // assertion ends this helper only, not the calling test. The loop is then run so that
    // navigation and alerts have happened before the caller looks.
    void tapRow(ShoppingIntentViewController& screen, const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // The GET answers `status`, with `body` in place of the route's answer when given.
    void fail(const std::string& path, int status = 500, std::optional<std::string> body = std::nullopt) {
        // With status 200 and a body this replaces an answer rather than failing it. Tests that
        // loop call clearFaults() between passes, or one pass's fault would still answer in the
        // next.
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = status;
        fault.body = std::move(body);
        server->addFault(fault);
    }
    // The eligibility answer of owner1 with Alex's phone alone, of this device type and eligibility.
    static nlohmann::json alexsLineAlone(const char* deviceType,
                                         const nlohmann::json& eligibility = {{"eligibilityDetermined", true}}) {
        // In nlohmann's brace notation a list made up only of name and value pairs becomes an
        // object and any other list an array. The extra pair of braces around the line therefore
        // makes subscriberUpgradeInfo an array holding one object; dropping it would change the
        // shape.
        return {{"ban", "100000001"},
                {"totalSubscriberCount", 1},
                {"subscriberUpgradeInfo",
                 {{{"subscriptionInfo",
                    {{"subscriberId", "SUB-100000001-01"}, {"ptn", "5555550100"}, {"subscriberDisplayName", "Alex's phone"},
                     {"itemId", "ITEM-100000001-01"}, {"itemModelName", "Testphone 12"}, {"deviceType", deviceType}}},
                   {"upgradeEligiblityInfo", eligibility}}}}};
    }
};

TEST_F(ShoppingIntentScreenTest, AllPhonesShowsTheHeaderTheAddALineRowTheEligibleAndThePendingLines) {
    auto screen = open(ShoppingEntity::DeviceType::phones);
    ASSERT_TRUE(screen);
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(screen->navigationTitle(), veltro::getLocalizedString("Sales.Shopping.Intent.Title"));
    // The comparison pins the order as well as the content: the ready section comes before the
    // pending one. The account's tablet, SUB-100000001-02, must not appear among the phones.
    EXPECT_EQ(outline(*screen), (std::vector<std::string>{"Header", "AAL", "Ready to upgrade", "SUB-100000001-01",
                                                          "SUB-100000001-04", "Upgrade in progress",
                                                          "SUB-100000001-03"}));
    const auto first = lineRow(*screen, "SUB-100000001-01");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->deviceName, "Alex's phone");
    EXPECT_EQ(first->deviceContractType, "Testphone 12");
    EXPECT_EQ(first->devicePhoneNumber, "555-555-0100");
    // Only the path of the image is checked, so the host in front of it and any suffix are free to
    // differ.
    EXPECT_NE(first->deviceImageUrl.find("/content/dam/veltro/devices/ITEM-100000001-01"), std::string::npos);
    EXPECT_TRUE(UIDriver::findText(window, "Add new phone"));
    EXPECT_TRUE(UIDriver::findText(window, "Jordan's phone"));
    // Every line row shows the line's name and its model in the cell title font, medium.
    const auto titleFont =
        veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle, false, platform::FontWeight::medium);
    int lineCells = 0;
    for (const auto& cell : screen->tableViewManager()->tableView()->visibleCells()) {
        auto device = std::dynamic_pointer_cast<veltro::CurrentDeviceView>(cell);
        // The header, the add-a-line row and the section titles have cells of other classes and
        // are passed over.
        if (!device) continue;
        ++lineCells;
        EXPECT_EQ(device->deviceNameLabel()->font(), titleFont) << device->deviceNameLabel()->text();
        EXPECT_EQ(device->deviceContractTypeLabel()->font(), titleFont) << device->deviceNameLabel()->text();
    }
    // Without this count the font checks would also pass if no line cell were visible. The three
    // are the lines ending in 01, 04 and 03.
    EXPECT_EQ(lineCells, 3);
}

TEST_F(ShoppingIntentScreenTest, ATapOnAPendingLineDoesNothing) {
    auto screen = open(ShoppingEntity::DeviceType::phones);
    ASSERT_TRUE(screen);
    tapRow(*screen, "Old phone");
    EXPECT_EQ(topMost(), screen);
    // The flow is optional and is filled when an upgrade or a new line starts, so an empty one
    // shows that the tap began nothing.
    EXPECT_FALSE(ShoppingEntity::shared()->flow);
}

TEST_F(ShoppingIntentScreenTest, ATapOnAnEligibleLineMakesItCurrentAndOpensTheDeviceWallInAFreshUpgrade) {
    auto screen = open(ShoppingEntity::DeviceType::phones);
    ASSERT_TRUE(screen);
    const auto before = ShoppingEntity::shared();
    tapRow(*screen, "Alex's phone");
    ASSERT_TRUE(topScreen());
    EXPECT_TRUE(veltro::Sales::isKindOf(*topScreen(), "PhoneWallViewController"));
    const auto session = ShoppingEntity::shared();
    // The two sessions are compared by identity. Together with the checks below this means that a
    // new session replaces the old one while the device type and filter written by open() are
    // carried over.
    EXPECT_NE(session, before) << "a fresh session";
    EXPECT_EQ(session->flow, ShoppingEntity::Flow::upgrade);
    EXPECT_EQ(session->deviceType(), ShoppingEntity::DeviceType::phones);
    EXPECT_EQ(session->filter, "ALL");
    // Read through a newly made interactor, so the choice of line has to be stored outside the
    // presenter and the session to be found here.
    EXPECT_EQ(rizirara::SubscribersInteractorImpl().getCurrentSubscriberId(), "SUB-100000001-01");
}

TEST_F(ShoppingIntentScreenTest, AllTabletsShowsTheTabletLineAtFullPriceWithItsDate) {
    auto screen = open(ShoppingEntity::DeviceType::tablets);
    ASSERT_TRUE(screen);
    EXPECT_EQ(outline(*screen), (std::vector<std::string>{"Header", "AAL", "Replace at full price", "SUB-100000001-02"}));
    const auto tablet = lineRow(*screen, "SUB-100000001-02");
    // Both are needed before the string is dereferenced below; the left side is tested first, so a
    // missing row does not crash the test.
    ASSERT_TRUE(tablet && tablet->devicePriceString);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(tablet->devicePriceString->rfind("Upgrade eligible on: ", 0), 0u) << *tablet->devicePriceString;
    // The date itself is not pinned. The prefix has 21 characters, so a text of 22 or more shows
    // that something follows it.
    EXPECT_GT(tablet->devicePriceString->size(), std::string("Upgrade eligible on: ").size());
    EXPECT_TRUE(UIDriver::findText(window, "Add new tablet"));
}

// multi1's account may add no line and has no tablet: the refusal shows at
// once, and dismissing it leaves the screen.
TEST_F(ShoppingIntentScreenTest, NoLineOfTheTypeAndNoAddingALineShowsTheRefusalAtOnce) {
    auto screen = open(ShoppingEntity::DeviceType::tablets, "multi1");
    ASSERT_TRUE(screen);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Your account can't add a line right now. Call us to learn more.");
    EXPECT_TRUE(rows(*screen).empty());
    // Taps the first action whatever its title, so the test does not depend on the button's
    // wording.
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen) << "the customer is taken back";
}

// A load the page cannot do without stops it: its error shows and the list is not built.
class ShoppingIntentStoppingLoad : public ShoppingIntentScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShoppingIntentStoppingLoad, ShowsTheErrorInsteadOfTheList) {
    // Uses the default status 500 and must come before open(), which runs the loads to their end.
    fail(GetParam());
    auto screen = open(ShoppingEntity::DeviceType::phones);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(shownAlert()) << "the error is shown";
    EXPECT_TRUE(rows(*screen).empty());
}

// These are the loads that stop the page in every case. Add-a-line eligibility and device content
// are tested below as loads it can do without, and reservations stop it only under a condition, so
// none of them belongs here.
INSTANTIATE_TEST_SUITE_P(Loads, ShoppingIntentStoppingLoad,
                         ::testing::Values(kUpgradeEligibility, kCartPage, kShopPage));

TEST_F(ShoppingIntentScreenTest, AFailedAddALineOrDeviceContentLoadStillShowsTheList) {
    fail(kAddLineEligibility);
    fail(kLine4Device, 404);
    auto screen = open(ShoppingEntity::DeviceType::phones);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(shownAlert());
    // The same seven rows as without failures: the header, the add-a-line row, two section titles
    // and three lines. The add-a-line row stays although its eligibility is unknown.
    EXPECT_EQ(outline(*screen).size(), 7u);
    const auto line4 = lineRow(*screen, "SUB-100000001-04");
    ASSERT_TRUE(line4);
    EXPECT_EQ(line4->deviceContractType, "Testphone 11") << "the line's own model name";
    // Unlike the model name, the image has no substitute on the line itself, so it stays empty.
    EXPECT_EQ(line4->deviceImageUrl, "");
    // Adding a line is then refused, and the customer stays.
    tapRow(*screen, "Add new phone");
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Your account can't add a line right now. Call us to learn more.");
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
    loop->runUntilIdle();
    EXPECT_EQ(topMost(), screen);
}

TEST_F(ShoppingIntentScreenTest, ATapOnTheAddALineRowStartsANewLineOnTheDeviceWall) {
    auto screen = open(ShoppingEntity::DeviceType::phones);
    ASSERT_TRUE(screen);
    tapRow(*screen, "Add new phone");
    ASSERT_TRUE(topScreen());
    EXPECT_TRUE(veltro::Sales::isKindOf(*topScreen(), "PhoneWallViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->flow, ShoppingEntity::Flow::grossAdd);
    // The three are the Shop tab's first screen, the shopping intent and the wall. Had the wall
    // taken the intent's place there would be two.
    EXPECT_EQ(selectedStack()->viewControllers().size(), 3u) << "pushed over the shopping intent";
}

// multi1's phone has a lease and a loan open; the account's second line may upgrade.
TEST_F(ShoppingIntentScreenTest, ALineWithALeaseAndALoanOpenIsExplainedNotStarted) {
    auto screen = open(ShoppingEntity::DeviceType::phones, "multi1");
    ASSERT_TRUE(screen);
    // The second line comes before the first because rows are grouped by what the line may do, not
    // listed in account order.
    EXPECT_EQ(outline(*screen), (std::vector<std::string>{"Header", "AAL", "Ready to upgrade", "SUB-100000004-02",
                                                          "Not able to upgrade in the app", "SUB-100000004-01"}));
    tapRow(*screen, "Morgan's phone");
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), kUnableToUpgrade);
    EXPECT_FALSE(ShoppingEntity::shared()->flow);
}

// Every showing loads again: back from the device wall the list is built anew.
TEST_F(ShoppingIntentScreenTest, ComingBackToTheScreenLoadsItAgain) {
    auto screen = open(ShoppingEntity::DeviceType::phones);
    ASSERT_TRUE(screen);
    // Holding the old row keeps it alive, so a rebuilt row cannot happen to get the same address
    // and look unchanged in the comparison at the end.
    const auto before = lineRow(*screen, "SUB-100000001-01");
    tapRow(*screen, "Alex's phone");
    selectedStack()->popViewController(false);
    // Returning to the screen starts the loads again; they must finish before the new rows can be
    // read.
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_NE(lineRow(*screen, "SUB-100000001-01"), before);
}

// The action id opens the screen with the session as the Shop tab wrote it.
TEST_F(ShoppingIntentScreenTest, TheActionIdOpensTheShoppingIntent) {
    // These steps repeat the start of open() but stop short of making the screen, since here the
    // action has to create and show it.
    signInUser("owner1");
    rebuildTabs();
    tabs->setSelectedIndex(2);
    loop->runUntilIdle();
    ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);
    ShoppingEntity::shared()->filter = "ALL";
    auto item = veltroui::ListRowItem::make({.id = "SHOP_INTENT", .action = rizirara::Action::NAV, .actionURI = "SHOP_INTENT"});
    ASSERT_TRUE(veltro::ActionHandler::execute(item, topScreen()));
    loop->runUntilIdle();
    // The test has no pointer of its own to the screen, so it takes whatever the action put on
    // top; a different class gives null.
    auto screen = std::dynamic_pointer_cast<ShoppingIntentViewController>(topScreen());
    ASSERT_TRUE(screen);
    EXPECT_EQ(outline(*screen), (std::vector<std::string>{"Header", "AAL", "Ready to upgrade", "SUB-100000001-01",
                                                          "SUB-100000001-04", "Upgrade in progress",
                                                          "SUB-100000001-03"}));
}

// Shopping phones in the shop: the page view is the shop's choice page.
TEST_F(ShoppingIntentScreenTest, TheBuiltPageIsReportedOnceAsTheChoiceOfUpgradeOrNewLine) {
    auto screen = open(ShoppingEntity::DeviceType::phones);
    ASSERT_TRUE(screen);
    int views = 0;
    for (const auto& event : analytics->events) {
        if (event.kind == "page" && event.name.find("Choose Upgrade or Gross Add") != std::string::npos) ++views;
    }
    // Exactly one rules out both a missing page view and a second one, such as one sent for each
    // load or each rebuilding of the list.
    EXPECT_EQ(views, 1);
}

// In the reservation campaign, while the programme is live, the owner's
// tablet carries its reservation: upgrading it hands the reservation to the
// session and the flow opens the reservable-device wall.
TEST_F(ShoppingIntentScreenTest, UpgradingALineWithAReservationInTheCampaignCarriesTheReservation) {
    // The configuration and campaign are set in the hook because the page decides during its first
    // load whether to ask for reservations.
    auto screen = open(ShoppingEntity::DeviceType::tablets, "owner1", [] {
        veltro::ConfigManager::setConfigurationDict({{"quorvel_live", "true"}, {"pre_order_live", "true"}});
        ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
    });
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->navigationTitle(), veltro::getLocalizedString("Quorvel.Title"));
    const auto tablet = lineRow(*screen, "SUB-100000001-02");
    ASSERT_TRUE(tablet);
    EXPECT_EQ(tablet->bannerIcon, "reservation_info");
    tapRow(*screen, "Family tablet");
    const auto session = ShoppingEntity::shared();
    EXPECT_EQ(session->flow, ShoppingEntity::Flow::upgrade);
    // The upgrade starts in a session of its own, so the campaign has to be carried into it along
    // with the reservation.
    EXPECT_EQ(session->campaign, ShoppingEntity::Campaign::quorvel);
    ASSERT_TRUE(session->quorvel);
    EXPECT_EQ(session->quorvel->reservedItemID, "QV-TAB-11-128-GRAY");
    EXPECT_EQ(session->quorvel->uniqueID, 7001);
    ASSERT_TRUE(topScreen());
    EXPECT_TRUE(veltro::Sales::isKindOf(*topScreen(), "ReserveDeviceWallViewController"));
}

// In the reservation campaign a new line starts on the reservable-device
// wall: the page's own decision puts it in the shopping intent's place, a tap
// on the add-a-line row pushes it over the list through the flow, and neither
// carries a reservation.
TEST_F(ShoppingIntentScreenTest, AddingALineInTheCampaignOpensTheReservableWallInPlaceOrOverTheList) {
    const auto inCampaign = [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel); };
    // With no device type the page decides by itself and goes straight to the wall; with phones
    // the list shows first and waits for the tap.
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "the add-a-line row tapped" : "the page's decision");
        auto screen = open(tapped ? std::optional(ShoppingEntity::DeviceType::phones) : std::nullopt, "owner1",
                           inCampaign);
        ASSERT_TRUE(screen);
        if (tapped) {
            ASSERT_EQ(topScreen(), screen) << "the list is shown";
            tapRow(*screen, "Add new phone");
        }
        ASSERT_TRUE(topScreen());
        EXPECT_TRUE(veltro::Sales::isKindOf(*topScreen(), "ReserveDeviceWallViewController"));
        const auto stack = selectedStack()->viewControllers();
        // Looks at the screen directly beneath the top one. After a tap the stack is first screen,
        // intent, wall, so index 1 is the intent; after the page's own decision it is first
        // screen, wall, so index 0 is not. The size test comes first because the subtraction is
        // unsigned and would wrap on a shorter stack.
        const bool under = stack.size() >= 2 && stack[stack.size() - 2] == screen;
        const bool kept = std::find(stack.begin(), stack.end(), screen) != stack.end();
        EXPECT_EQ(under, tapped) << "pushed over the list after a tap";
        EXPECT_EQ(kept, tapped) << "in the shopping intent's place after the page's decision";
        const auto session = ShoppingEntity::shared();
        EXPECT_EQ(session->flow, ShoppingEntity::Flow::grossAdd);
        EXPECT_EQ(session->campaign, ShoppingEntity::Campaign::quorvel);
        EXPECT_FALSE(session->quorvel);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Whether the list shows or adding a line starts at once, by the shopped
// device type, the shop's word on upgrading it and the account's one line.
TEST_F(ShoppingIntentScreenTest, TheListShowsOnlyWhenTheShopAllowsUpgradingTheTypeAndALineIsOfIt) {
    // One row of the table: lineType is what the eligibility answer says of the account's single
    // line, and listed is the expected result.
    struct Case {
        const char* name;
        std::optional<ShoppingEntity::DeviceType> shopped;
        const char* lineType;
        bool watchesUpgrade;  // the shop lets watches upgrade
        bool listed;
    };
    using Type = ShoppingEntity::DeviceType;
    // A list needs a shopped type, the shop's permission to upgrade it and a line of that type;
    // the unlisted cases each lack at least one. The last two differ only in the line's type: with
    // upgrades allowed, "wearable" counts as a watch and "Connected Device with Voice" does not.
    const Case cases[] = {
        {"tablets with a tablet line", Type::tablets, "Tablets", false, true},
        {"no device type", std::nullopt, "Smart Phones", false, false},
        {"phones with only another kind of line", Type::phones, "others", false, false},
        {"hotspots, which the shop does not upgrade", Type::hotspots, "others", false, false},
        {"watches, which the shop does not upgrade", Type::watch, "wearable", false, false},
        {"watches upgraded, a watch line", Type::watch, "wearable", true, true},
        {"watches upgraded, a connected device with voice", Type::watch, "Connected Device with Voice", true, false},
    };
    std::ifstream file(std::filesystem::path(VELTRO_SANDBOX_FIXTURES) /
                       "content/en/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json");
    // Parsed once and never changed; a case that needs other content edits a copy, so the change
    // does not reach later cases.
    const nlohmann::json shop = nlohmann::json::parse(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are needed between passes: an earlier fault would still answer, and a cached answer
        // would keep the new one from being asked for.
        server->clearFaults();
        forgetCachedAnswers();
        fail(kUpgradeEligibility, 200, alexsLineAlone(c.lineType).dump());
        if (c.watchesUpgrade) {
            nlohmann::json changed = shop;
            // A std::function rather than a plain auto lambda, because the body calls itself by
            // name. It captures itself by reference and so may be used only within this block.
            std::function<void(nlohmann::json&)> allowWatches = [&allowWatches](nlohmann::json& node) {
                // The object test must come first, since value() throws on any other kind of JSON
                // node. A missing "key" gives an empty string and does not match.
                if (node.is_object() && node.value("key", "") == "WEARABLES") node["allowUpgrade"] = "true";
                // Covers objects and arrays, so the entry is found at whatever depth it sits;
                // plain values end the recursion.
                if (node.is_structured()) {
                    for (auto& child : node) allowWatches(child);
                }
            };
            allowWatches(changed);
            fail(kShopPage, 200, changed.dump());
        }
        // Clears any flow already in the session, so that the grossAdd expected below must have
        // been set by this pass.
        auto screen = open(c.shopped, "owner1", [] { ShoppingEntity::shared()->flow.reset(); });
        ASSERT_TRUE(screen);
        // The account has one line, so its row being there stands for the whole list being shown.
        EXPECT_EQ(lineRow(*screen, "SUB-100000001-01") != nullptr, c.listed);
        if (!c.listed) {
            EXPECT_EQ(ShoppingEntity::shared()->flow, ShoppingEntity::Flow::grossAdd) << "a new line is started";
            EXPECT_NE(topScreen(), screen);
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The reservations are asked for only while the programme is live, and then
// the page cannot do without them; otherwise their failure cannot stop it.
TEST_F(ShoppingIntentScreenTest, AFailedReservationsLoadStopsThePageOnlyWhileTheProgrammeIsLive) {
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "not live");
        // The fault is set in both passes; only the configuration differs, so a different result
        // comes from the programme being live or not.
        fail("/api/digital/mobile/v1/lumora/reservations");
        auto screen = open(ShoppingEntity::DeviceType::tablets, "owner1", [this, live] {
            const std::string on = live ? "true" : "false";
            veltro::ConfigManager::setConfigurationDict({{"quorvel_live", on}, {"pre_order_live", on}});
            ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
            // Drops what was asked before the page is shown, including the reservations request of
            // the live pass, which would otherwise make the second pass look as if it had asked
            // too.
            transport->forgetRequests();
        });
        ASSERT_TRUE(screen);
        EXPECT_EQ(static_cast<bool>(shownAlert()), live);
        EXPECT_EQ(rows(*screen).empty(), live);
        EXPECT_EQ(!pathOf("/lumora/reservations").empty(), live) << "asked for only while the programme is live";
        // Only the live pass has an alert, and it must be gone before the next pass opens its
        // screen.
        if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        server->clearFaults();
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// What a tap on Alex's phone does when the eligibility answer says this of the line.
TEST_F(ShoppingIntentScreenTest, ATapOnALineFollowsItsFailureCodeThenItsDeviceType) {
    enum class Outcome { reviewCart, message, nothing, deviceWall };
    struct Case {
        const char* name;
        const char* failureCode;  // "" for none
        const char* deviceType;
        bool cartTexts;
        Outcome outcome;
        const char* message;
    };
    // The failure code is looked at before the device type: "others" without a code gets the
    // website message, while the same type with PENDING_UPGRADE_TRANSACTION does nothing. The rows
    // without cart texts show which message replaces the one from the content.
    const Case cases[] = {
        {"in the cart", "SUBSCRIBER_IN_CART", "Smart Phones", true, Outcome::reviewCart, ""},
        {"lease and loan open", "SUBSCRIBER_HAS_BOTH_LEASE_LOAN_OPEN", "Smart Phones", true, Outcome::message,
         kUnableToUpgrade},
        {"several leases, no cart texts", "SUBSCRIBER_HAS_MULTIPLE_OPEN_LEASES", "Smart Phones", false,
         Outcome::message, "Subscriber is not eligible for Upgrade"},
        {"back-end failure", "EAI_ERROR", "Smart Phones", true, Outcome::nothing, ""},
        {"another kind of device", "", "others", true, Outcome::message,
         "Upgrades for this device are available on our website."},
        {"another kind, no cart texts", "", "others", false, Outcome::message, "Upgrade on www.veltro.example"},
        {"another kind with a failure code", "PENDING_UPGRADE_TRANSACTION", "others", true, Outcome::nothing, ""},
        {"a phone without a failure code", "", "Smart Phones", false, Outcome::deviceWall, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(ShoppingEntity::DeviceType::phones);
        ASSERT_TRUE(screen);
        auto presenter = screen->presenter();
        nlohmann::json eligibility = {{"eligibilityDetermined", true}};
        // Tests the first character, so an empty code leaves the key out of the answer altogether
        // instead of sending it as an empty string.
        if (*c.failureCode) eligibility["eligibilityDeterminationFailureCode"] = c.failureCode;
        const nlohmann::json answer = alexsLineAlone(c.deviceType, eligibility);
        // Swapped in after the list was built from the Sandbox's own answer. Alex's row is
        // therefore there to tap in every case, even for "others", which would not be listed among
        // phones; the tap then decides by the new data.
        presenter->upgradeEligibilityInfoEntity =
            veltro::BaseEntity::parse<rizirara::UpgradeEligibilityInfoEntity>(answer.dump());
        // Stands for cart content without the texts. Failing the load instead would stop the page
        // before there was a row to tap.
        if (!c.cartTexts) presenter->cartContentEntity.reset();
        const auto depth = selectedStack()->viewControllers().size();
        tapRow(*screen, "Alex's phone");
        switch (c.outcome) {
        case Outcome::reviewCart:
            // An unchanged depth with the cart on top means the intent was replaced; a push would
            // have made the stack one deeper.
            EXPECT_EQ(selectedStack()->viewControllers().size(), depth) << "the review cart takes the screen's place";
            EXPECT_TRUE(veltro::Sales::isKindOf(*topScreen(), "CartSummaryViewController"));
            EXPECT_FALSE(ShoppingEntity::shared()->flow);
            break;
        case Outcome::message: {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message(), c.message);
            ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
            loop->runUntilIdle();
            EXPECT_EQ(topMost(), screen) << "the customer stays";
            break;
        }
        case Outcome::nothing: EXPECT_EQ(topMost(), screen); break;
        case Outcome::deviceWall: EXPECT_TRUE(veltro::Sales::isKindOf(*topScreen(), "PhoneWallViewController")); break;
        }
        // Returns to the tab's first screen whatever the outcome left on the stack, so each case
        // measures its depth from the same start.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace shopping_intent_screen_tests
