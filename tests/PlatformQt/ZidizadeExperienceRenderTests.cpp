#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/ReportIssue/LocationSearchTable.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperiencePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewController.hpp"
#include "Platform/Location/SystemGeocoder.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/Text/Unicode.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zidizade_experience_render_tests {

// The issue report's screens in a phone-sized window: the form with a
// rating chosen, the map with the results of a search listed over it, the
// map with the pin of the chosen result and its callout, and the
// confirmation of a data problem; each grab is left in the build folder.
class ZidizadeExperienceRenderTest
    : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        // The places service of the Sandbox, as the application asks it.
        platform::Geocoder::setShared(
            std::make_shared<platform::SystemGeocoder>([] { return veltro::getBaseURL(veltro::ApiType::AEM); }));
    }
    void TearDown() override {
        platform::Geocoder::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }
    // The report's map with the text typed in its search bar, drawn.
    std::shared_ptr<veltro::ZidizadeAddressViewController> mapSearchedFor(const std::string& text) {
        auto screen = std::dynamic_pointer_cast<veltro::ZidizadeAddressViewController>(
            veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("ZidizadeAddress")));
        if (!screen) return nullptr;
        const auto typed = platform::UIDriver::typeText(screen->presenter()->resultSearchController()->searchBar(), text);
        EXPECT_TRUE(typed.ok()) << typed.reason();
        loop->runUntilIdle();
        draw();
        return screen;
    }
};

TEST_F(ZidizadeExperienceRenderTest, TheReportForm) {
    auto screen = std::dynamic_pointer_cast<veltro::ZidizadeExperienceViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("ZidizadeExperience")));
    ASSERT_TRUE(screen);
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Fair"));
    EXPECT_GT(qttest::saveGrab(root(), "report-issue-form"), 0u);
}

TEST_F(ZidizadeExperienceRenderTest, TheMapWithItsSearchResultsThenThePin) {
    const auto screen = mapSearchedFor("3100 N Clark");
    ASSERT_TRUE(screen);
    auto search = screen->presenter()->resultSearchController();
    EXPECT_TRUE(qttest::showsLabel(root(), "3100 N Clark St"));
    EXPECT_GT(qttest::saveGrab(root(), "report-issue-map-results"), 0u);

    auto results = std::dynamic_pointer_cast<veltro::LocationSearchTable>(search->searchResultsController());
    ASSERT_TRUE(platform::UIDriver::selectRow(results->tableView(), {0, 0}).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(platform::UIDriver::tapPin(screen->localMapView(), "3100 N Clark St").ok())
        << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "report-issue-map-pin"), 0u);
}

// The places a search finds are listed under the bar as a person reads and
// picks them: every row whole in the window, on the list's own white rather
// than behind the dim laid over the map.
TEST_F(ZidizadeExperienceRenderTest, TheSearchResultsAreListedWholeAndUndimmed) {
    const auto screen = mapSearchedFor("606");
    ASSERT_TRUE(screen);
    auto search = screen->presenter()->resultSearchController();
    auto results = std::dynamic_pointer_cast<veltro::LocationSearchTable>(search->searchResultsController());
    ASSERT_TRUE(results);
    auto table = results->tableView();
    const int rows = table->numberOfRows(0);
    ASSERT_GE(rows, 6) << "the Sandbox's places begin with 606 in six of Chicago's ZIP codes";
    QWidget* list = renderer->widgetFor(*table);
    ASSERT_TRUE(list);
    const QImage shown = qttest::pixels(root());
    int whole = 0;
    for (auto* label : list->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root()) || qttest::labelText(label).isEmpty()) continue;
        const QRect at(qttest::placeIn(label, root()), label->size());
        if (label->visibleRegion().boundingRect().size() != label->size() || !root()->rect().contains(at)) continue;
        ++whole;
        // Past the text's end, the row's own background.
        const QColor behind = shown.pixelColor(std::min(root()->width() - 8, at.right() + 4), at.center().y());
        EXPECT_TRUE(qttest::alike(behind, Qt::white, 12))
            << qttest::labelText(label).toStdString() << " shows on " << behind.name().toStdString();
    }
    EXPECT_GE(whole, rows) << "each of the " << rows << " places is listed whole; " << whole << " are";
    EXPECT_GT(qttest::saveGrab(root(), "report-issue-map-results-listed"), 0u);
}

// A search whose answer is refused is said under the bar, with no places of
// the text before it.
TEST_F(ZidizadeExperienceRenderTest, ARefusedSearchSaysSoUnderTheBar) {
    const auto screen = mapSearchedFor("606");
    ASSERT_TRUE(screen);
    sandbox::Fault refused;
    refused.method = "GET";
    refused.path = "/geocoding/v1/places";
    refused.malformed = true;
    refused.times = 1;
    server->addFault(refused);
    const auto typed = platform::UIDriver::typeText(screen->presenter()->resultSearchController()->searchBar(), "1");
    ASSERT_TRUE(typed.ok()) << typed.reason();
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("APPLE_ADDRESS_SEARCH_FAILURE"))));
    EXPECT_FALSE(qttest::showsLabel(root(), "Chicago, IL, 60657"));
    EXPECT_GT(qttest::saveGrab(root(), "report-issue-map-search-refused"), 0u);
}

// Each place found is said by its address once: its name, a part of the
// address (the street, the ZIP code), is not said again before it.
TEST_F(ZidizadeExperienceRenderTest, EachPlaceFoundIsSaidByItsAddressOnce) {
    for (const char* typed : {"3100 N Clark", "606"}) {
        SCOPED_TRACE(typed);
        const auto screen = mapSearchedFor(typed);
        ASSERT_TRUE(screen);
        auto search = screen->presenter()->resultSearchController();
        auto results = std::dynamic_pointer_cast<veltro::LocationSearchTable>(search->searchResultsController());
        ASSERT_TRUE(results);
        auto table = results->tableView();
        ASSERT_GT(table->numberOfRows(0), 0);
        for (int row = 0; row < table->numberOfRows(0); ++row) {
            auto cell = table->cellForRow({0, row});
            QWidget* w = cell ? renderer->widgetFor(*cell) : nullptr;
            if (!w || !w->isVisibleTo(root())) continue;
            auto* face = QAccessible::queryAccessibleInterface(w);
            ASSERT_TRUE(face);
            EXPECT_EQ(face->text(QAccessible::Name).toStdString(), cell->detailTextLabel()->text())
                << "shows " << cell->textLabel()->text();
        }
        search->setActive(false);
        loop->runUntilIdle();
        draw();
    }
}

TEST_F(ZidizadeExperienceRenderTest, TheConfirmationOfADataProblem) {
    auto screen = veltro::testing::openCatalogueScreen(
        *this, veltro::testing::catalogueScreen("ZidizadeExperienceConfirmation"));
    ASSERT_TRUE(screen);
    loop->runUntilIdle();
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "report-issue-confirmation"), 0u);
}

// On the confirmation Tab stops at what opens something (the care number, OK,
// each self-help page), never at the thanks, the booster's note around the
// number or the self-help list's title, which are only read.
TEST_F(ZidizadeExperienceRenderTest, TheConfirmationStopsOnlyAtWhatOpensSomething) {
    auto screen = veltro::testing::openCatalogueScreen(
        *this, veltro::testing::catalogueScreen("ZidizadeExperienceConfirmation"));
    ASSERT_TRUE(screen);
    loop->runUntilIdle();
    draw();
    std::vector<std::string> stops;
    for (QWidget* stop : platform::QtKeyboardFocus::controlsIn(root())) {
        auto* face = QAccessible::queryAccessibleInterface(stop);
        stops.push_back(face ? face->text(QAccessible::Name).toStdString() : std::string());
    }
    const auto stopsAt = [&stops](const std::string& start) {
        return std::any_of(stops.begin(), stops.end(), [&](const std::string& name) { return name.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(stopsAt(veltro::getLocalizedString("OK"))) << ::testing::PrintToString(stops);
    for (const char* read : {"ReportIssue.Thanks.Message", "ReportIssue.Confirmation.QuillonText"}) {
        EXPECT_FALSE(stopsAt(veltro::getLocalizedString(read).substr(0, 12))) << read << ::testing::PrintToString(stops);
    }
    EXPECT_FALSE(stopsAt(platform::Unicode::uppercased(veltro::getLocalizedString("ReportIssue.Confirmation.Header"))))
        << ::testing::PrintToString(stops);
    EXPECT_GE(stops.size(), 3u) << "the self-help pages are stops: " << ::testing::PrintToString(stops);
}

} // namespace zidizade_experience_render_tests
