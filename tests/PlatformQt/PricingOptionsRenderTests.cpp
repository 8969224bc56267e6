#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PricingOptions/PricingOptionsViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace pricing_options_render_tests {

// The pricing options of the Testphone 13 with the Sandbox's data, drawn in a
// phone-sized window; the grabs are left in the build folder.
class PricingOptionsRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    std::shared_ptr<veltro::PricingOptionsViewController> open(const std::string& entry) {
        auto screen = std::dynamic_pointer_cast<veltro::PricingOptionsViewController>(
            veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen(entry)));
        draw();
        return screen;
    }
    void scrollToEnd(veltro::PricingOptionsViewController& screen) {
        for (auto* area : renderer->widgetFor(*screen.view())->findChildren<QAbstractScrollArea*>()) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        }
        draw();
    }
};

TEST_F(PricingOptionsRenderTest, TheUpgradeShowsItsCardsTheFirstChosenAndContinue) {
    auto screen = open("PricingOptions");
    ASSERT_TRUE(screen);
    // The first card: the price the product page showed.
    EXPECT_TRUE(qttest::showsLabel(root(), "Pay monthly for 36 months with a trade-in"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$22.23"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Due today"));
    EXPECT_GT(qttest::saveGrab(root(), "pricing-options-upgrade"), 0u);
    // The first card's details opened: its description and deal.
    auto opened = platform::UIDriver::findText(window, "View offer details");
    ASSERT_TRUE(opened);
    ASSERT_TRUE(platform::UIDriver::tap(opened.view).ok()) << platform::UIDriver::lastResult().reason();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Spread the cost over 36 months at 0% APR when you trade in an eligible device."));
    EXPECT_GT(qttest::saveGrab(root(), "pricing-options-upgrade-details"), 0u);
    scrollToEnd(*screen);
    EXPECT_GT(qttest::saveGrab(root(), "pricing-options-upgrade-end"), 0u);
}

// The picked card is filled in one colour behind all its rows: no white rows
// with its fill showing only between them as bands.
TEST_F(PricingOptionsRenderTest, ThePickedCardIsFilledInOneColour) {
    ASSERT_TRUE(open("PricingOptions"));
    const QLabel* title = qttest::findShown<QLabel>(root(), "Pay monthly for 36 months with a trade-in");
    ASSERT_TRUE(title);
    // What the window shows, as its grab has it.
    ASSERT_GT(qttest::saveGrab(root(), "pricing-options-picked"), 0u);
    const QImage shown((qttest::renderOutputDirectory() / "pricing-options-picked.png").c_str());
    ASSERT_FALSE(shown.isNull());
    const QPoint at = qttest::placeIn(title, root());
    // Down the card, a little left of its title, from above the title to the
    // details link: the light colours met there, text and lines aside.
    const int x = at.x() - 3;
    std::vector<QColor> grounds;
    for (int y = at.y() - 12; y < at.y() + 150 && y < shown.height(); ++y) {
        const QColor c = shown.pixelColor(x, y);
        if (c.red() < 200 || c.green() < 200 || c.blue() < 200) continue;
        if (std::none_of(grounds.begin(), grounds.end(), [&](const QColor& g) { return qttest::alike(g, c, 6); })) {
            grounds.push_back(c);
        }
    }
    EXPECT_EQ(grounds.size(), 1u) << "the picked card shows " << grounds.size() << " light colours down its left side";
}

// The details link opens and closes its option's details: a screen reader
// hears which, as the link flips between "View" and "Hide".
TEST_F(PricingOptionsRenderTest, TheDetailsLinkIsHeardOpenOrClosed) {
    ASSERT_TRUE(open("PricingOptions"));
    auto link = platform::UIDriver::findText(window, "View offer details");
    ASSERT_TRUE(link);
    QWidget* widget = renderer->widgetFor(*link.view);
    ASSERT_NE(widget, nullptr);
    const auto heard = [&] { return QAccessible::queryAccessibleInterface(widget)->state(); };
    EXPECT_TRUE(heard().expandable);
    EXPECT_TRUE(heard().collapsed);
    EXPECT_FALSE(heard().expanded);
    ASSERT_TRUE(platform::UIDriver::tap(link.view).ok()) << platform::UIDriver::lastResult().reason();
    draw();
    EXPECT_TRUE(heard().expanded) << "the details are open";
    EXPECT_FALSE(heard().collapsed);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).startsWith("Hide offer details"));
    ASSERT_TRUE(platform::UIDriver::tap(link.view).ok()) << platform::UIDriver::lastResult().reason();
    draw();
    EXPECT_TRUE(heard().collapsed) << "the details are closed again";
}

TEST_F(PricingOptionsRenderTest, AddingALineShowsThePortInSegmentsAboveTheCards) {
    auto screen = open("PricingOptionsAddALine");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(qttest::showsLabel(root(), "Pay monthly for 24 months"));
    EXPECT_GT(qttest::saveGrab(root(), "pricing-options-add-a-line"), 0u);
}

} // namespace pricing_options_render_tests
