#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/Location/FakeGeocoder.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseLayer.hpp"
#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtDesktopLinks.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <QAccessible>
#include <QImage>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>

namespace find_store_render_tests {

// The store locator in a phone-sized window: "60657" searched, the
// Lakeview pin chosen, then made the favourite; both panels are left in the
// build folder for a person to look at.
class FindStoreRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        platform::Geocoder::setShared(std::make_shared<platform::FakeGeocoder>());
    }
    void TearDown() override {
        platform::Geocoder::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }
    // The locator with "60657" searched and the Lakeview pin chosen.
    std::shared_ptr<veltro::FindStoreViewController> openAtLakeviewPin() {
        auto screen = std::dynamic_pointer_cast<veltro::FindStoreViewController>(
            veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("FindStore")));
        if (!screen) return nullptr;
        platform::UIDriver::typeText(screen->searchBar(), "60657");
        platform::UIDriver::search(screen->searchBar());
        loop->runUntilIdle();
        if (!platform::UIDriver::tapPin(screen->mapView(), "2101").ok()) return nullptr;
        loop->runUntilIdle();
        return screen;
    }
};

TEST_F(FindStoreRenderTest, TheDetailsPanelWithItsFavouriteToggle) {
    auto screen = openAtLakeviewPin();
    ASSERT_TRUE(screen);
    draw();
    ASSERT_TRUE(screen->detailsPanelShown());
    EXPECT_TRUE(qttest::showsLabel(root(), "Veltro Lakeview"));
    EXPECT_GT(qttest::saveGrab(root(), "find-store-panel"), 0u);

    ASSERT_TRUE(platform::UIDriver::tapButton(screen->detailsPanelFavoriteButton()).ok());
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(screen->detailsPanelFavoriteButton()->isSelected());
    EXPECT_GT(qttest::saveGrab(root(), "find-store-panel-favourite"), 0u);
}

// The panel's call button, through the desktop's links: the window asks to
// call the store's number, and nothing else is asked to open the link.
TEST_F(FindStoreRenderTest, TheCallButtonAsksInTheWindowToCallTheStore) {
    useTheApplicationsEnglishTexts();
    std::vector<std::string> opened;
    platform::Application::shared()->setKeyWindow(window);
    platform::QtDesktopLinks::install(*platform::Application::shared(), [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto screen = openAtLakeviewPin();
    ASSERT_TRUE(screen);
    const auto number = screen->detailsPanelPhoneNumber()->text();
    ASSERT_FALSE(number.empty());
    ASSERT_TRUE(platform::UIDriver::tapButton(screen->detailsPanelCallButton()).ok());
    draw();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Call " + number);
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString("Call " + number)));
    EXPECT_TRUE(opened.empty()) << opened.front();
    EXPECT_GT(qttest::saveGrab(root(), "find-store-call"), 0u);
}

// A fix at Lakeview: the map's pins and the list of the stores near it,
// then the repair filter switched on, its pulse caught a fifth of a second
// into its half second.
TEST_F(FindStoreRenderTest, ThePinsNearAFixAndAFilterPulse) {
    auto location = std::make_shared<platform::FakeLocationProvider>();
    location->setAuthorizationStatus(platform::AuthorizationStatus::authorizedWhenInUse);
    location->setLastLocation(platform::Location{41.9362, -87.6481, 0, 5, 5, {}});
    platform::LocationProvider::setShared(location);
    auto screen = std::dynamic_pointer_cast<veltro::FindStoreViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("FindStore")));
    ASSERT_TRUE(screen);
    using Filter = veltro::FindStoreViewController::StoreFilter;
    ASSERT_TRUE(platform::UIDriver::tapButton(screen->filterButton(Filter::sales)).ok()) << "every store listed";
    loop->advance(1);
    draw();
    EXPECT_EQ(screen->annotations().size(), 5u);
    EXPECT_TRUE(qttest::showsLabel(root(), "Veltro Lakeview"));
    EXPECT_GT(qttest::saveGrab(root(), "find-store-pins"), 0u);

    ASSERT_TRUE(platform::UIDriver::tapButton(screen->filterButton(Filter::repair)).ok());
    loop->runUntilIdle();
    loop->advance(0.2);
    draw();
    auto pulse = screen->filterPulse();
    ASSERT_TRUE(pulse && pulse->superview());
    EXPECT_GT(pulse->frame().width, 0);
    EXPECT_GT(qttest::saveGrab(root(), "find-store-filter-pulse"), 0u);
    loop->advance(1);
    draw();
    EXPECT_FALSE(pulse->superview());
    platform::LocationProvider::setShared(nullptr);
}


// A filter stays on or off: a screen reader hears it as Qt gives a toggling
// push button, a box ticked while on, and is told as it turns on and off; a
// plain button of the screen (Directions) is a push button still.
TEST_F(FindStoreRenderTest, AFilterIsAToggleSaidOnOrOff) {
    auto screen = openAtLakeviewPin();
    ASSERT_TRUE(screen);
    using Filter = veltro::FindStoreViewController::StoreFilter;
    draw();
    QWidget* sales = renderer->widgetFor(*screen->filterButton(Filter::sales));
    QWidget* directions = renderer->widgetFor(*screen->detailsPanelDirectionsButton());
    ASSERT_TRUE(sales && directions);
    int told = 0;
    platform::QtAccessibleViews::tellThrough([&](QAccessibleEvent* event) {
        if (event->type() == QAccessible::StateChanged && event->object() == sales) ++told;
    });
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(sales);
    ASSERT_TRUE(said);
    EXPECT_EQ(said->role(), QAccessible::CheckBox);
    EXPECT_TRUE(said->state().checkable);
    const bool first = screen->isFilterOn(Filter::sales);
    EXPECT_EQ(said->state().checked, first);
    for (const bool on : {!first, first}) {
        SCOPED_TRACE(on ? "turned on" : "turned off");
        const int before = told;
        ASSERT_TRUE(platform::UIDriver::tapButton(screen->filterButton(Filter::sales)).ok());
        loop->runUntilIdle();
        draw();
        EXPECT_EQ(screen->isFilterOn(Filter::sales), on);
        EXPECT_EQ(said->state().checked, on);
        EXPECT_GT(told, before) << "the reader was not told";
    }
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(directions);
    EXPECT_EQ(plain->role(), QAccessible::Button);
    EXPECT_FALSE(plain->state().checkable);
    platform::QtAccessibleViews::tellThrough({});
}

// A filter that is on is filled to its edges: no lighter frame of the
// platform's button drawn around its fill.
TEST_F(FindStoreRenderTest, AFilterThatIsOnIsFilledToItsEdges) {
    auto screen = openAtLakeviewPin();
    ASSERT_TRUE(screen);
    using Filter = veltro::FindStoreViewController::StoreFilter;
    if (!screen->isFilterOn(Filter::sales)) {
        ASSERT_TRUE(platform::UIDriver::tapButton(screen->filterButton(Filter::sales)).ok());
    }
    loop->runUntilIdle();
    draw();
    ASSERT_TRUE(screen->isFilterOn(Filter::sales));
    QWidget* sales = renderer->widgetFor(*screen->filterButton(Filter::sales));
    ASSERT_TRUE(sales);
    const QImage shown = qttest::pixels(sales);
    const QColor fill = shown.pixelColor(shown.width() / 2, shown.height() - 3);
    EXPECT_TRUE(qttest::alike(fill, platform::QtViewStyle::color(veltroui::Colors::appYellowColor()), 12)) << fill.name().toStdString();
    for (const QPoint edge : {QPoint(2, shown.height() / 2), QPoint(shown.width() - 3, shown.height() / 2),
                              QPoint(shown.width() / 2, 2), QPoint(shown.width() / 2, shown.height() - 3)}) {
        EXPECT_TRUE(qttest::alike(shown.pixelColor(edge), fill, 12))
            << edge.x() << "," << edge.y() << ": " << shown.pixelColor(edge).name().toStdString() << " beside the fill "
            << fill.name().toStdString();
    }
    EXPECT_GT(qttest::saveGrab(root(), "find-store-filter-on"), 0u);
}

// By keys alone: the ZIP searched, a store of the list chosen with Return.
// The list gives way to the store's panel, and the focus goes to what the
// choice opened (the panel's first control), Tab going on through the panel.
TEST_F(FindStoreRenderTest, AStoreChosenByKeysTakesTheFocusToItsPanel) {
    auto screen = std::dynamic_pointer_cast<veltro::FindStoreViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("FindStore")));
    ASSERT_TRUE(screen);
    QApplication::setActiveWindow(root());
    ASSERT_TRUE(QTest::qWaitForWindowActive(root()));
    draw();
    const auto focusedName = [] {
        auto* face = QApplication::focusWidget() ? QAccessible::queryAccessibleInterface(QApplication::focusWidget()) : nullptr;
        return face ? face->text(QAccessible::Name).toStdString() : std::string();
    };
    const auto press = [this](Qt::Key key) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);
        draw();
        loop->runUntilIdle();
        draw();
    };
    for (int i = 0; i < 10 && !qobject_cast<QLineEdit*>(QApplication::focusWidget()); ++i) press(Qt::Key_Tab);
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QTest::keyClicks(QApplication::focusWidget(), "60657");
    press(Qt::Key_Return);
    for (int i = 0; i < 12 && focusedName().find("Veltro Lakeview") != 0; ++i) press(Qt::Key_Tab);
    ASSERT_EQ(focusedName().find("Veltro Lakeview"), 0u) << focusedName();
    press(Qt::Key_Return);
    ASSERT_TRUE(screen->detailsPanelShown());
    std::vector<std::string> met{focusedName()};
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        met.push_back(focusedName());
    }
    EXPECT_EQ(met, (std::vector<std::string>{"Close", "Make favorite", "Directions", "Call"}));
}

} // namespace find_store_render_tests
