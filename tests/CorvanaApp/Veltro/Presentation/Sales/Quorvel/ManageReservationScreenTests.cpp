#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace manage_reservation_screen_tests {

using nlohmann::json;
using platform::UIDriver;
using rizirara::ShoppingEntity;

constexpr const char* kAccount352 = "100000352";
constexpr const char* kDevicesPath =
    "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.{ids}.json";

// autopay1's account holds a reserved upgrade (Phone X, blue, 128 GB, for
// its line) and a reserved tablet for a new line; the page opens in the
// reservation campaign, as the confirmation's manage link opens it.
class ManageReservationScreenTest : public SandboxScreenTest {
protected:
    // The signed-in user and the account the page is opened for.
    virtual const char* user() const { return "autopay1"; }
    virtual const char* account() const { return kAccount352; }
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser(user());
        useAccount(account());
        ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
        platform::Storyboard::registerScene(
            "QVProductDetails", "QVProductDetails",
            [] { return std::make_shared<TestSalesScreen>("QVProductDetailsViewController"); }, true);
        for (const auto& [storyboard, kind] : std::vector<std::pair<std::string, std::string>>{
                 {"PricingOptions", "PricingOptionsViewController"},
                 {"ProductDetails", "ProductDetailsViewController"},
                 {"ShoppingIntent", "ShoppingIntentViewController"}}) {
            platform::Storyboard::registerScene(
                storyboard, storyboard, [kind = kind] { return std::make_shared<TestSalesScreen>(kind); }, true);
        }
    }
    // How many screens of the kind the stack holds.
    int screensOf(const std::string& kind) const {
        int count = 0;
        for (const auto& screen : selectedStack()->viewControllers()) count += Sales::isKindOf(*screen, kind);
        return count;
    }
    void expectReservationInSession() const {
        const auto session = ShoppingEntity::shared();
        EXPECT_EQ(session->flow, ShoppingEntity::Flow::upgrade);
        EXPECT_EQ(session->itemId, "QV-PHONE-X-128-BLUE");
        EXPECT_EQ(session->deviceType(), ShoppingEntity::DeviceType::phones);
        ASSERT_TRUE(session->quorvel);
        EXPECT_EQ(session->quorvel->uniqueID, 7101);
        EXPECT_EQ(rizirara::SubscribersInteractorImpl().getCurrentSubscriberId(), "SUB-100000352-01");
    }

    std::shared_ptr<ManageReservationViewController> openPage() {
        auto page = std::dynamic_pointer_cast<ManageReservationViewController>(
            platform::Storyboard::named("ManageReservation")->instantiateInitialViewController());
        if (!page) return nullptr;
        push(page);
        loop->runUntilIdle();
        return page;
    }
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows(const std::shared_ptr<ManageReservationViewController>& page) {
        std::vector<std::shared_ptr<veltroui::ListRowItem>> found;
        for (const auto& section : page->tableViewManager()->data()) {
            found.insert(found.end(), section.listRowItems.begin(), section.listRowItems.end());
        }
        return found;
    }
    std::vector<std::string> deviceRows(const std::shared_ptr<ManageReservationViewController>& page) {
        std::vector<std::string> ids;
        for (const auto& row : rows(page)) {
            if (std::dynamic_pointer_cast<DeviceCellItem>(row)) ids.push_back(row->id);
        }
        return ids;
    }
    // The bodies of the cancel requests sent.
    std::vector<json> cancelBodies() const {
        std::vector<json> bodies;
        for (const auto& request : transport->requests()) {
            if (request.method != "DELETE" || request.url.find("/lumora/reserve") == std::string::npos) continue;
            bodies.push_back(json::parse(request.body.value_or("{}"), nullptr, false));
        }
        return bodies;
    }
    std::size_t cancellations() const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            count += request.method == "DELETE" && request.url.find("/lumora/reserve") != std::string::npos;
        }
        return count;
    }
    void answer(const std::string& title) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "a question with " << title;
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, title).ok());
        loop->runUntilIdle();
    }
    // What Escape does on the question: its cancel answer, which must be the
    // one that keeps the reservation.
    void answerByEscape() {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "a question";
        std::shared_ptr<platform::AlertAction> cancel;
        for (const auto& action : alert->actions()) {
            if (action->style() == platform::AlertAction::Style::cancel) cancel = action;
        }
        ASSERT_TRUE(cancel) << "the question has a cancel answer";
        EXPECT_EQ(cancel->title(), "No");
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, cancel->title()).ok());
        loop->runUntilIdle();
    }
    bool shows(const std::string& text) const { return static_cast<bool>(UIDriver::findText(window, text)); }
};

// One reserved and one confirmed reservation give one row; Cancel asks,
// No (also the answer of Escape) leaves everything, Yes cancels once, and the reloaded page shows the
// empty message with the FAQ row and no button for another line.
TEST_F(ManageReservationScreenTest, CancellingTheOneReservedDeviceLeavesTheEmptyMessage) {
    server->documents().put(kAccount352, "lumora-reservations", json::parse(R"({"reservations": [
        {"uid": 7101, "subscriberId": "SUB-100000352-01", "itemId": "QV-PHONE-X-128-BLUE", "deviceType": "PHONES",
         "flow": "UPGRADE", "status": "Reserved"},
        {"uid": 7102, "itemId": "QV-TAB-11-128-GRAY", "deviceType": "TABLETS", "flow": "GROSS_ADD", "status": "Confirmed"}
    ]})"));
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(deviceRows(page), std::vector<std::string>{"7101"});
    for (const char* text : {"Manage reservations", "Your reservations", "Phone X", "128 GB, Blue", "FAQ", "Add another"}) {
        EXPECT_TRUE(shows(text)) << text;
    }

    ASSERT_TRUE(UIDriver::tapText(window, "Cancel reservation").ok());
    loop->runUntilIdle();
    answer("No");
    EXPECT_EQ(cancellations(), 0u);
    EXPECT_EQ(deviceRows(page).size(), 1u);
    ASSERT_TRUE(UIDriver::tapText(window, "Cancel reservation").ok());
    loop->runUntilIdle();
    answerByEscape();
    EXPECT_EQ(cancellations(), 0u);
    EXPECT_EQ(deviceRows(page).size(), 1u);
    // A reservation kept tells a screen reader nothing; one cancelled is told, its row gone.
    EXPECT_TRUE(platform::AccessibilityNotice::announcements().empty());

    ASSERT_TRUE(UIDriver::tapText(window, "Cancel reservation").ok());
    loop->runUntilIdle();
    answer("Yes");
    EXPECT_EQ(cancellations(), 1u);
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(deviceRows(page).empty());
    EXPECT_EQ(platform::AccessibilityNotice::announcements(), std::vector<std::string>{"Quorvel.Manage.Cancelled"});
    EXPECT_TRUE(shows("You have no reservations."));
    EXPECT_TRUE(shows("FAQ"));
    EXPECT_FALSE(shows("Add another"));
    EXPECT_EQ(topScreen(), page);
}

// The shipped world's new-line tablet is listed after the phone's upgrade,
// as the new line's, without a phone number; its cancel names the new-line
// flow and leaves the phone's reservation. The page is opened as the phone
// line's card opens it, which starts the line's upgrade once the page is
// open: the page reloaded after the cancellation still lists, it does not
// move on to the phone's device page.
TEST_F(ManageReservationScreenTest, TheNewLinesTabletIsListedAndCancelledInTheNewLineFlow) {
    auto page = openPage();
    ASSERT_TRUE(page);
    ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
    ASSERT_EQ(rizirara::SubscribersInteractorImpl().getCurrentSubscriberId(), "SUB-100000352-01");
    EXPECT_EQ(deviceRows(page), (std::vector<std::string>{"7101", "7102"}));
    // Each device row is followed by a 15-point spacer that draws its separator.
    const auto listed = rows(page);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (!std::dynamic_pointer_cast<DeviceCellItem>(listed[i])) continue;
        SCOPED_TRACE(listed[i]->id);
        auto spacer = i + 1 < listed.size() ? std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(listed[i + 1]) : nullptr;
        ASSERT_TRUE(spacer);
        EXPECT_EQ(spacer->height, 15);
        EXPECT_TRUE(spacer->showSeparator);
    }
    std::shared_ptr<DeviceCellItem> tablet;
    for (const auto& row : rows(page)) {
        if (row->id == "7102") tablet = std::dynamic_pointer_cast<DeviceCellItem>(row);
    }
    ASSERT_TRUE(tablet);
    EXPECT_EQ(tablet->packageType, "New line");
    EXPECT_EQ(tablet->packageTypeIcon, "new_line");
    for (const char* text : {"Tab 11", "128 GB, Gray", "New line"}) EXPECT_TRUE(shows(text)) << text;

    auto cell = UIDriver::findText<DeviceCell>(window, "Tab 11");
    ASSERT_TRUE(cell);
    ASSERT_TRUE(UIDriver::tapButton(cell.view->leftButton()).ok());
    loop->runUntilIdle();
    answer("Yes");
    const auto sent = cancelBodies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("uid", 0), 7102);
    EXPECT_EQ(sent[0].value("deviceInfo", ""), "Tab 11+128GB+Gray");
    bool newLineFlow = false;
    for (const auto& request : transport->requests()) {
        newLineFlow = newLineFlow || (request.method == "DELETE" && request.url.find("flow=GROSS_ADD") != std::string::npos);
    }
    EXPECT_TRUE(newLineFlow);
    EXPECT_EQ(topScreen(), page) << "the page stays";
    EXPECT_EQ(screensOf("QVProductDetailsViewController"), 0);
    EXPECT_EQ(deviceRows(page), std::vector<std::string>{"7101"});
    EXPECT_FALSE(shows("New line"));
}

// owner1's account holds a reserved tablet upgrade for its second line: the
// page lists it with the tablet's catalogue data and the line's number, and
// the cancel request describes the device by name, storage and colour.
class OwnerManageReservationTest : public ManageReservationScreenTest {
protected:
    const char* user() const override { return "owner1"; }
    const char* account() const override { return "100000001"; }
};

TEST_F(OwnerManageReservationTest, TheOwnersTabletReservationIsListedAndCancelledWithItsStorage) {
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(deviceRows(page), std::vector<std::string>{"7001"});
    for (const char* text : {"Tab 11", "128 GB, Gray", "Upgrade for 555-555-0101", "Cancel reservation"}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    ASSERT_TRUE(UIDriver::tapText(window, "Cancel reservation").ok());
    loop->runUntilIdle();
    answer("Yes");
    const auto sent = cancelBodies();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("uid", 0), 7001);
    EXPECT_EQ(sent[0].value("itemId", ""), "QV-TAB-11-128-GRAY");
    EXPECT_EQ(sent[0].value("deviceInfo", ""), "Tab 11+128GB+Gray");
    EXPECT_TRUE(shows("You have no reservations."));
}

// Each reserved device's row shows the device's own picture: the catalogue
// item's picture on the content server, loaded into the row's image view.
TEST_F(ManageReservationScreenTest, EachDeviceRowShowsTheReservedItemsPicture) {
    // Pictures load from the content server, as the launch sets the loader up.
    VeltroImageManager::sharedInstance()->setupImageCache();
    auto page = openPage();
    ASSERT_TRUE(page);
    auto row = UIDriver::findText<DeviceCell>(window, "Phone X");
    ASSERT_TRUE(row);
    auto picture = row.view->deviceImageView();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->remoteURL(), AemEndPoint::image("/content/dam/veltro/devices/QV-PHONE-X-128-BLUE").endpointString());
    EXPECT_EQ(picture->remoteState(), platform::ImageView::RemoteState::loaded);
    ASSERT_TRUE(picture->image());
    EXPECT_FALSE(picture->image()->isNamed()) << "the downloaded picture, not a placeholder";
    EXPECT_FALSE(picture->isHidden());
    platform::RemoteImageLoader::setShared(nullptr);
}

// Edit opens the reservation device page once, with the reservation in the
// shopping session: its flow, item, device type, unique id, and its line
// current.
TEST_F(ManageReservationScreenTest, EditOpensTheReservationDevicePageWithTheReservationInTheSession) {
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::tapText(window, "Edit").ok());
    loop->runUntilIdle();
    EXPECT_EQ(screensOf("QVProductDetailsViewController"), 1);
    EXPECT_EQ(ShoppingEntity::shared()->campaign, ShoppingEntity::Campaign::quorvel);
    expectReservationInSession();
}

// The FAQ row opens the programme's FAQ page and reports the tap under the
// page's name in the reservation campaign.
TEST_F(ManageReservationScreenTest, TheFAQRowOpensTheFAQPage) {
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::tapText(window, "FAQ").ok());
    loop->runUntilIdle();
    auto faq = std::dynamic_pointer_cast<SalesWebviewController>(topScreen());
    ASSERT_TRUE(faq);
    EXPECT_EQ(faq->pageTitle(), "FAQs");
    bool reported = false;
    for (const auto& event : analytics->events) {
        reported = reported || (event.kind == "action" && event.data.count("app.pageName") &&
                                event.data.at("app.pageName") == "MyVeltroApp : eStore : Device : Manage Quorvel" &&
                                event.data.count("app.widgetInteraction") &&
                                event.data.at("app.widgetInteraction") == "Device : Clicked Quorvel FAQ");
    }
    std::string seen;
    for (const auto& event : analytics->events) {
        seen += event.kind + ":" + event.name + "{";
        for (const auto& [k, v] : event.data) seen += k + "=" + v + ",";
        seen += "} ";
    }
    EXPECT_TRUE(reported) << seen;
}

// A reservation whose device the catalogue content leaves undescribed loses
// its own row only: the rows after it, the FAQ row and the button still show.
TEST_F(ManageReservationScreenTest, AReservationWithoutCatalogueDataLosesOnlyItsOwnRow) {
    server->documents().put(kAccount352, "lumora-reservations", json::parse(R"({"reservations": [
        {"uid": 1, "subscriberId": "SUB-100000352-01", "itemId": "QV-PHONE-X-128-BLUE", "deviceType": "PHONES",
         "flow": "UPGRADE", "status": "Reserved"},
        {"uid": 2, "itemId": "QV-TAB-11-128-GRAY", "deviceType": "TABLETS", "flow": "GROSS_ADD", "status": "Reserved"},
        {"uid": 3, "itemId": "QV-PHONE-MINI-64-RED", "deviceType": "PHONES", "flow": "GROSS_ADD", "status": "Reserved"}
    ]})"));
    // The catalogue answers the first device without its colour.
    std::ifstream file(server->fixturesDir() / "salescontent" / "en" / "devices.json");
    json groups = json::array();
    for (auto group : json::parse(file)) {
        const std::string name = group.value("groupName", "");
        if (name != "Phone X" && name != "Tab 11" && name != "Phone Mini") continue;
        for (auto& product : group["deviceDetails"]) {
            for (auto& item : product["skuColorData"]) {
                if (item.value("ensembleId", "") == "QV-PHONE-X-128-BLUE") item.erase("color");
            }
        }
        groups.push_back(group);
    }
    server->addFault({"GET", kDevicesPath, 200, json{{"devices", groups}}.dump(), false, 0, std::nullopt});
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(deviceRows(page), (std::vector<std::string>{"2", "3"}));
    for (const char* text : {"Tab 11", "Phone Mini", "FAQ", "Add another"}) EXPECT_TRUE(shows(text)) << text;
    EXPECT_FALSE(shows("Phone X"));
}

// Cancel acts on the reservation's own line: a reservation of a line the
// account does not have is refused with an error, nothing is cancelled and
// the current line stays.
TEST_F(ManageReservationScreenTest, CancellingAReservationOfALineNotOnTheAccountIsRefused) {
    server->documents().put(kAccount352, "lumora-reservations", json::parse(R"({"reservations": [
        {"uid": 9, "subscriberId": "SUB-100000001-01", "itemId": "QV-PHONE-X-128-BLUE", "deviceType": "PHONES",
         "flow": "UPGRADE", "status": "Reserved"}
    ]})"));
    const std::string lineBefore = rizirara::SubscribersInteractorImpl().getCurrentSubscriberId();
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::tapText(window, "Cancel reservation").ok());
    loop->runUntilIdle();
    answer("Yes");
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "Quorvel.Manage.Cancel.UnknownLine");
    EXPECT_EQ(cancellations(), 0u);
    EXPECT_EQ(rizirara::SubscribersInteractorImpl().getCurrentSubscriberId(), lineBefore);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), page) << "the page stays";
}

// The pre-order campaign shows the same reservations as pre-orders to
// complete: its own title, "Complete order" and an inline "Edit", and no
// button for another line. The phone's "Complete order" opens the pricing options once
// with the reservation in the session; "Edit" asks first: "No" opens
// nothing, "Yes" opens the shop's product page with the reservation.
TEST_F(ManageReservationScreenTest, APreOrderIsCompletedThroughThePricingOptionsOrEditedOnTheProductPage) {
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::preOrder);
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(deviceRows(page), (std::vector<std::string>{"7101", "7102"}));
    for (const char* text : {"Complete your pre-order", "Your pre-orders", "Phone X", "Complete order", "Edit", "FAQ"}) {
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_FALSE(shows("Manage reservations"));
    EXPECT_FALSE(shows("Add another")) << "another line is reserved in the reservation campaign only";

    ASSERT_TRUE(UIDriver::tapText(window, "Complete order").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(screensOf("PricingOptionsViewController"), 1);
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "PricingOptionsViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->campaign, ShoppingEntity::Campaign::preOrder);
    expectReservationInSession();
    EXPECT_EQ(cancellations(), 0u);

    selectedStack()->popToViewController(page, false);
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapText(window, "Edit").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Change your selection?");
    EXPECT_EQ(alert->message(), "Your current reservation will be replaced.");
    answer("No");
    EXPECT_EQ(topScreen(), page);
    ASSERT_TRUE(UIDriver::tapText(window, "Edit").ok());
    loop->runUntilIdle();
    answerByEscape();
    EXPECT_EQ(topScreen(), page);
    ASSERT_TRUE(UIDriver::tapText(window, "Edit").ok());
    loop->runUntilIdle();
    answer("Yes");
    EXPECT_EQ(screensOf("ProductDetailsViewController"), 1);
    EXPECT_EQ(screensOf("QVProductDetailsViewController"), 0);
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "ProductDetailsViewController"));
    expectReservationInSession();
}

// "Add another" offers the kinds of device on the add-a-device sheet;
// the pick reserves for another line: the shopping intent opens once, in
// the reservation campaign, for the picked kind.
TEST_F(ManageReservationScreenTest, AddAnotherReservesForAnotherLineThroughTheDeviceSheet) {
    auto page = openPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::tapText(window, "Add another").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    if (!Sales::isKindOf(*topScreen(), "ShoppingIntentViewController")) {
        // More than one kind is offered: the person picks phones.
        ASSERT_TRUE(UIDriver::tapText(window, "Phones").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    EXPECT_EQ(screensOf("ShoppingIntentViewController"), 1);
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "ShoppingIntentViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->campaign, ShoppingEntity::Campaign::quorvel);
    EXPECT_EQ(ShoppingEntity::shared()->deviceType(), ShoppingEntity::DeviceType::phones);
    EXPECT_FALSE(ShoppingEntity::shared()->quorvel) << "no reservation is being changed";
    EXPECT_EQ(cancellations(), 0u);
}

// A load the page cannot do without (the reservations, the account's lines)
// is refused: the error is reported under the page's name and shown, no row
// is laid out, and the page closes once the error is dismissed.
TEST_F(ManageReservationScreenTest, ARefusedLoadIsReportedShownAndClosesThePage) {
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {{"reservations", "/api/digital/mobile/v1/lumora/reservations"},
                          {"lines", std::string("/api/digital/sub/accounts/") + kAccount352 + "/subscriptions"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCachedAnswers();
        server->clearFaults();
        server->addFault({.method = "GET", .path = c.path, .status = 500});
        analytics->events.clear();
        auto page = openPage();
        ASSERT_TRUE(page);
        EXPECT_TRUE(deviceRows(page).empty()) << "no partial page";
        // The page is not built, so its one report is the refusal's (an error
        // that says what it is reports the error page, naming this one).
        int reported = 0;
        for (const auto& event : analytics->events) {
            const auto named = event.data.find("app.pageWithMessage");
            reported += event.kind == "page" &&
                        (event.name.ends_with("Manage Quorvel") ||
                         (named != event.data.end() && named->second.ends_with("Manage Quorvel")));
        }
        EXPECT_EQ(reported, 1) << "the refusal is reported under the page's name";
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "the refusal is shown";
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
        loop->runUntilIdle();
        EXPECT_EQ(screensOf("ManageReservationViewController"), 0) << "the page closes after the error";
    }
    server->clearFaults();
}

// In an upgrade under way for a line that holds a reservation, the page is
// not shown: the reservation's device page takes its place, with the
// reservation in the session, and going back returns to the page's opener.
TEST_F(ManageReservationScreenTest, AnUpgradeForTheReservedLineGoesStraightToItsDevicePage) {
    ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
    ASSERT_EQ(rizirara::SubscribersInteractorImpl().getCurrentSubscriberId(), "SUB-100000352-01");
    const auto opener = topScreen();
    auto page = openPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(screensOf("ManageReservationViewController"), 0) << "the page is replaced";
    EXPECT_EQ(screensOf("QVProductDetailsViewController"), 1);
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "QVProductDetailsViewController"));
    const auto stack = selectedStack()->viewControllers();
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack.end()[-2], opener);
    expectReservationInSession();
    EXPECT_TRUE(deviceRows(page).empty()) << "the page's rows are never laid out";
}

} // namespace manage_reservation_screen_tests
} // namespace veltro::testing
