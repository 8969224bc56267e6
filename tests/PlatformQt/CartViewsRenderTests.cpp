/*
 * Shows the cart's totals box and device rows on a bare screen, apart from the cart's own screens,
 * and checks the labels and buttons a person would see. Two tests take their cart from an upgrade
 * made in the Sandbox; the one on large amounts builds its cart from fixture JSON. Each test fills
 * its views first and hands them to the fixture's helper, which pushes and draws them, so searches
 * under the root widget make sense only after that call.
 */
#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"

#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace cart_views_render_tests {

using ornamentable::FontStyle;

// The totals card and the device rows of the default line's financed
// upgrade in the Sandbox cart, in a phone-sized window; the grabs are left in
// the build folder for a person to look at.
class CartViewsRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        veltro::AppListRowCells::registerAll();
        // The device pictures come from the content server, as the launch sets it up.
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    void TearDown() override {
        // The image loader is shared by the whole process, so it is dropped here rather than left
        // for the next test.
        platform::RemoteImageLoader::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }

    // Stacks the views from top to bottom, 16 apart and 16 in from each edge, in a new controller.
    // Nothing pops the screen of an earlier call, so a second call within one test pushes its
    // screen on top of the first.
    void show(const std::string& title, const std::vector<std::shared_ptr<platform::View>>& views) {
        auto column = std::make_shared<platform::StackView>();
        column->setAxis(platform::StackView::Axis::vertical);
        column->setSpacing(16);
        column->setLayoutMargins({16, 16, 16, 16});
        for (const auto& view : views) column->addArrangedSubview(view);
        auto screen = std::make_shared<platform::ViewController>();
        screen->setTitle(title);
        screen->view()->addSubview(column);
        push(screen);
        draw();
    }
};

TEST_F(CartViewsRenderTest, TheTotalsCardOfTheSandboxCart) {
    auto details = veltro::testing::upgradeInSandboxCart(*this, "ITEM-TP13-256-MID", "ITEM-TP13-256-MID-FIN24");
    ASSERT_TRUE(details);
    auto content = veltro::testing::sandboxCartContent(*this);
    ASSERT_TRUE(content);
    // This is a reference into content, which therefore has to stay alive for as long as the
    // captions are read.
    const auto& texts = content->components.componentProperties;
    auto box = std::dynamic_pointer_cast<veltro::CartSummaryView>(
        veltro::Utils::getViewFromNib(veltro::CartSummaryView::kNibName));
    ASSERT_TRUE(box);
    // The captions for months 2-6 and 7-18 are left at their defaults here; the test of large
    // amounts sets them too.
    box->showTotals(*details, {.dueMonthly = texts.dueMonthlyLabelText,
                               .dueToday = texts.dueTodayLabelText,
                               .firstMonth = texts.firstMonthLabelText});
    show("Cart", {veltroui::StackViews::getCardView(box, true)});
    EXPECT_TRUE(qttest::showsLabel(root(), "Monthly"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$32.50"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Due today"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$0.00"));
    // Caption and amount are expected together in one text here, while the monthly and due-today
    // captions and amounts are looked up apart.
    EXPECT_TRUE(qttest::showsLabel(root(), "First month: $32.50"));
    EXPECT_GT(qttest::saveGrab(root(), "cart-totals"), 0u);
}

// A cart of some 500 packages: its amounts are wider than a column of the
// box at a phone's width. Each stays whole on one line, and the box keeps to
// the window rather than make the page scroll sideways.
TEST_F(CartViewsRenderTest, TheAmountsOfAVeryLargeCartStayWholeInTheWindow) {
    // One cart to draw: the charges put into its JSON and the texts expected for them. A
    // monthsTwoToSix of 0 means the cart has no such charge set.
    struct Case {
        const char* name;
        double monthly;
        double today;
        double monthsTwoToSix;
        std::vector<QString> amounts;
    };
    const std::vector<Case> cases{
        {"monthly and today", 16250.25, 308125.75, 0, {"$16,250.25", "$308,125.75"}},
        {"with months two to six", 17250.25, 409125.75, 14875.50, {"$14,875.50", "$17,250.25", "$409,125.75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh one-item cart and overwrites only its prices, so nothing
        // carries over from the case before. For example, a todaysTotalCharge of 308125.75 has to
        // appear as "$308,125.75".
        auto json = rizirara::testing::CartFixtures::cart({"ITEM-A"});
        json["cartPrice"]["subsequentMonthsInvoiceTotalCharge"] = c.monthly;
        json["cartPrice"]["todaysTotalCharge"] = c.today;
        json["cartPrice"]["firstMonthInvoiceTotalCharge"] = 24375.00;
        // The key is written only for a charge above zero. The first case leaves it as the fixture
        // has it; the second writes 14875.50 and expects "$14,875.50".
        if (c.monthsTwoToSix > 0) json["cartPrice"]["subsequentMonthsInvoiceTotalChargeForPPOIB"] = c.monthsTwoToSix;
        const rizirara::CartDetailsEntity cart{veltro::Decoder(json)};
        auto box = std::dynamic_pointer_cast<veltro::CartSummaryView>(
            veltro::Utils::getViewFromNib(veltro::CartSummaryView::kNibName));
        ASSERT_TRUE(box);
        box->showTotals(cart, {.dueMonthly = "Monthly",
                               .dueToday = "Due today",
                               .firstMonth = "First month",
                               .monthsTwoToSix = "Months 2-6",
                               .monthsSevenToEighteen = "Months 7-18"});
        show("Cart", {veltroui::StackViews::getCardView(box, true)});
        for (const QString& amount : c.amounts) {
            const QLabel* label = qttest::findShown<QLabel>(root(), amount);
            // A failed assertion leaves the whole test, not just this pass of the loop, so later
            // amounts and cases are then not checked. The trace above names the case that failed.
            ASSERT_TRUE(label) << amount.toStdString() << " is not shown whole";
            // This rectangle hides the outer box, the totals view, until the end of the loop body.
            // It is the label's place in root coordinates, and its right() is x + width - 1: a
            // label 100 wide at x 200 ends at 299.
            const QRect box = QRect(qttest::placeIn(label, root()), label->size());
            EXPECT_LE(box.right(), root()->width()) << amount.toStdString() << " runs past the window";
            // A label taller than its own size hint is taken to have wrapped.
            EXPECT_LE(label->height(), label->sizeHint().height()) << amount.toStdString() << " is broken over two lines";
            // The text a label holds and the text it draws can differ when it is shortened to fit,
            // so the drawn text is compared with the full amount. QLabel has no visibleText(),
            // hence the cast.
            const auto* styled = dynamic_cast<const platform::QtStyledLabel*>(label);
            ASSERT_TRUE(styled);
            EXPECT_EQ(styled->visibleText(), amount) << "the amount is cut short";
        }
        // The suffix differs between the two cases, so the second grab does not overwrite the
        // first.
        EXPECT_GT(qttest::saveGrab(root(), std::string("cart-totals-large-") + (c.monthsTwoToSix > 0 ? "ppoib" : "plain")), 0u);
    }
}

TEST_F(CartViewsRenderTest, TheCartsDeviceWithAndWithoutItsInlineAction) {
    auto details = veltro::testing::upgradeInSandboxCart(*this, "ITEM-TP13-256-MID", "ITEM-TP13-256-MID-FIN24");
    ASSERT_TRUE(details);
    // Builds a row for the cart's first package. With the flag set, the inline action is a
    // callable that does nothing; without it, nullptr becomes an empty std::function, which stands
    // for no action.
    const auto make = [&](bool withInline) {
        return veltro::testing::sandboxDeviceRow(details->packages.front(),
                                                 {.inlineAction = withInline ? std::function<void()>([] {}) : nullptr});
    };
    ASSERT_TRUE(make(true));
    std::vector<std::shared_ptr<platform::View>> rows;
    for (bool withInline : {true, false}) {
        auto cell = std::dynamic_pointer_cast<veltro::DeviceCell>(veltro::Utils::getViewFromNib(veltro::DeviceCell::kNibName));
        ASSERT_TRUE(cell);
        cell->configure(make(withInline));
        // The card takes the cell's content view, not the cell itself.
        rows.push_back(veltroui::StackViews::getCardView(cell->contentView(), true));
    }
    show("Cart", rows);
    // Both rows show the same package, so one matching label is enough for these checks; the grab
    // lets a person compare the two rows.
    EXPECT_TRUE(qttest::showsLabel(root(), "Testphone 13 256 GB Midnight"));
    EXPECT_TRUE(qttest::showsLabel(root(), "5555550100"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Details"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Remove"));
    EXPECT_GT(qttest::saveGrab(root(), "cart-device-rows"), 0u);
}

} // namespace cart_views_render_tests
