/*
 * Walks the delivery step from shipping to store pickup in one test, since each stage needs the
 * choice made before it. The store and its appointments are canned answers, put on the Sandbox
 * server before the screen opens. The test then taps pickup, picks the first day, the last time
 * and the last day; after each choice it runs the loop, so that answers and rebuilt rows arrive,
 * and then draws before it measures. The measurements are taken on the real Qt widgets, looking
 * for cut texts and for parts out of sight.
 */
#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

#include <QAbstractButton>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace delivery_step_render_tests {

// The delivery step of owner1's financed upgrade in a phone-sized window:
// shipped at the saved speed, then picked up at Lakeview (the one Chicago
// store whose stock may be picked up) on its first day; the grabs are left in
// the build folder for a person to look at.
class DeliveryStepRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        // recursive brings the files along with the folder, and skip_existing leaves alone those
        // that the base fixture already put there.
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    // A fault with status 200 serves as an ordinary answer: the server gives this body to GET
    // requests on the path. The path may hold placeholders such as {accountId}, so a test need not
    // know the account.
    void answer(const std::string& path, const nlohmann::json& body) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = 200;
        fault.body = body.dump();
        server->addFault(fault);
    }
};

TEST_F(DeliveryStepRenderTest, ShippingAndThenStorePickup) {
    // The inventory makes the store fit for pickup: two of the device in stock, marked as
    // eligible. The braces around it make a list with one device.
    nlohmann::json store = {{"storeId", "2101"},
                            {"name", "Veltro Lakeview"},
                            {"latitude", "41.94"},
                            {"longitude", "-87.65"},
                            {"timezone", "America/Chicago"},
                            {"phone", "3125550101"},
                            {"address", {{"address1", "3100 N Clark St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60657"}}},
                            {"inventory", {{{"deviceId", "ITEM-TP13-256-MID"}, {"availableQuantity", 2}, {"isStoreEligibleForPIS", true}}}}};
    answer("/api/digital/mobile/v1/stores/accounts/{accountId}/stores", {{"storesInfo", {store}}});
    // Three appointments on two days: 10:00 and 15:30 on 4 March, 11:00 on 5 March. The steps
    // below need both, a day with more than one time and a second day to move to.
    answer("/api/digital/mobile/v1/stores/accounts/{accountId}/stores/{storeId}/appointments",
           nlohmann::json::array({{{"appointmentAvailable", "2031-03-04T10:00:00.000-0600"}},
                                  {{"appointmentAvailable", "2031-03-04T15:30:00.000-0600"}},
                                  {{"appointmentAvailable", "2031-03-05T11:00:00.000-0600"}}}));
    auto screen = std::dynamic_pointer_cast<veltro::SalesShippingViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("SalesShipping")));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Delivery options"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$19.99"));
    EXPECT_GT(qttest::saveGrab(root(), "delivery-shipping"), 0u);

    std::shared_ptr<platform::View> pickup;
    // The pickup choice is found by the text bound to it, not by its title or place. With no match
    // pickup stays null and the assertion below ends the test.
    for (const auto& view : veltro::testing::viewsOfKind<platform::View>(screen->mainStackView())) {
        if (veltro::testing::bindingText(*view) == "PIS") pickup = view;
    }
    ASSERT_TRUE(pickup);
    ASSERT_TRUE(platform::UIDriver::tap(pickup).ok()) << platform::UIDriver::lastResult().reason();
    // The tap leads to requests for the store and its appointments; the row of days is there only
    // once the loop has worked through them.
    loop->runUntilIdle();
    auto days = screen->presenter()->apppointmentDateCell();
    ASSERT_TRUE(days);
    // The pair is section and item, so {0, 0} is the first day, 4 March.
    ASSERT_TRUE(platform::UIDriver::selectItem(days->collectionView(), {0, 0}).ok());
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Veltro Lakeview"));
    // The store row's long button title wraps: nothing is wider than the window.
    auto* change = qttest::findShown<QPushButton>(root(), "Change store");
    ASSERT_TRUE(change);
    // Only scroll areas that contain the button are checked; a row that is meant to scroll
    // sideways, like the days, is left out.
    for (auto* area : root()->findChildren<QScrollArea*>()) {
        if (area->isAncestorOf(change)) {
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        }
    }
    // The button's right edge, the point (width, 0) in its own coordinates, is carried over to the
    // window's and must not lie beyond it.
    EXPECT_LE(change->mapTo(root(), QPoint(change->width(), 0)).x(), root()->width());
    EXPECT_GE(change->height(), change->heightForWidth(change->width())) << "every line of its title is shown";
    EXPECT_GT(qttest::saveGrab(root(), "delivery-pickup"), 0u);

    // The chosen time's pill grows to hold its check mark beside the time:
    // the whole time still shows in it, not "9:30 …".
    auto times = screen->presenter()->apppointmentTimeCell();
    ASSERT_TRUE(times);
    // The size is unsigned, so it is cast before the subtraction: two times give 1, and an empty
    // row gives -1, which the next assertion catches.
    const int last = static_cast<int>(times->collectionView()->items().size()) - 1;
    ASSERT_GE(last, 0);
    ASSERT_TRUE(platform::UIDriver::selectItem(times->collectionView(), {0, last}).ok());
    loop->runUntilIdle();
    draw();
    const auto& items = times->collectionView()->items();
    for (const auto& item : items) {
        auto pill = std::dynamic_pointer_cast<veltro::ButtonCollectionViewCell>(item.cell);
        ASSERT_TRUE(pill);
        // The styled label can tell the lines as they are drawn, after any shortening, which the
        // text set on it would not show.
        auto* label = dynamic_cast<platform::QtStyledLabel*>(renderer->widgetFor(*pill->titleLabel()));
        ASSERT_TRUE(label && label->isVisibleTo(root()));
        SCOPED_TRACE(label->shownText().toStdString() + (pill->isCellSelected() ? ", chosen" : ""));
        for (const auto& line : label->shownLines()) {
            // 0x2026 is the ellipsis character, which a shortened line ends with.
            EXPECT_FALSE(line.text.endsWith(QChar(0x2026))) << "shown as \"" << line.text.toStdString() << "\"";
        }
    }
    EXPECT_GT(qttest::saveGrab(root(), "delivery-pickup-time"), 0u);

    // The later day, cut at the row's edge, chosen: the row comes back with
    // that day in the middle of its room, as far as it scrolls, all of it in sight.
    const int lastDay = static_cast<int>(days->collectionView()->items().size()) - 1;
    // At least two days are needed, or the last would be the one already chosen and nothing would
    // move.
    ASSERT_GE(lastDay, 1);
    ASSERT_TRUE(platform::UIDriver::selectItem(days->collectionView(), {0, lastDay}).ok());
    loop->runUntilIdle();
    draw();
    // Choosing a day may rebuild the row, so the cell is fetched again and not reused from before
    // the choice.
    days = screen->presenter()->apppointmentDateCell();
    ASSERT_TRUE(days);
    auto* row = dynamic_cast<QScrollArea*>(renderer->widgetFor(*days->collectionView()));
    ASSERT_TRUE(row);
    auto chosen = days->collectionView()->items().at(static_cast<std::size_t>(lastDay)).cell;
    ASSERT_TRUE(chosen && chosen->isCellSelected());
    auto* pill = renderer->widgetFor(*chosen);
    ASSERT_TRUE(pill && pill->isVisibleTo(root()));
    // Measured against the viewport, the part of the row in sight, and not the whole scrolled
    // content. A pill scrolled off to the left gets a negative x; one of width 80 at x 310 in a
    // viewport of 375 would end at 390, out of sight.
    const QPoint at = pill->mapTo(row->viewport(), QPoint(0, 0));
    EXPECT_GE(at.x(), 0) << "the chosen day starts in sight";
    EXPECT_LE(at.x() + pill->width(), row->viewport()->width()) << "the chosen day ends in sight";
    EXPECT_GT(qttest::saveGrab(root(), "delivery-pickup-later-day"), 0u);
}

} // namespace delivery_step_render_tests
