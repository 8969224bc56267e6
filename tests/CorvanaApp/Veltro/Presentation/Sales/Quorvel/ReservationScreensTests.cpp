#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CorvanaApp/AnalyticsLayer/CoreVariables/CoreVariablesProvider.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/Views/ReserveDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/SplashPage/QVSplashScreenViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace reservation_screens_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;
using Flow = ShoppingEntity::Flow;
using DeviceType = ShoppingEntity::DeviceType;

constexpr const char* kLumora = "/api/digital/mobile/v1/lumora/";
constexpr const char* kCatalogue = "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.";

// owner1's session in the reservation campaign, each screen pushed on the
// Account tab as its opener pushes it, answered by the Sandbox.
class ReservationScreensTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
        rebuildTabs();
        root = selectedStack()->topViewController();
    }
    static void session(std::optional<Flow> flow, std::optional<DeviceType> type,
                        std::optional<std::string> item = std::nullopt) {
        ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
        ShoppingEntity::shared()->flow = flow;
        ShoppingEntity::shared()->setDeviceType(type);
        ShoppingEntity::shared()->itemId = std::move(item);
    }
    template <typename Screen>
    std::shared_ptr<Screen> open(const std::string& storyboard) {
        auto screen = std::dynamic_pointer_cast<Screen>(
            platform::Storyboard::named(storyboard)->instantiateInitialViewController());
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    // The requests sent whose link holds `part`.
    std::vector<std::string> asked(const std::string& part) const {
        std::vector<std::string> urls;
        for (const auto& request : transport->requests()) {
            if (request.url.find(part) != std::string::npos) urls.push_back(request.method + " " + request.url);
        }
        return urls;
    }
    // The error shown is dismissed; true when the screen closed with it.
    bool dismissErrorCloses(const std::shared_ptr<platform::ViewController>& screen) {
        auto alert = shownAlert();
        if (!alert || alert->actions().empty()) return false;
        EXPECT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
        loop->runUntilIdle();
        const auto stack = selectedStack()->viewControllers();
        return std::find(stack.begin(), stack.end(), screen) == stack.end();
    }
    static std::vector<std::shared_ptr<veltroui::ListRowItem>> rows(const ReserveDeviceWallViewController& wall) {
        const auto sections = wall.tableViewManager()->data();
        return sections.empty() ? std::vector<std::shared_ptr<veltroui::ListRowItem>>{} : sections.front().listRowItems;
    }

    // The product page of Phone X, 128 GB in blue, for a new line.
    std::shared_ptr<QVProductDetailsViewController> openPhoneX() {
        session(Flow::grossAdd, DeviceType::phones, "QV-PHONE-X-128-BLUE");
        return open<QVProductDetailsViewController>("QVProductDetails");
    }
    static std::shared_ptr<SizeCell> sizeCell(const std::shared_ptr<platform::ViewController>& page,
                                              const std::string& size) {
        for (const auto& cell : viewsOfKind<SizeCell>(page->view())) {
            if (cell->size() == size) return cell;
        }
        return nullptr;
    }

    std::shared_ptr<platform::ViewController> root;
};

// --- The wall ------------------------------------------------------------------------

// Without the session's flow or device type the wall loads nothing, shows
// the internal error and closes once it is dismissed.
TEST_F(ReservationScreensTest, AWallWithoutAFlowOrADeviceTypeShowsTheErrorAndCloses) {
    struct Case {
        const char* what;
        std::optional<Flow> flow;
        std::optional<DeviceType> type;
    };
    for (const Case& c : {Case{"no device type", Flow::upgrade, std::nullopt},
                          Case{"no flow", std::nullopt, DeviceType::phones}, Case{"neither", std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.what);
        session(c.flow, c.type);
        const auto before = asked(kLumora).size();
        auto wall = open<ReserveDeviceWallViewController>("ReserveDeviceWall");
        ASSERT_TRUE(wall);
        EXPECT_EQ(asked(kLumora).size(), before);
        EXPECT_TRUE(rows(*wall).empty());
        EXPECT_TRUE(dismissErrorCloses(wall));
    }
}

// A user the sales flow does not let upgrade (one with several accounts):
// the wall shows the refusal, loads nothing and closes with it, rather than
// staying empty; the debug log says the start was refused.
TEST_F(ReservationScreensTest, ARefusedSalesFlowShowsItsReasonAndClosesTheWall) {
    signInUser("multi1");
    session(Flow::upgrade, DeviceType::phones);
    const auto before = asked(kLumora).size();
    std::vector<std::string> logged;
    platform::Console::setSink([&logged](std::string_view line) { logged.emplace_back(line); });
    const bool qa = VeltroCommon::shared()->isQAMode();
    VeltroCommon::shared()->setIsQAMode(true);
    VeltroCommon::shared()->setIsDebugMode(true);
    auto wall = open<ReserveDeviceWallViewController>("ReserveDeviceWall");
    loop->runUntilIdle();
    VeltroCommon::shared()->setIsDebugMode(false);
    VeltroCommon::shared()->setIsQAMode(qa);
    loop->runUntilIdle();
    platform::Console::setSink(nullptr);
    EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& line) {
        return line.find("Sales Bootstrapping Failed") != std::string::npos;
    }));
    ASSERT_TRUE(wall);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("Sales.Multi.Ban.Alert"));
    EXPECT_EQ(asked(kLumora).size(), before);
    EXPECT_TRUE(rows(*wall).empty());
    EXPECT_TRUE(dismissErrorCloses(wall));
}

// The upgrade's reservable phones: a spacer with its separator, the wall's title, then one row
// per device in the list's order, with the name and picture of its default
// item's catalogue entry and its price under the programme's label. The
// catalogue is asked once, for both default items, with the two filters.
TEST_F(ReservationScreensTest, TheWallListsTheFlowsDevicesInTheirOrder) {
    session(Flow::upgrade, DeviceType::phones);
    auto wall = open<ReserveDeviceWallViewController>("ReserveDeviceWall");
    ASSERT_TRUE(wall);
    EXPECT_FALSE(shownAlert());
    const auto shown = rows(*wall);
    ASSERT_EQ(shown.size(), 4u);
    auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(shown[0]);
    ASSERT_TRUE(spacer);
    EXPECT_EQ(spacer->height, 20);
    EXPECT_TRUE(spacer->showSeparator);
    EXPECT_EQ(shown[1]->id, ReserveDeviceWallViewBuilder::kHeaderRow);
    ASSERT_TRUE(shown[1]->attributedTitle);
    EXPECT_EQ(shown[1]->attributedTitle->string(), "Choose a device to reserve");
    struct Expected {
        const char* item;
        const char* name;
        const char* price;
    };
    const Expected devices[] = {{"QV-PHONE-X-128-BLUE", "Phone X", "$999.99"},
                                {"QV-PHONE-MINI-64-RED", "Phone Mini", "$699.99"}};
    for (std::size_t i = 0; i < 2; ++i) {
        auto row = std::dynamic_pointer_cast<ReserveDeviceItem>(shown[i + 2]);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->itemID, devices[i].item);
        EXPECT_EQ(row->deviceName, devices[i].name);
        EXPECT_EQ(row->price, devices[i].price);
        EXPECT_EQ(row->priceHeaderLabel, "Starting at");
        EXPECT_EQ(row->deviceImagePath,
                  std::string(kSandboxOrigin) + "/content/dam/veltro/devices/" + devices[i].item);
    }
    const auto catalogue = asked(std::string(kCatalogue) + "QV-");
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_NE(catalogue[0].find("QV-PHONE-X-128-BLUE,QV-PHONE-MINI-64-RED.json?filter=ensembleId,skuImagePath"),
              std::string::npos)
        << catalogue[0];
}

// A built wall is reported once, under its flow's name, with the order type,
// the device sub-sub-section and the programme beside it.
TEST_F(ReservationScreensTest, TheBuiltWallIsReportedUnderItsFlow) {
    struct Case {
        Flow flow;
        const char* order;
    };
    for (const Case& c : {Case{Flow::upgrade, "Upgrade"}, Case{Flow::grossAdd, "Gross Add"}}) {
        SCOPED_TRACE(c.order);
        session(c.flow, DeviceType::phones);
        analytics->events.clear();
        auto wall = open<ReserveDeviceWallViewController>("ReserveDeviceWall");
        ASSERT_TRUE(wall);
        ASSERT_FALSE(rows(*wall).empty());
        const std::string page = std::string(c.order) + " - Quorvel Device Wall";
        std::vector<AnalyticsDictionary> reports;
        for (const auto& event : analytics->events) {
            if (event.kind == "page" && event.name.ends_with(page)) reports.push_back(event.data);
        }
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["app.orderType"], c.order);
        EXPECT_EQ(reports[0]["app.siteSubSubSection"], "Device");
        EXPECT_EQ(reports[0]["app.shopFlowType"], "Quorvel");
        ASSERT_TRUE(UIDriver::goBack(window));
        loop->runUntilIdle();
    }
}

// A device without contract pricing, or without a catalogue entry, still
// gets its row: no price rather than a failed page, and a picture link that
// leaves the placeholder. Without any catalogue content nothing is shown.
TEST_F(ReservationScreensTest, ADeviceWithoutPricingOrCatalogueEntryKeepsItsRow) {
    session(Flow::upgrade, DeviceType::phones);
    auto wall = open<ReserveDeviceWallViewController>("ReserveDeviceWall");
    ASSERT_TRUE(wall);
    auto presenter = wall->presenter();
    const auto group = [](const std::string& id, const std::string& pricing) {
        return R"({"groupId": ")" + id + R"(", "defaultProductId": "P-)" + id + R"(", "products": [{"productId": "P-)" +
               id + R"(", "defaultItemId": ")" + id + R"(", "items": [{"itemId": ")" + id +
               R"(", "inventoryStatus": "IN_STOCK", "contractPricings": [)" + pricing +
               R"(], "deviceCharacteristics": []}]}]})";
    };
    const std::string priced =
        R"({"contractInfo": {"contractId": "LEASE24", "tradeInRequired": false}, "nonMACDiscounts": [], "macDiscounts": [], "todaysTotal": 12.5, "baseMonthlyPayment": 1, "finalMonthlyPayment": 1})";
    const auto list = nlohmann::json::parse(R"({"devices": [)" + group("QV-A", "") + "," + group("QV-B", priced) + "]}");
    presenter->deviceListEntity = std::make_shared<rizirara::DeviceListEntity>(veltro::Decoder(list));
    const auto content = nlohmann::json::parse(R"({"devices": [{"groupName": "Device A", "groupId": "G-A",
        "reviewcount": "0", "averagerating": "0",
        "deviceDetails": [{"deviceId": "P-QV-A", "skuColorData": [{"ensembleId": "QV-A"}]}]}]})");
    presenter->deviceDetailsContentEntity = std::make_shared<rizirara::DevicesContentEntity>(veltro::Decoder(content));
    ReserveDeviceWallViewBuilder(presenter).build();
    auto shown = rows(*wall);
    ASSERT_EQ(shown.size(), 4u);
    auto a = std::dynamic_pointer_cast<ReserveDeviceItem>(shown[2]);
    auto b = std::dynamic_pointer_cast<ReserveDeviceItem>(shown[3]);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->deviceName, "Device A");
    EXPECT_EQ(a->price, "");
    EXPECT_EQ(b->deviceName, "");
    EXPECT_EQ(b->price, "$12.50");
    EXPECT_EQ(b->deviceImagePath, kSandboxOrigin);

    const auto none = nlohmann::json::parse(R"({"devices": []})");
    presenter->deviceDetailsContentEntity = std::make_shared<rizirara::DevicesContentEntity>(veltro::Decoder(none));
    wall->tableViewManager()->displayActionListRow({});
    ReserveDeviceWallViewBuilder(presenter).build();
    EXPECT_TRUE(rows(*wall).empty());
}

// --- The product page -----------------------------------------------------------------

// While a pick loads, Reserve is off and a reserve sends nothing: the item
// reserved is the item shown once the pick's page is built.
TEST_F(ReservationScreensTest, ReserveStaysOffWhileAPickLoads) {
    auto page = openPhoneX();
    ASSERT_TRUE(page);
    auto presenter = page->presenter();
    auto button = presenter->addToCartButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());

    auto larger = sizeCell(page, "256 GB");
    ASSERT_TRUE(larger);
    ASSERT_TRUE(UIDriver::tap(larger).ok()) << UIDriver::lastResult().reason();
    EXPECT_TRUE(presenter->isLoading());
    EXPECT_FALSE(button->isEnabled());
    presenter->reserveClicked();
    loop->runUntilIdle();
    EXPECT_TRUE(asked(std::string(kLumora) + "reserve").empty()) << "nothing is reserved while the pick loads";

    EXPECT_EQ(presenter->selectedItemID(), "QV-PHONE-X-256-BLUE");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(presenter->deviceDescription(), "Phone X+256GB+Blue");
}

// A pick builds the device card again in the place of the old one: after a
// size and a colour picked the page holds one device card, at its top, the
// overview card and the bottom bar as first built, and the same Reserve.
TEST_F(ReservationScreensTest, APickBuildsOnlyTheDeviceCardAgain) {
    auto page = openPhoneX();
    ASSERT_TRUE(page);
    auto presenter = page->presenter();
    auto main = page->stackView();
    auto bottom = page->bottomStackView();
    ASSERT_TRUE(main && bottom);
    const auto rows = main->arrangedSubviews();
    const auto bottomRows = bottom->arrangedSubviews();
    const auto button = presenter->addToCartButton();
    ASSERT_TRUE(button);

    auto larger = sizeCell(page, "256 GB");
    ASSERT_TRUE(larger);
    ASSERT_TRUE(UIDriver::tap(larger).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_EQ(presenter->selectedItemID(), "QV-PHONE-X-256-BLUE");
    std::shared_ptr<ColorCell> other;
    for (const auto& cell : viewsOfKind<ColorCell>(page->view())) {
        if (cell->id() != presenter->selectedItemID()) other = cell;
    }
    ASSERT_TRUE(other);
    const std::string picked = other->id();
    ASSERT_TRUE(UIDriver::tap(other).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_EQ(presenter->selectedItemID(), picked);

    EXPECT_EQ(viewsOfKind<ProductDetailsView>(page->view()).size(), 1u);
    const auto now = main->arrangedSubviews();
    ASSERT_EQ(now.size(), rows.size());
    EXPECT_FALSE(viewsOfKind<ProductDetailsView>(now.front()).empty()) << "the device card is on top";
    EXPECT_NE(now.front(), rows.front()) << "built again";
    EXPECT_TRUE(std::equal(now.begin() + 1, now.end(), rows.begin() + 1)) << "the rest as first built";
    EXPECT_EQ(bottom->arrangedSubviews(), bottomRows);
    EXPECT_EQ(presenter->addToCartButton(), button);
}

// A pick whose reservable-device load fails keeps the page as last built:
// the error is shown once, the page stays when it is dismissed, and Reserve
// sends the size and item built last, not the failed pick.
TEST_F(ReservationScreensTest, AFailedPickKeepsThePageAsLastBuilt) {
    auto page = openPhoneX();
    ASSERT_TRUE(page);
    auto presenter = page->presenter();
    auto larger = sizeCell(page, "256 GB");
    ASSERT_TRUE(larger);
    ASSERT_TRUE(UIDriver::tap(larger).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_EQ(presenter->selectedItemID(), "QV-PHONE-X-256-BLUE");
    ASSERT_EQ(presenter->selectedProductID(), "QV-PHONE-X-256");

    server->addFault({.method = "GET", .path = std::string(kLumora) + "devices", .status = 500});
    forgetCachedAnswers();
    auto smaller = sizeCell(page, "128 GB");
    ASSERT_TRUE(smaller);
    ASSERT_TRUE(UIDriver::tap(smaller).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    server->clearFaults();

    ASSERT_TRUE(shownAlert()) << "the load's error";
    EXPECT_FALSE(dismissErrorCloses(page)) << "the page stays";
    EXPECT_FALSE(shownAlert()) << "one error";
    EXPECT_EQ(presenter->selectedItemID(), "QV-PHONE-X-256-BLUE");
    EXPECT_EQ(presenter->selectedProductID(), "QV-PHONE-X-256");
    EXPECT_TRUE(presenter->addToCartButton()->isEnabled());
}

// Change device goes back to the wall beneath the page; with no wall
// beneath, the page gives its place to a new wall.
TEST_F(ReservationScreensTest, ChangeDeviceReturnsToTheWallBeneathOrOpensOne) {
    // The page opened over what the stack holds, and its Change device tapped.
    const auto changeDeviceOver = [this](std::size_t screensWithThePage) {
        auto page = openPhoneX();
        ASSERT_TRUE(page);
        ASSERT_EQ(selectedStack()->viewControllers().size(), screensWithThePage);
        page->presenter()->changeDeviceClicked();
        loop->runUntilIdle();
    };
    session(Flow::grossAdd, DeviceType::phones);
    auto wall = open<ReserveDeviceWallViewController>("ReserveDeviceWall");
    ASSERT_TRUE(wall);
    changeDeviceOver(3);
    const auto back = selectedStack()->viewControllers();
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(back.back().get(), wall.get()) << "back to the same wall";

    selectedStack()->popToRootViewController(false);
    loop->runUntilIdle();
    changeDeviceOver(2);
    const auto stack = selectedStack()->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.front(), root);
    EXPECT_TRUE(std::dynamic_pointer_cast<ReserveDeviceWallViewController>(stack.back())) << "a new wall in its place";
}

// The item without contract pricing shows its page with no price.
TEST_F(ReservationScreensTest, AnItemWithoutContractPricingShowsNoPrice) {
    session(Flow::upgrade, DeviceType::phones, "QV-PHONE-MINI-64-GREEN");
    auto page = open<QVProductDetailsViewController>("QVProductDetails");
    ASSERT_TRUE(page);
    EXPECT_FALSE(shownAlert());
    const auto headers = viewsOfKind<ProductDetailsView>(page->view());
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers.front()->phoneTitle()->text(), "Phone Mini");
    EXPECT_EQ(headers.front()->dueMonthlyText()->text(), "Retail price");
    EXPECT_EQ(headers.front()->dueMonthlyPrice()->text(), "");
    EXPECT_EQ(page->presenter()->deviceDescription(), "Phone Mini+64GB+Green");
}

// No item in the session, or one the programme does not offer: one error,
// no page, and the page closes when it is dismissed.
TEST_F(ReservationScreensTest, AnItemThePageCannotShowClosesItAfterTheError) {
    for (const std::optional<std::string>& item : {std::optional<std::string>(), std::optional<std::string>("ITEM-TP13-128-MID")}) {
        SCOPED_TRACE(item.value_or("no item"));
        session(Flow::upgrade, DeviceType::phones, item);
        auto page = open<QVProductDetailsViewController>("QVProductDetails");
        ASSERT_TRUE(page);
        EXPECT_TRUE(viewsOfKind<ProductDetailsView>(page->view()).empty());
        EXPECT_TRUE(dismissErrorCloses(page));
    }
}

// --- The splash -------------------------------------------------------------------------

// For an account without reservations, the programme's page from its texts,
// and where Continue leads: the wall in an upgrade; the device-type sheet
// otherwise, which picks the programme's one type and leads to the choice of
// upgrade or new line.
TEST_F(ReservationScreensTest, TheSplashShowsTheProgrammeAndContinueLeadsByFlow) {
    server->documents().put("100000001", "lumora-reservations", nlohmann::json{{"reservations", nlohmann::json::array()}});
    forgetCachedAnswers();
    struct Case {
        std::optional<Flow> flow;
        const char* next;
    };
    for (const Case& c : {Case{Flow::upgrade, "ReserveDeviceWallViewController"},
                          Case{Flow::grossAdd, "ShoppingIntentViewController"},
                          Case{std::nullopt, "ShoppingIntentViewController"}}) {
        SCOPED_TRACE(c.next);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
        session(c.flow, DeviceType::phones);
        auto splash = open<QVSplashScreenViewController>("QVSplashScreen");
        ASSERT_TRUE(splash);
        EXPECT_FALSE(shownAlert());
        ASSERT_TRUE(splash->headerLabel()->attributedText());
        EXPECT_EQ(splash->headerLabel()->attributedText()->string(), "Get ready");
        ASSERT_TRUE(splash->listTextBox()->attributedText());
        EXPECT_EQ(splash->listTextBox()->attributedText()->string(),
                  "1.  Reserve without paying now.\n\n2.  Order first when the device launches.");
        EXPECT_FALSE(splash->bottomView()->isHidden());
        ASSERT_TRUE(UIDriver::tapButton(splash->continueButton()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        auto top = selectedStack()->topViewController();
        ASSERT_TRUE(top);
        EXPECT_TRUE(Sales::isKindOf(*top, c.next));
        EXPECT_EQ(ShoppingEntity::shared()->deviceType(), DeviceType::phones);
    }
}

// A sub-header of blanks hides its label and one with markup shows rendered;
// a programme without bullets hides the list, while the header and the
// button are still filled.
TEST_F(ReservationScreensTest, TheSplashHidesABlankSubHeaderAndAnEmptyList) {
    server->documents().put("100000001", "lumora-reservations", nlohmann::json{{"reservations", nlohmann::json::array()}});
    forgetCachedAnswers();
    const std::string path = "/content/app/veltro/en_us/account/getready/_jcr_content.components.json";
    std::ifstream served(server->fixturesDir() / "content/en" / path.substr(1));
    ASSERT_TRUE(served);
    auto content = nlohmann::json::parse(served);
    auto& texts = content["components"][0]["ComponentProperties"];
    texts["qvSplashSubhdr1"] = " \t ";
    texts["qvSplashSubhdr2"] = "Reserve <b>now</b>";
    texts["qvSplashDescBullets"] = nlohmann::json::array();
    answerNextGet(path, content);
    session(Flow::upgrade, DeviceType::phones);
    auto splash = open<QVSplashScreenViewController>("QVSplashScreen");
    ASSERT_TRUE(splash);
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(splash->label1()->isHidden());
    EXPECT_FALSE(splash->label2()->isHidden());
    ASSERT_TRUE(splash->label2()->attributedText());
    EXPECT_EQ(splash->label2()->attributedText()->string(), "Reserve now");
    EXPECT_TRUE(splash->listTextBox()->isHidden());
    ASSERT_TRUE(splash->headerLabel()->attributedText());
    EXPECT_EQ(splash->headerLabel()->attributedText()->string(), "Get ready");
    EXPECT_EQ(splash->continueButton()->title(platform::ControlState::normal), "Get started");
    EXPECT_FALSE(splash->bottomView()->isHidden());
}

// An account whose line holds a reserved device, in an upgrade with the
// device type known, skips the programme's page: the wall takes its place.
TEST_F(ReservationScreensTest, AReservedAccountInAnUpgradeGoesStraightToTheWall) {
    session(Flow::upgrade, DeviceType::phones);
    bool reserved = false;
    rizirara::QuorvelInteractor().postLumoraReservations("QV-PHONE-X-128-BLUE", "Phone X+128GB+Blue",
                                                         [&reserved] { reserved = true; }, [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(reserved);
    auto splash = open<QVSplashScreenViewController>("QVSplashScreen");
    ASSERT_TRUE(splash);
    const auto stack = selectedStack()->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0], root);
    EXPECT_TRUE(Sales::isKindOf(*stack[1], "ReserveDeviceWallViewController"));
}

// An account with a reservation, outside an upgrade, sees the programme's
// page and at once the device-type sheet; the type picked leads on to the
// choice of upgrade or new line, and the splash leaves the stack so that
// going back skips it.
TEST_F(ReservationScreensTest, AReservedAccountOutsideAnUpgradeSeesThePageAndTheSheetAtOnce) {
    session(Flow::grossAdd, DeviceType::phones);
    bool reserved = false;
    rizirara::QuorvelInteractor().postLumoraReservations("QV-PHONE-X-128-BLUE", "Phone X+128GB+Blue",
                                                         [&reserved] { reserved = true; }, [](auto) {}, nullptr);
    loop->runUntilIdle();
    ASSERT_TRUE(reserved);
    analytics->events.clear();
    auto splash = open<QVSplashScreenViewController>("QVSplashScreen");
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->bottomView()->isHidden()) << "the page was laid out";
    std::vector<std::string> pages;
    for (const auto& event : analytics->events) {
        if (event.kind == "page") pages.push_back(event.name);
    }
    // The splash's two pages, then the next screen's own.
    ASSERT_GE(pages.size(), 2u);
    pages.resize(2);
    EXPECT_EQ(pages, (std::vector<std::string>{"MyVeltroApp : Marketing Pages : Quorvel Info",
                                               "MyVeltroApp : eStore : Select Quorvel Device Type"}));
    const auto stack = selectedStack()->viewControllers();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0], root);
    EXPECT_TRUE(Sales::isKindOf(*stack[1], "ShoppingIntentViewController"));
}

// A load that fails shows its error and closes the splash once it is read,
// with nothing laid out; only a failed reservations check is reported, on
// the programme's page.
TEST_F(ReservationScreensTest, AFailedLoadShowsTheErrorAndClosesTheSplash) {
    struct Case {
        const char* what;
        std::string path;
        int reported;
    };
    const auto reportedErrors = [this] {
        int count = 0;
        for (const auto& event : analytics->events) {
            const auto page = event.data.find("app.pageWithMessage");
            const bool onThePage = event.name.find("eStore : Quorvel Info") != std::string::npos ||
                                   (page != event.data.end() && page->second.find("eStore : Quorvel Info") != std::string::npos);
            count += event.kind == "page" && onThePage;
        }
        return count;
    };
    for (const auto& c : std::vector<Case>{
             {"the programme's texts", "/content/app/veltro/en_us/account/getready/_jcr_content.components.json", 0},
             {"the reservations", std::string(kLumora) + "reservations", 1}}) {
        SCOPED_TRACE(c.what);
        server->clearFaults();
        server->addFault({.method = "GET", .path = c.path, .status = 500});
        forgetCachedAnswers();
        analytics->events.clear();
        session(Flow::upgrade, DeviceType::phones);
        auto splash = open<QVSplashScreenViewController>("QVSplashScreen");
        ASSERT_TRUE(splash);
        EXPECT_TRUE(splash->bottomView()->isHidden()) << "nothing laid out";
        EXPECT_EQ(reportedErrors(), c.reported);
        EXPECT_TRUE(dismissErrorCloses(splash));
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
    server->clearFaults();
}

} // namespace reservation_screens_tests
} // namespace veltro::testing
