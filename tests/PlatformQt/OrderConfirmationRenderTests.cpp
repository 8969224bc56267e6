/*
 * Opens the confirmation page of a placed pickup order, checks its words and the placing of its
 * links, then taps through to the calendar editor. The fixture puts the images, time zone, fake
 * calendar and window size in place before the test opens the screen. The test acts on the
 * platform's own view objects, calls draw(), and only then looks for the result among the Qt
 * widgets under root().
 */
#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/Cells/TwoLinkTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewController.hpp"
#include "Platform/Calendar/EventEditViewController.hpp"
#include "Platform/Calendar/FakeEventStore.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/PlacedOrder.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

#include <QAbstractButton>
#include <QPoint>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace order_confirmation_render_tests {

// owner1's financed upgrade ordered through the Sandbox for pickup at store
// 2101, its confirmation as the catalogue opens it, in a phone-wide window tall
// enough for the whole page; the grabs are left in the build folder for a
// person to look at.
class OrderConfirmationRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        // An Images folder that already exists is merged into, and files already there stay as
        // they are. Without skip_existing the copy would throw on the first file it met twice.
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        loop->clock()->setTimeZoneId("America/Chicago");
        calendar = std::make_shared<platform::FakeEventStore>(platform::CalendarAccess::granted);
        platform::EventStore::setShared(calendar);
        renderer->widget()->resize(390, 1300);
    }
    void TearDown() override {
        // The shared store is cleared before the base tears down; the fixture's own pointer keeps
        // the fake alive until the fixture itself goes.
        platform::EventStore::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }
    std::shared_ptr<platform::FakeEventStore> calendar;
};

TEST_F(OrderConfirmationRenderTest, APickupOrderAndItsCalendarEntry) {
    auto screen = std::dynamic_pointer_cast<veltro::OrderConfirmationViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("OrderConfirmation")));
    ASSERT_TRUE(screen);
    draw();
    const auto order = rizirara::ShoppingCartEntity::shared()->confirmCartEntity;
    // Both the entity and its optional number are checked, as the loop's list below dereferences
    // them.
    ASSERT_TRUE(order && order->orderConfirmationID);
    for (const std::string& shown : {*order->orderConfirmationID, std::string("Veltro Lakeview"),
                                    std::string("Get directions"), std::string("Order details")}) {
        // The words may stand on a plain label or on a button; either one passes.
        EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(shown)) ||
                    qttest::findShown<QAbstractButton>(root(), QString::fromStdString(shown)))
            << shown;
    }
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "OK"));
    // The two links stand one above the other, each with the row's width for its words.
    const auto* directions = qttest::findShown<QAbstractButton>(root(), "Get directions");
    const auto* addToCalendar = qttest::findShown<QAbstractButton>(root(), "Add to calendar");
    ASSERT_TRUE(directions && addToCalendar);
    // Both points are in root()'s coordinates: if the directions link starts at y 400 and is 44
    // high, the calendar link must start at 444 or lower. Touching edges pass, side by side does
    // not.
    EXPECT_GE(addToCalendar->mapTo(root(), QPoint(0, 0)).y(), directions->mapTo(root(), QPoint(0, directions->height())).y());
    EXPECT_GT(qttest::saveGrab(root(), "order-confirmation-pickup"), 0u);

    auto links = veltro::testing::viewsOfKind<veltro::TwoLinkTableViewCell>(screen->tableView());
    // front() on an empty list is undefined, so the test stops here when the table has no such
    // cell.
    ASSERT_FALSE(links.empty());
    ASSERT_TRUE(platform::UIDriver::tapButton(links.front()->addToCalenderButton()).ok());
    draw();
    auto editor = std::dynamic_pointer_cast<platform::EventEditViewController>(screen->presentedViewController());
    ASSERT_TRUE(editor);
    draw();
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Save"));
    EXPECT_GT(qttest::saveGrab(root(), "order-confirmation-calendar-editor"), 0u);
}

} // namespace order_confirmation_render_tests
