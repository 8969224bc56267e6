/*
 * Draws the specification overview, the promotions screen and the picture gallery inside a
 * phone-sized window and checks what a person would see there. Each test opens its screen by
 * catalogue name through the fixture's open(), which draws before handing the screen back, so the
 * widgets can be looked up at once. The overview and promotions tests look for texts and buttons,
 * while the gallery tests go down to the drawn pixels of the page dots and to mouse strokes sent
 * to the widget under the pointer. After a stroke the run loop must go idle and the window be
 * drawn again before offsets and the current page are read.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/DeviceCarouselViewController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/Qt/Adapters/QtPageControlAdapter.hpp"
#include "Platform/UI/PageControl.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace product_side_screens_render_tests {

// The product page's overview, deals and gallery as the catalogue opens them
// with the Sandbox's data, in a phone-sized window; the grabs are left in the
// build folder for a person to look at.
class ProductSideScreensRenderTest
    : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        // The order matters: the bundled folder is asked for while the variable is unset, and only
        // then does the variable name the fixture's own folder again. Asked for later, the path
        // would be looked up with the variable already pointing at that folder.
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory() / "Images";
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy(bundled, resources / "Images", std::filesystem::copy_options::overwrite_existing);
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    // The screen comes back as the base type. A test that needs more casts it, and a wrong type
    // turns into a null pointer that its ASSERT_TRUE stops at.
    std::shared_ptr<platform::ViewController> open(const std::string& name) {
        auto screen = veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen(name));
        draw();
        return screen;
    }
};

TEST_F(ProductSideScreensRenderTest, TheOverviewShowsTheSpecificationsAsBullets) {
    ASSERT_TRUE(open("DeviceOverview"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Specifications"));
    // Both specifications are looked for as one text with a line break between them, so a label
    // for each row would not match.
    EXPECT_TRUE(qttest::showsLabel(root(), "• Display : 6.1 in\n• Battery : 3,200 mAh"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Close"));
    EXPECT_GT(qttest::saveGrab(root(), "device-overview-specs"), 0u);
}

TEST_F(ProductSideScreensRenderTest, TheDealsScreenShowsTheItemsPromotions) {
    ASSERT_TRUE(open("PromoDetails"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Monthly device credit"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "OK"));
    EXPECT_GT(qttest::saveGrab(root(), "promo-details"), 0u);
}

TEST_F(ProductSideScreensRenderTest, TheGalleryShowsTwoPicturesWithDots) {
    auto screen = std::dynamic_pointer_cast<veltro::DeviceCarouselViewController>(open("DeviceCarousel"));
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->pictures().size(), 2u);
    for (const auto& picture : screen->pictures()) {
        // Fatal, because the next line reads through the image; a missing one would otherwise
        // crash the run instead of failing the test.
        ASSERT_TRUE(picture->image());
        EXPECT_TRUE(picture->image()->data);
    }
    QWidget* dots = renderer->widgetFor(*screen->pageController());
    ASSERT_TRUE(dots);
    // Visibility is asked relative to the root, so a hidden ancestor below the root counts against
    // the dots, but the window itself need not be showing.
    EXPECT_TRUE(dots->isVisibleTo(root()));
    EXPECT_GT(qttest::saveGrab(root(), "device-gallery"), 0u);

    // The dots a quarter larger than the usual ones: the current one filled
    // dark grey, the other a thin dark-grey ring with nothing inside.
    const QImage drawn = dots->grab().toImage();
    // Adding 0.5 before the cast rounds to the nearest whole pixel instead of cutting the fraction
    // off.
    const int pitch = static_cast<int>(platform::QtPageControlAdapter::kPitch * 1.25 + 0.5);
    // Two cells of one pitch each sit centred in the widget, and a dot is in the middle of its
    // cell. With a width of 100 and a pitch of 20 the first centre is (100 - 40) / 2 + 10 = 40 and
    // the second is 60.
    const int first = (dots->width() - 2 * pitch) / 2 + pitch / 2;
    const int middle = dots->height() / 2;
    const auto lightness = [&](int x) { return QColor(drawn.pixel(x, middle)).lightness(); };
    // Sampled near the left edge, clear of the dots. The checks below compare with this value, so
    // they do not depend on one fixed background colour.
    const int background = lightness(2);
    EXPECT_LT(lightness(first), background - 80) << "the current dot is filled";
    for (int x : {first - 4, first + 4}) EXPECT_LT(lightness(x), background - 80) << "the current dot is a quarter larger";
    EXPECT_GT(lightness(first + pitch), background - 10) << "the other dot is hollow";
    int ring = background;
    // The ring is thin and its exact column depends on rounding, so four pixels right of the
    // hollow centre are scanned and the darkest one is kept.
    for (int x = first + pitch + 3; x <= first + pitch + 6; ++x) ring = std::min(ring, lightness(x));
    EXPECT_LT(ring, background - 20) << "the other dot has its ring";
}

// Drawn across with the mouse, the gallery follows the pointer and turns to
// the picture it was drawn towards (its dots follow); a short drag leaves it
// on its picture.
TEST_F(ProductSideScreensRenderTest, TheGalleryTurnsToThePictureItIsDrawnTowards) {
    // Resized before the screen is opened, so that its first layout already has this width.
    root()->resize(375, 812);
    auto screen = std::dynamic_pointer_cast<veltro::DeviceCarouselViewController>(open("DeviceCarousel"));
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->pictures().size(), 2u);
    QWidget* gallery = renderer->widgetFor(*screen->scrollView());
    ASSERT_TRUE(gallery && gallery->isVisibleTo(root()));
    const double page = screen->scrollView()->frame().width;
    // The page width is the divisor when the expected page is worked out below, so zero must stop
    // the test here.
    ASSERT_GT(page, 0);
    struct Stroke {
        const char* name;
        int dx;
        double restsAt;
    };
    // The strokes build on one another: the short drag leaves the gallery at 0, the next one turns
    // it to the second picture, and the last starts there and comes back to 0.
    for (const Stroke& stroke : {Stroke{"a short drag", -20, 0}, Stroke{"a drag to the left", -160, page},
                                 Stroke{"a drag back", 160, 0}}) {
        SCOPED_TRACE(stroke.name);
        // Pressed on the picture in sight.
        const QPoint middle = gallery->mapToGlobal(gallery->rect().center());
        // Looked up anew for every stroke, since another picture may lie under the middle after a
        // turn.
        QWidget* under = root()->childAt(root()->mapFromGlobal(middle));
        ASSERT_TRUE(under);
        const QPoint from = under->mapFromGlobal(middle);
        QTest::mousePress(under, Qt::LeftButton, {}, from);
        // Four even moves make the drag gradual: -160 goes through -40, -80, -120 and -160, and
        // the release comes at the last point.
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(under, from + QPoint(stroke.dx * step / 4, 0));
        QTest::mouseRelease(under, Qt::LeftButton, {}, from + QPoint(stroke.dx, 0));
        loop->runUntilIdle();
        draw();
        EXPECT_DOUBLE_EQ(screen->scrollView()->contentOffset().x, stroke.restsAt);
        // The resting offset divided by the page width gives the index: 0 / page is 0 and page /
        // page is 1.
        EXPECT_EQ(screen->pageController()->currentPage(), static_cast<int>(stroke.restsAt / page));
    }
}

} // namespace product_side_screens_render_tests
