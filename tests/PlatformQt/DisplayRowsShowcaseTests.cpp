/*
 * Builds the showcase window, draws it through one QtRenderer and checks two of its tabs in turn.
 * For each tab the test taps it, runs the loop until idle, updates the renderer, looks for the
 * expected texts among the Qt widgets and saves a PNG. Window, loop and renderer are shared, so
 * the second tab is checked in the state the first left behind.
 */
#include "QtRenderTestSupport.hpp"
#include "tests/support/TestPaths.hpp"
#include "QtTestApplication.hpp"

#include "CorvanaApp/Veltro/App/BuildShowcase.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/RenderGrabs.hpp"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace display_rows_showcase_tests {

bool showsText(QWidget* root, const QString& text) {
    if (qttest::showsLabel(root, text)) return true;
    for (auto* b : root->findChildren<QPushButton*>()) {
        // The match is by substring, so "Save" is also found in a button reading "Save card"; a
        // button under a hidden parent does not count.
        if (b->text().contains(text) && b->isVisibleTo(root)) return true;
    }
    return false;
}

// The showcase's tabs of the application's display rows, drawn offscreen; the
// grabs land in the build folder for a person to look at.
TEST(DisplayRowsShowcaseTest, TheWindowShowsEveryDisplayRowAndItsViews) {
    qtTestApplication();
    auto loop = TestRunLoop::install();
    auto window = veltro::BuildShowcase::makeWindow();
    auto tabs = std::dynamic_pointer_cast<TabBarController>(window->rootViewController());
    ASSERT_TRUE(tabs);
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(430, 1500);
    root->show();

    const auto dir = testsupport::grabFolder(VELTRO_RENDER_OUTPUT_DIR);

    // The order matters: work queued by the tap has to run before the renderer updates, because
    // the checks below read the Qt widgets and not the platform views.
    ASSERT_TRUE(UIDriver::tapTab(window, "Display rows").ok());
    loop->runUntilIdle();
    renderer.update();
    for (const auto* text : {"Cell 02: amount due", "$42.50", "Cell 03, style 2: payment received",
                             "Cell 03, style 3: view your bill", "Cell 04, style 3: lease your next phone",
                             "Cell 05, style 3", "A sub-title ends in a full stop.", "Cell 06, style 6: location",
                             "Cell 08: billing address", "12 Harbor Way Apt 4", "Add a shipping address",
                             "Cell 13: standard shipping", "Three labels: Billing", "Usually answered within a day",
                             "Vertical label and image", "Cancel", "Save"}) {
        EXPECT_TRUE(showsText(root, text)) << text;
    }
    const auto rows = dir / "display-rows.png";
    // An image left by an earlier run would otherwise satisfy the size check even if nothing new
    // were written.
    std::filesystem::remove(rows);
    ASSERT_TRUE(renderer.saveImage(rows.string()));
    EXPECT_GT(std::filesystem::file_size(rows), 1000u);

    ASSERT_TRUE(UIDriver::tapTab(window, "Row views").ok());
    loop->runUntilIdle();
    renderer.update();
    for (const auto* text : {"Billing address", "Add the card's billing address", "Monthly", "Full price",
                             "Pay monthly for 24 months", "Pay in full today", "Tue, Jun 4"}) {
        EXPECT_TRUE(showsText(root, text)) << text;
    }
    const auto views = dir / "row-views.png";
    std::filesystem::remove(views);
    ASSERT_TRUE(renderer.saveImage(views.string()));
    EXPECT_GT(std::filesystem::file_size(views), 1000u);
}

} // namespace display_rows_showcase_tests
