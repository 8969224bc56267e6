#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/QuorvelConfirmationInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/PDP/QVProductDetailsViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace reservation_flow_sandbox_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

constexpr const char* kReservePath = "/api/digital/mobile/v1/lumora/reserve";

// What the reservation confirmation is handed; it stands in for that screen here.
class ReservationConfirmation : public TestSalesScreen, public QuorvelConfirmationInputs {
public:
    ReservationConfirmation() : TestSalesScreen("QuorvelConfirmationViewController") {}
    void setFlow(std::optional<std::string> value) override { flow = std::move(value); }
    void setReservedItemID(std::optional<std::string> id) override { reservedItemID = std::move(id); }
    std::optional<std::string> flow;
    std::optional<std::string> reservedItemID;
};

// owner1 reserves with the programme live, through the application's own
// screens answered by the Sandbox, up to the hand-over to the confirmation.
class ReservationFlowSandboxTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        platform::Storyboard::registerScene(
            "QuorvelConfirmation", "QuorvelConfirmation", [] { return std::make_shared<ReservationConfirmation>(); },
            true);
        signInUser("owner1");
        // The programme is live in the configuration the sign-in downloaded.
        rebuildTabs();
    }
    void tapText(const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    bool topIs(const std::string& className) const {
        auto top = selectedStack()->topViewController();
        return top && Sales::isKindOf(*top, className);
    }
    std::shared_ptr<QVProductDetailsViewController> page() const {
        return std::dynamic_pointer_cast<QVProductDetailsViewController>(selectedStack()->topViewController());
    }
    // The storage choice that reads `size`, the colour choice of the item.
    std::shared_ptr<SizeCell> size(const std::string& text) const {
        for (const auto& cell : viewsOfKind<SizeCell>(page()->view())) {
            if (cell->size() == text) return cell;
        }
        return nullptr;
    }
    std::shared_ptr<ColorCell> colour(const std::string& itemID) const {
        for (const auto& cell : viewsOfKind<ColorCell>(page()->view())) {
            if (cell->id() == itemID) return cell;
        }
        return nullptr;
    }
    // The reservation requests sent, as the Sandbox received them.
    std::vector<std::pair<std::string, nlohmann::json>> reservationRequests() const {
        std::vector<std::pair<std::string, nlohmann::json>> sent;
        for (const auto& request : transport->requests()) {
            if (request.url.find(kReservePath) == std::string::npos) continue;
            sent.emplace_back(request.method, nlohmann::json::parse(request.body.value_or("{}"), nullptr, false));
        }
        return sent;
    }
    std::shared_ptr<ReservationConfirmation> handedOver() const {
        return std::dynamic_pointer_cast<ReservationConfirmation>(selectedStack()->topViewController());
    }
    void reserve() {
        auto button = page()->presenter()->addToCartButton();
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled());
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
};

// An account without reservations: Add a device → the programme's page →
// Continue → the device-type sheet picks its one type → a new line → the wall
// of the programme's phones → Phone X → 256 GB → Reserve: one reservation of
// that item, described by name, size and colour, handed to the confirmation
// with the flow; the shopping session is emptied.
TEST_F(ReservationFlowSandboxTest, AddingADeviceReservesThePickedPhoneAndHandsItOver) {
    server->documents().put("100000001", "lumora-reservations", nlohmann::json{{"reservations", nlohmann::json::array()}});
    forgetCachedAnswers();
    tapText("Add a device");
    ASSERT_TRUE(topIs("QVSplashScreenViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->flow, ShoppingEntity::Flow::grossAdd);
    ASSERT_TRUE(UIDriver::findText(window, "Get ready"));
    tapText("Get started");
    ASSERT_TRUE(topIs("ShoppingIntentViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->deviceType(), ShoppingEntity::DeviceType::phones);
    EXPECT_EQ(ShoppingEntity::shared()->campaign, ShoppingEntity::Campaign::quorvel);

    tapText("Add new phone");
    ASSERT_TRUE(topIs("ReserveDeviceWallViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->flow, ShoppingEntity::Flow::grossAdd);
    ASSERT_TRUE(UIDriver::findText(window, "Choose a device to reserve"));
    ASSERT_TRUE(UIDriver::findText(window, "Phone Mini"));
    // Each device starts at its retail price.
    for (const char* price : {"$999.99", "$699.99"}) EXPECT_TRUE(UIDriver::findText(window, price)) << price;
    EXPECT_FALSE(UIDriver::findText(window, "$0.00"));
    tapText("Phone X");
    ASSERT_TRUE(topIs("QVProductDetailsViewController"));
    EXPECT_EQ(ShoppingEntity::shared()->itemId, "QV-PHONE-X-128-BLUE");
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(UIDriver::findText(window, "Retail price"));
    EXPECT_TRUE(UIDriver::findText(window, "$999.99"));

    auto storage = size("256 GB");
    ASSERT_TRUE(storage);
    ASSERT_TRUE(UIDriver::tap(storage).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(page()->presenter()->selectedItemID(), "QV-PHONE-X-256-BLUE");
    EXPECT_TRUE(reservationRequests().empty());
    reserve();

    const auto sent = reservationRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "POST");
    EXPECT_EQ(sent[0].second.value("itemId", ""), "QV-PHONE-X-256-BLUE");
    EXPECT_EQ(sent[0].second.value("deviceInfo", ""), "Phone X+256GB+Blue") << "the colour by its name";
    auto confirmation = handedOver();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->flow, std::optional<std::string>("Gross Add"));
    EXPECT_EQ(confirmation->reservedItemID, std::optional<std::string>("QV-PHONE-X-256-BLUE"));
    EXPECT_FALSE(ShoppingEntity::shared()->flow);
    EXPECT_FALSE(ShoppingEntity::shared()->itemId);
    for (const auto& screen : selectedStack()->viewControllers()) {
        EXPECT_TRUE(screen == confirmation || !dynamic_cast<const Sales*>(screen.get()))
            << "the sales screens beneath the confirmation are gone";
    }
}

// Reservation 7001 of Tab 11 Gray is being changed, as the manage page opens
// the product page with it in the session: the page marks the reserved item
// and keeps Reserve off until another colour is picked; Reserve then asks
// first. "No" sends nothing; "Yes" changes reservation 7001 to the picked
// item and hands it over.
TEST_F(ReservationFlowSandboxTest, ChangingAReservationAsksFirstAndChangesItsUniqueID) {
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
    auto session = ShoppingEntity::shared();
    session->flow = ShoppingEntity::Flow::upgrade;
    session->setDeviceType(ShoppingEntity::DeviceType::tablets);
    session->quorvel = ShoppingEntity::Quorvel("QV-TAB-11-128-GRAY", 7001);
    session->itemId = "QV-TAB-11-128-GRAY";
    push(platform::Storyboard::named("QVProductDetails")->instantiateInitialViewController());
    loop->runUntilIdle();
    ASSERT_TRUE(topIs("QVProductDetailsViewController"));
    auto button = page()->presenter()->addToCartButton();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isEnabled()) << "the reserved item is not reserved again";
    // The bottom bar holds the pair, Change device on the left and Reserve on
    // the right, and Reserve is the pair's right button.
    const auto pair = page()->presenter()->viewManager()->quorvelButtons();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->contentView()->superview(), page()->bottomStackView());
    EXPECT_FALSE(page()->presenter()->viewManager()->addToCartButton()) << "no single Reserve row";
    EXPECT_EQ(pair->leftButton()->title(platform::ControlState::normal), "Change device");
    EXPECT_EQ(pair->rightButton()->title(platform::ControlState::normal), "Reserve");
    EXPECT_EQ(pair->rightButton(), button);
    ASSERT_TRUE(UIDriver::findText(window, "Reserved", platform::TextMatch::contains));

    auto silver = colour("QV-TAB-11-128-SILVER");
    ASSERT_TRUE(silver);
    ASSERT_TRUE(UIDriver::tap(silver).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(page()->presenter()->selectedItemID(), "QV-TAB-11-128-SILVER");

    reserve();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Change your selection?");
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "No").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(reservationRequests().empty());
    ASSERT_TRUE(topIs("QVProductDetailsViewController"));

    reserve();
    alert = shownAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "Yes").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    const auto sent = reservationRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "PUT");
    EXPECT_EQ(sent[0].second.value("uid", 0), 7001);
    EXPECT_EQ(sent[0].second.value("itemId", ""), "QV-TAB-11-128-SILVER");
    EXPECT_EQ(sent[0].second.value("deviceInfo", ""), "Tab 11+128GB+Silver");
    auto confirmation = handedOver();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->flow, std::optional<std::string>("Upgrade"));
    EXPECT_EQ(confirmation->reservedItemID, std::optional<std::string>("QV-TAB-11-128-SILVER"));
    EXPECT_FALSE(ShoppingEntity::shared()->quorvel);
}

// For a new line, Phone Mini Green is out of stock: its colour line says so,
// all in red, no ship date is promised and Reserve stays off. Red, in stock,
// shows its ship date and can be reserved.
TEST_F(ReservationFlowSandboxTest, AnItemOutOfStockIsMarkedSoAndCannotBeReserved) {
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
    auto session = ShoppingEntity::shared();
    session->flow = ShoppingEntity::Flow::grossAdd;
    session->setDeviceType(ShoppingEntity::DeviceType::phones);
    session->itemId = "QV-PHONE-MINI-64-GREEN";
    push(platform::Storyboard::named("QVProductDetails")->instantiateInitialViewController());
    loop->runUntilIdle();
    ASSERT_TRUE(topIs("QVProductDetailsViewController"));
    EXPECT_FALSE(shownAlert());
    // The label of the colour chooser: the one that names the colour shown.
    const auto colourLine = [this](const std::string& name) -> std::shared_ptr<DeviceColorsAndStorageView> {
        for (const auto& view : viewsOfKind<DeviceColorsAndStorageView>(page()->view())) {
            const auto& text = view->label()->attributedText();
            if (text && text->string().find(" - " + name) != std::string::npos) return view;
        }
        return nullptr;
    };
    auto button = page()->presenter()->addToCartButton();
    ASSERT_TRUE(button);

    auto green = colourLine("Green");
    ASSERT_TRUE(green);
    EXPECT_NE(green->label()->attributedText()->string().find("(out of stock)"), std::string::npos);
    EXPECT_EQ(green->label()->textColor(), veltroui::Colors::appRedColor());
    EXPECT_FALSE(page()->presenter()->isItemAvailable());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(UIDriver::findText(window, "Coming soon")) << "no ship date for an item out of stock";

    auto red = colour("QV-PHONE-MINI-64-RED");
    ASSERT_TRUE(red);
    ASSERT_TRUE(UIDriver::tap(red).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto shown = colourLine("Red");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->label()->attributedText()->string().find("(out of stock)"), std::string::npos);
    EXPECT_EQ(shown->label()->textColor(), platform::Color::black());
    EXPECT_TRUE(UIDriver::findText(window, "Coming soon"));
    EXPECT_TRUE(button->isEnabled());
    reserve();
    const auto sent = reservationRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.value("itemId", ""), "QV-PHONE-MINI-64-RED");
}

} // namespace reservation_flow_sandbox_tests
} // namespace veltro::testing
