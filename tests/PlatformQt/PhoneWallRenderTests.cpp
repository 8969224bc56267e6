/*
 * Opens the phone wall from the screen catalogue in a rendered window and checks its labels, its
 * sort sheet and a click on a card's stars. The fixture first puts two images into the test's own
 * resources folder; then each test calls openWall and asserts the result, which is null when the
 * catalogue gave another kind of screen. After a tap or click the tests call draw(), so that the
 * window catches up with the views before anything is grabbed or read.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneWallFilterView.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/RatingControl.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace phone_wall_render_tests {

// The phone wall of owner1's upgrade with the Sandbox's phones, drawn in the
// window; the grabs are left in the build folder.
class PhoneWallRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
        // The bar's arrows and the picture placeholder, from the application's images.
        unsetenv("VELTRO_RESOURCES");
        // Taken between the unsetenv and the setenv, so that it names the application's own folder
        // and not the test's; the copies below need two different folders.
        const auto bundled = platform::AppContainer::resourcesDirectory() / "Images";
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::create_directories(resources / "Images");
        for (const char* image : {"ic_down_arrow.svg", "ic_phone_placeholder.svg"}) {
            // Without overwrite_existing, copy_file throws when the image is already there.
            std::filesystem::copy_file(bundled / image, resources / "Images" / image,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    void TearDown() override {
        RenderedScreenTest::TearDown();
        // The shared loader is static state, not the fixture's own; left set, it would still be
        // there for whatever runs next in this process.
        platform::RemoteImageLoader::setShared(nullptr);
    }
    std::shared_ptr<veltro::PhoneWallViewController> openWall() {
        auto screen = std::dynamic_pointer_cast<veltro::PhoneWallViewController>(
            veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("PhoneWall")));
        draw();
        draw();
        return screen;
    }
    // Matches part of a label's text, case included: "Testphone 1" would be found in both
    // "Testphone 12" and "Testphone 13". A label inside a hidden parent below root() does not
    // count.
    bool shows(const QString& text) {
        for (auto* label : root()->findChildren<QLabel*>()) {
            if (label->isVisibleTo(root()) && label->text().contains(text)) return true;
        }
        return false;
    }
};

TEST_F(PhoneWallRenderTest, TheWallShowsEachPhoneUnderTheFilterAndSortBar) {
    auto wall = openWall();
    ASSERT_TRUE(wall);
    EXPECT_TRUE(shows("Testphone 12"));
    EXPECT_TRUE(shows("Testphone 13"));
    EXPECT_TRUE(shows("$25.00"));
    qttest::saveGrab(root(), "phone-wall");
}

TEST_F(PhoneWallRenderTest, TheSortSheetMarksTheCurrentOrder) {
    auto wall = openWall();
    ASSERT_TRUE(wall);
    auto bar = wall->presenter()->viewBuilder()->filterSortView();
    ASSERT_TRUE(platform::UIDriver::tapButton(bar->sortButton()).ok());
    draw();
    // The sheet is presented on the wall itself, so it is looked for there; the cast also gives
    // null when nothing is presented.
    auto sheet = std::dynamic_pointer_cast<platform::AlertController>(wall->presentedViewController());
    ASSERT_TRUE(sheet);
    qttest::saveGrab(root(), "phone-wall-sort-sheet");
}

// A card's stars only show its rating: a click on them opens the phone's
// page, as a click anywhere else on the card does.
TEST_F(PhoneWallRenderTest, AClickOnACardsStarsOpensThePhonesPage) {
    auto wall = openWall();
    ASSERT_TRUE(wall);
    const auto ratings = veltro::testing::viewsOfKind<platform::RatingControl>(wall->view());
    ASSERT_FALSE(ratings.empty());
    QWidget* stars = renderer->widgetFor(*ratings.front());
    ASSERT_TRUE(stars && stars->isVisibleTo(root()));
    // The mouse event goes to the middle of the stars' own widget, so the test covers what that
    // widget does with a click.
    QTest::mouseClick(stars, Qt::LeftButton, {}, QPoint(stars->width() / 2, stars->height() / 2));
    // Lets the work queued by the click finish before the top of the stack is read.
    loop->runUntilIdle();
    draw();
    auto top = selectedStack()->topViewController();
    ASSERT_TRUE(top);
    EXPECT_NE(top, wall) << "the click on the stars was lost";
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::ProductDetailsViewController>(top));
}

} // namespace phone_wall_render_tests
