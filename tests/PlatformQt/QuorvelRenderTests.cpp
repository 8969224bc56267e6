#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvel_render_tests {

// The reservation confirmation and the manage page with the Sandbox's data,
// in a phone-sized window; the grabs are left in the build folder for a
// person to look at.
class QuorvelRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        const auto resources = platform::AppContainer::resourcesDirectory();
        std::filesystem::copy(shipped / "Images", resources / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        std::filesystem::copy_file(shipped / "Localizable_en.json", resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The banner and the device pictures come from the content server, as the launch sets it up.
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    void TearDown() override {
        platform::RemoteImageLoader::setShared(nullptr);
        RenderedScreenTest::TearDown();
    }
};

TEST_F(QuorvelRenderTest, TheConfirmationOfAReservedPhone) {
    auto screen = std::dynamic_pointer_cast<veltro::QuorvelConfirmationViewController>(
        veltro::testing::openCatalogueScreen(*this, veltro::testing::catalogueScreen("QuorvelConfirmation")));
    ASSERT_TRUE(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "You are in line"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Phone X"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Reserve another"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "OK"));
    // The banner, at its fixed height wider than the page's column (a 375-point
    // window leaves 351 for its 355), shows its middle: the page never scrolls sideways.
    root()->resize(375, root()->height());
    qttest::settle();
    for (auto* area : root()->findChildren<QAbstractScrollArea*>()) {
        if (!area->isVisibleTo(root())) continue;
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "a page that scrolls sideways";
    }
    EXPECT_GT(qttest::saveGrab(root(), "quorvel-confirmation"), 0u);
}

// autopay1's reserved upgrade phone and, under it, the tablet reserved for a new line.
TEST_F(QuorvelRenderTest, TheManagePageWithAPhoneUpgradeAndANewLinesTablet) {
    signInUser("autopay1");
    useAccount("100000352");
    rebuildTabs();
    rizirara::ShoppingEntity::setCampaign(rizirara::ShoppingEntity::Campaign::quorvel);
    auto page = platform::Storyboard::named("ManageReservation")->instantiateInitialViewController();
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::ManageReservationViewController>(page));
    tabs->setSelectedIndex(2);
    push(page);
    loop->runUntilIdle();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Phone X"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Tab 11"));
    EXPECT_TRUE(qttest::showsLabel(root(), "New line"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Cancel reservation"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), "Add another"));
    // The row draws the reserved phone's picture from the content server.
    auto row = platform::UIDriver::findText<veltro::DeviceCell>(window, "Phone X");
    ASSERT_TRUE(row);
    auto* picture = qobject_cast<QLabel*>(renderer->widgetFor(*row.view->deviceImageView()));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isVisibleTo(root()));
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_GT(qttest::saveGrab(root(), "manage-reservation"), 0u);
}

} // namespace quorvel_render_tests
