#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/Cells/TwoLinkTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewModelBuilder.hpp"
#include "Platform/Location/FakeGeocoder.hpp"
#include "Platform/Calendar/EventEditViewController.hpp"
#include "Platform/Calendar/FakeEventStore.hpp"
#include "Platform/Location/Location.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"
#include "tests/CorvanaApp/support/PlacedOrder.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace veltro::testing {
namespace order_confirmation_screen_tests {

using platform::UIDriver;

constexpr const char* kContentPath = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";

// owner1's financed upgrade of line 1, placed through the Sandbox, and its
// confirmation opened on the Shop tab as the order summary opens it.
class OrderConfirmationScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        captureDebugLog();
        signInUser("owner1");
        // The device is in the pickup store's zone: the appointment reads as the store booked it.
        loop->clock()->setTimeZoneId("America/Chicago");
        calendar = std::make_shared<platform::FakeEventStore>();
        platform::EventStore::setShared(calendar);
        // The platform's geocoder finds the Sandbox's store 2101 at its own
        // coordinates (first a place it cannot place); no other address.
        geocoder = std::make_shared<platform::FakeGeocoder>();
        platform::Place unplaced;
        unplaced.name = "Clark St";
        platform::Place store;
        store.name = "Veltro Lakeview";
        store.coordinate = platform::Coordinate{kPickupStoreLatitude, kPickupStoreLongitude};
        geocoder->setPlaces("3100 N Clark St Chicago IL", {unplaced, store});
        platform::Geocoder::setShared(geocoder);
    }
    void TearDown() override {
        platform::Geocoder::setShared(nullptr);
        platform::EventStore::setShared(nullptr);
        SandboxScreenTest::TearDown();
    }

    std::shared_ptr<OrderConfirmationViewController> open() {
        auto stack = selectedStack();
        auto page = std::dynamic_pointer_cast<OrderConfirmationViewController>(
            platform::Storyboard::named(OrderConfirmationViewController::kStoryboard)->instantiateInitialViewController());
        if (!page) return nullptr;
        push(page);
        loop->runUntilIdle();
        return page;
    }
    static std::vector<std::string> tableTexts(const OrderConfirmationViewController& page) {
        return shownTexts(page.tableView());
    }
    static bool shows(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& text) { return text.find(part) != std::string::npos; });
    }
    static std::shared_ptr<TwoLinkTableViewCell> links(const OrderConfirmationViewController& page) {
        auto found = viewsOfKind<TwoLinkTableViewCell>(page.tableView());
        return found.empty() ? nullptr : found.front();
    }
    // The button that ends the flow, titled `title`.
    static std::shared_ptr<platform::Button> okButton(const OrderConfirmationViewController& page,
                                                      const std::string& title = "OK") {
        for (const auto& button : viewsOfKind<veltroui::CorvanaButton>(page.cartSummaryStackView())) {
            if (button->title(platform::ControlState::normal) == std::optional<std::string>(title)) return button;
        }
        return nullptr;
    }
    std::size_t purchases() const {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            return event.kind == "page" && event.data.count("app.appPurchase");
        });
    }
    std::size_t sentTo(const std::string& part) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) count += request.url.find(part) != std::string::npos;
        return count;
    }
    // The answers kept so far forgotten, and the next loads of `path` failing on the server.
    void failLoadsOf(const std::string& path) {
        forgetCachedAnswers();
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = 500;
        fault.body = "{}";
        fault.times = 3;
        server->addFault(fault);
    }
    void tap(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }

    std::shared_ptr<platform::FakeEventStore> calendar;
    std::shared_ptr<platform::FakeGeocoder> geocoder;
};

// The pickup order as a person goes through its confirmation: the number, the
// amounts and the appointment; directions; the calendar granted, then denied;
// OK back at the root with an empty cart, the purchase reported once.
TEST_F(OrderConfirmationScreenTest, PickupOrderShowsItsAppointmentOpensDirectionsAndCalendarAndEndsTheFlow) {
    auto placed = placeSandboxOrder(*this);
    ASSERT_TRUE(placed) << joinedLog();
    const auto before = selectedStack()->viewControllers().size();
    auto page = open();
    ASSERT_TRUE(page);
    const auto texts = tableTexts(*page);
    EXPECT_TRUE(shows(texts, *placed->orderConfirmationID)) << ::testing::PrintToString(texts);
    char amount[32];
    std::snprintf(amount, sizeof amount, "$%.2f", placed->cart->cartPrice.todaysTotalCharge);
    EXPECT_TRUE(shows(texts, amount));
    EXPECT_TRUE(shows(texts, "Veltro Lakeview"));
    EXPECT_TRUE(shows(texts, "3100 N Clark St\nChicago, IL 60657")) << ::testing::PrintToString(texts);
    const auto appointment = toLocalDate(*placed->delivery->storeAppointment);
    ASSERT_TRUE(appointment);
    // The hour and its AM kept together: a line that wraps never leaves "AM" alone.
    EXPECT_TRUE(shows(texts, "Your pickup appointment " + getWeekMonthDayFormat(*appointment) + ", 10:00\u00a0AM"))
        << ::testing::PrintToString(texts);
    EXPECT_FALSE(shows(texts, "Standard shipping"));
    ASSERT_EQ(purchases(), 1u);
    const auto purchase = std::find_if(analytics->events.begin(), analytics->events.end(),
                                       [](const auto& event) { return event.data.count("app.appPurchase"); });
    EXPECT_EQ(purchase->name, "MyVeltroApp : eStore : Checkout : Upgrade - Order Confirmation");
    const std::vector<std::pair<std::string, std::string>> variables{
        {"app.orderID", *placed->orderConfirmationID}, {"app.deliveryOptionSelected", "PIS:0"},
        {"app.deliveryMethod", "Pick Up In Store"},    {"app.paymentType", "Credit Debit Card"},
        {"app.storeID", kPickupStoreId},               {"app.appUpgrade", "1"},
    };
    for (const auto& [key, value] : variables) {
        EXPECT_EQ(purchase->data.count(key) ? purchase->data.at(key) : "<none>", value) << key;
    }
    EXPECT_FALSE(purchase->data.count("app.appAddALine"));

    auto row = links(*page);
    ASSERT_TRUE(row);
    tap(row->directionsButton());
    const auto& opened = platform::Application::shared()->openedURLs();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "https://www.openstreetmap.org/?mlat=41.940000&mlon=-87.654000#map=13/41.940000/-87.654000");
    EXPECT_EQ(analytics->events.back().name, "MyVeltroApp : eStore : Clicked Directions to store");
    // An address the map cannot place is told, not left without an answer;
    // nothing opens and no click is reported.
    geocoder->setPlaces("3100 N Clark St Chicago IL", {});
    copyTheApplicationsTexts(resources, {"en"});
    const auto urls = opened.size();
    const auto events = analytics->events.size();
    tap(row->directionsButton());
    auto unplaced = shownAlert();
    ASSERT_TRUE(unplaced);
    EXPECT_EQ(unplaced->title(), std::optional<std::string>("No directions to the store"));
    UIDriver::tapAlertAction(unplaced, "OK");
    loop->runUntilIdle();
    EXPECT_EQ(opened.size(), urls);
    EXPECT_EQ(analytics->events.size(), events);

    calendar->setAccess(platform::CalendarAccess::granted);
    tap(row->addToCalenderButton());
    auto editor = std::dynamic_pointer_cast<platform::EventEditViewController>(page->presentedViewController());
    ASSERT_TRUE(editor);
    const auto event = editor->event();
    EXPECT_EQ(event.endDate - event.startDate, std::chrono::seconds(900));
    EXPECT_EQ(event.location, std::optional<std::string>("3100 N Clark St Chicago IL"));
    EXPECT_EQ(event.title, "Pick up your Veltro order");
    EXPECT_EQ(event.notes, std::optional<std::string>("Bring a photo ID, such as a driver's license, and the card you paid with."));
    EXPECT_EQ(event.calendar, calendar->defaultCalendarForNewEvents());
    EXPECT_EQ(analytics->events.back().name, "MyVeltroApp : eStore : Clicked Add Appointment to Calendar");
    tap(editor->saveButton());
    ASSERT_EQ(calendar->savedEvents().size(), 1u);
    EXPECT_EQ(calendar->savedEvents().front().startDate, event.startDate);
    EXPECT_FALSE(page->presentedViewController());

    // Refused, the content's alert says why, and no click is reported.
    calendar->setAccess(platform::CalendarAccess::denied);
    const auto reported = analytics->events.size();
    tap(row->addToCalenderButton());
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), std::optional<std::string>("Calendar access is off"));
    EXPECT_EQ(alert->message(),
              std::optional<std::string>("To add your pickup appointment, allow Veltro to use your calendar in Settings."));
    EXPECT_EQ(analytics->events.size(), reported);
    EXPECT_EQ(alertTitles(alert), std::vector<std::string>{"OK"});
    UIDriver::tapAlertAction(alert, "OK");
    loop->runUntilIdle();
    EXPECT_EQ(calendar->savedEvents().size(), 1u);

    auto totals = viewsOfKind<CartSummaryView>(page->cartSummaryStackView());
    ASSERT_EQ(totals.size(), 1u);
    ASSERT_TRUE(UIDriver::tap(totals.front()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto details = std::dynamic_pointer_cast<CartDetailsViewController>(topScreen());
    ASSERT_TRUE(details);
    EXPECT_EQ(details->detailType(), CartDetailsInputs::DetailsType::confirm);
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), page);

    tap(okButton(*page));
    EXPECT_LT(selectedStack()->viewControllers().size(), before + 1);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
    EXPECT_FALSE(rizirara::ShoppingCartEntity::shared()->confirmCartEntity);
    EXPECT_FALSE(rizirara::ShoppingCartEntity::shared()->order);
    EXPECT_EQ(purchases(), 1u);
}

// The pickup section tells where and when, or nothing: a store without an
// address or an appointment the page cannot read shows no store, no
// appointment and no links, and the rest of the confirmation stays. A store
// without a name shows its address and links, untitled.
TEST_F(OrderConfirmationScreenTest, APickupWithoutAReadableAppointmentOrAddressShowsNoPickupSection) {
    auto placed = placeSandboxOrder(*this);
    ASSERT_TRUE(placed) << joinedLog();
    const auto delivery = placed->delivery;
    ASSERT_TRUE(delivery && delivery->storeAddress && delivery->storeAppointment);
    const auto address = delivery->storeAddress;
    const auto appointment = delivery->storeAppointment;
    const auto name = delivery->storeName;
    struct Case {
        const char* name;
        std::function<void(rizirara::DeliveryEntity&)> change;
        bool section;
    };
    const std::vector<Case> cases{
        {"no appointment", [](auto& d) { d.storeAppointment.reset(); }, false},
        {"an appointment that is no date", [](auto& d) { d.storeAppointment = "tomorrow at ten"; }, false},
        {"no store address", [](auto& d) { d.storeAddress.reset(); }, false},
        {"no store name", [](auto& d) { d.storeName.reset(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delivery->storeAddress = address;
        delivery->storeAppointment = appointment;
        delivery->storeName = name;
        c.change(*delivery);
        auto page = open();
        ASSERT_TRUE(page);
        const auto texts = tableTexts(*page);
        EXPECT_TRUE(shows(texts, *placed->orderConfirmationID)) << ::testing::PrintToString(texts);
        EXPECT_EQ(shows(texts, "3100 N Clark St\nChicago, IL 60657"), c.section) << ::testing::PrintToString(texts);
        EXPECT_EQ(shows(texts, "Your pickup appointment"), c.section);
        EXPECT_EQ(links(*page) != nullptr, c.section);
        EXPECT_FALSE(shows(texts, "Veltro Lakeview"));
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The sections that tell what follows the order are headed by the names the
// content gives them; the confirmation and the appointment have none.
TEST_F(OrderConfirmationScreenTest, TheSectionsAfterTheOrderAreHeadedByTheirNames) {
    ASSERT_TRUE(placeSandboxOrder(*this));
    // The order's protection, with its note.
    auto services = rizirara::ServiceContentEntity::fromJSON(
        {{"data",
          {{{{"values", {{"ensembleid", "PROTECT"}}}},
            {{"values",
              {{"title", "Protection"}, {"cmsdisplayname", "Protection"}, {"serviceshortdescription", "Covered"},
               {"servicelongdescription", "Covered"}, {"removalmessage", "Remove?"}, {"termsandconditions", "Terms apply."},
               {"servicenote", "Claims within 24 hours."}, {"priceaddendum", "per month"}}}}}}}});
    ASSERT_TRUE(services);
    rizirara::ShoppingCartEntity::shared()->serviceContentEntity = services;
    auto page = open();
    ASSERT_TRUE(page);
    auto manager = page->orderConfirmationTableViewManager();
    auto table = page->tableView();
    ASSERT_TRUE(manager && table);
    std::vector<std::string> headings;
    for (int section = 0; section < table->numberOfSections(); ++section) {
        if (manager->heightForHeaderInSection(*table, section).value_or(0.0) <= 0.0) continue;
        auto heading = std::dynamic_pointer_cast<veltroui::SectionHeaderView>(manager->viewForHeaderInSection(*table, section));
        headings.push_back(heading ? heading->titleLabel()->text() : "<no heading view>");
    }
    // The order's monthly device credit says when it starts, under the promotions' heading.
    EXPECT_EQ(headings, (std::vector<std::string>{"What happens next", "Your promotions"}));
}

// A content page that fails leaves no dead end: the order's number and amount
// and OK, which still ends the flow and empties the cart.
TEST_F(OrderConfirmationScreenTest, FailedContentStillShowsTheOrderWithAWayOut) {
    auto placed = placeSandboxOrder(*this, false);
    ASSERT_TRUE(placed) << joinedLog();
    failLoadsOf(kContentPath);
    auto page = open();
    ASSERT_TRUE(page);
    if (auto alert = shownAlert()) {
        UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
    }
    const auto texts = tableTexts(*page);
    EXPECT_TRUE(shows(texts, *placed->orderConfirmationID)) << ::testing::PrintToString(texts);
    tap(okButton(*page));
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
    EXPECT_FALSE(rizirara::ShoppingCartEntity::shared()->confirmCartEntity);
}

// The page does not need the payment options: their load failing
// still shows the placed order and reports the purchase once, with no alert.
TEST_F(OrderConfirmationScreenTest, FailedPaymentOptionsStillShowTheOrderAndReportThePurchase) {
    auto placed = placeSandboxOrder(*this, false);
    ASSERT_TRUE(placed) << joinedLog();
    failLoadsOf("/etc/adminpage.getcontent.device-payment-options.json");
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(shows(tableTexts(*page), *placed->orderConfirmationID));
    EXPECT_EQ(purchases(), 1u);
}

// On a Spanish device the button that ends the flow says the program's own
// word for OK, as its alerts do; it was "OK" in every language.
TEST_F(OrderConfirmationScreenTest, TheButtonThatEndsTheFlowSpeaksTheDevicesLanguage) {
    auto placed = placeSandboxOrder(*this);
    ASSERT_TRUE(placed) << joinedLog();
    // The application's own Spanish table beside the test's texts.
    unsetenv("VELTRO_RESOURCES");
    const auto bundled = platform::AppContainer::resourcesDirectory();
    setenv("VELTRO_RESOURCES", resources.c_str(), 1);
    std::filesystem::copy_file(bundled / "Localizable_es.json", resources / "Localizable_es.json",
                               std::filesystem::copy_options::overwrite_existing);
    testsupport::speakLanguage("es-US");
    auto page = open();
    ASSERT_TRUE(page);
    auto ok = okButton(*page, "Aceptar");
    platform::DeviceInfo::reset();
    tap(ok);
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
}

// Below the table: the order-details title and the totals card between two
// spacers, then OK; a closing spacer of 15 points follows on every device but
// the one with a home indicator at its bottom edge.
TEST_F(OrderConfirmationScreenTest, TheBottomRowsEndWithOKOrAClosingSpacerAsTheDeviceHasIt) {
    using DeviceType = veltroui::VeltroUIUtils::DeviceType;
    ASSERT_TRUE(placeSandboxOrder(*this));
    const auto rows = [](const OrderConfirmationViewController& page) {
        std::vector<std::string> kinds;
        for (const auto& row : page.cartSummaryStackView()->arrangedSubviews()) {
            if (std::dynamic_pointer_cast<veltroui::CardView>(row)) {
                kinds.push_back("totals");
            } else if (!viewsOfKind<veltroui::CorvanaButton>(row).empty()) {
                kinds.push_back("OK");
            } else if (const auto labels = viewsOfKind<platform::Label>(row); !labels.empty()) {
                kinds.push_back("title " + labels.front()->text());
            } else {
                char height[32];
                std::snprintf(height, sizeof height, "spacer %g", row->layoutHints().height.value_or(-1));
                kinds.push_back(height);
            }
        }
        return kinds;
    };
    const struct {
        DeviceType device;
        std::vector<std::string> rows;
    } cases[] = {
        {DeviceType::standard, {"spacer 16", "title Order details", "totals", "spacer 16", "OK", "spacer 15"}},
        {DeviceType::notched, {"spacer 16", "title Order details", "totals", "spacer 16", "OK"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        veltroui::VeltroUIUtils::setCurrentDeviceType(c.device);
        auto page = open();
        ASSERT_TRUE(page);
        EXPECT_EQ(rows(*page), c.rows);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
    veltroui::VeltroUIUtils::setCurrentDeviceType(DeviceType::standard);
}

// Alex's phone is offered an upgrade on the Dashboard until its upgrade is
// ordered; back on the Dashboard once the order is placed and its
// confirmation closed, the banner no longer says the line can upgrade.
TEST_F(OrderConfirmationScreenTest, BackOnTheDashboardTheUpgradedLineIsOfferedNoUpgrade) {
    rebuildTabs();
    auto dashboard = std::dynamic_pointer_cast<DashboardViewController>(selectedStack()->viewControllers().front());
    ASSERT_TRUE(dashboard);
    ASSERT_TRUE(dashboard->presenter()->ctaAccountEntity());
    EXPECT_EQ(dashboard->presenter()->ctaAccountEntity()->id, "cta-account");

    ASSERT_TRUE(placeSandboxOrder(*this));
    auto page = open();
    ASSERT_TRUE(page);
    tap(okButton(*page));
    ASSERT_EQ(topScreen(), dashboard);
    dashboard->presenter()->presentScene();
    loop->runUntilIdle();
    const auto& banner = dashboard->presenter()->ctaAccountEntity();
    EXPECT_FALSE(banner) << "still says " << (banner ? banner->itemTitle : "");
    EXPECT_FALSE(UIDriver::findText(window, "Upgrade day is here"));
}

// A shipped order is reported as shipped, with its shipping charge rounded
// up to a whole number and no store; shown twice, it is one order reported
// twice under two proxies of its id.
TEST_F(OrderConfirmationScreenTest, AShippedOrderIsReportedAsShippedWithItsCharge) {
    auto placed = placeSandboxOrder(*this, false);
    ASSERT_TRUE(placed) << joinedLog();
    const auto& order = rizirara::ShoppingCartEntity::shared()->order;
    ASSERT_TRUE(order);
    auto page = open();
    ASSERT_TRUE(page);
    ASSERT_EQ(purchases(), 1u);
    const auto purchase = std::find_if(analytics->events.begin(), analytics->events.end(),
                                       [](const auto& event) { return event.data.count("app.appPurchase"); });
    ASSERT_EQ(order->shippingCharges, "14.99");
    EXPECT_EQ(purchase->data.at("app.deliveryOptionSelected"), "STH:15") << "the charge rounded up";
    EXPECT_EQ(purchase->data.at("app.deliveryMethod"), "Ship to Home");
    EXPECT_FALSE(purchase->data.count("app.storeID"));
    const auto first = *purchase;
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    ASSERT_TRUE(open());
    ASSERT_EQ(purchases(), 2u);
    const auto second = std::find_if(analytics->events.rbegin(), analytics->events.rend(),
                                     [](const auto& event) { return event.data.count("app.appPurchase"); });
    EXPECT_NE(second->data.at("app.OrderIdProxy"), first.data.at("app.OrderIdProxy"));
    EXPECT_EQ(second->data.at("app.orderID"), first.data.at("app.orderID"));
}

// Without a placed order the screen says so and leads to the flow's root,
// never back into the spent checkout; nothing is asked of the servers.
TEST_F(OrderConfirmationScreenTest, WithoutAPlacedOrderItGoesToTheRoot) {
    ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty());
    rizirara::ShoppingCartEntity::shared()->confirmCartEntity.reset();
    auto checkout = std::make_shared<platform::ViewController>();
    push(checkout);
    const auto contentBefore = sentTo("upgrade/_jcr_content");
    auto page = open();
    ASSERT_TRUE(page);
    EXPECT_EQ(sentTo("upgrade/_jcr_content"), contentBefore);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    UIDriver::tapAlertAction(alert, alertTitles(alert).front());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
    EXPECT_EQ(purchases(), 0u);
}

// The shipping charge the purchase reports: rounded up to a whole number; a
// text that is no decimal number (a hexadecimal one among them), not finite
// or beyond 64 bits reports 0.
TEST(OrderConfirmationShippingAmountTest, RoundsUpAndReportsZeroForWhatIsNoWholeNumber) {
    const struct {
        std::optional<std::string> text;
        std::string reported;
    } cases[] = {
        {"14.99", "15"}, {"14.01", "15"}, {"0", "0"}, {"-2.5", "-2"}, {std::nullopt, "0"}, {"", "0"},
        {"abc", "0"}, {"12abc", "0"}, {" 3", "0"}, {"inf", "0"}, {"-inf", "0"}, {"nan", "0"},
        {"0x10", "0"}, {"0x1p4", "0"},
        {"1e300", "0"}, {"9223372036854775807", "0"}, {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854774784", "9223372036854774784"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OrderConfirmationPresenter::shippingAmount(c.text), c.reported) << c.text.value_or("<none>");
    }
}

} // namespace order_confirmation_screen_tests
} // namespace veltro::testing
