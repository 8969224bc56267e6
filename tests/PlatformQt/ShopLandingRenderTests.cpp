#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/ShopLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PromotionsCollectionView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace shop_landing_render_tests {

// owner1's Shop tab drawn in a phone-sized window, answered by the Sandbox.
// The grabs are left in the build folder for a person to look at.
class ShopLandingRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    std::shared_ptr<veltro::ShopLandingViewController> openShop() {
        // The content server's pictures load as the launched application loads them.
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
        signInUser("owner1");
        rebuildTabs();
        tabs->setSelectedIndex(2);
        draw();
        draw();
        return std::dynamic_pointer_cast<veltro::ShopLandingViewController>(selectedStack()->topViewController());
    }
};

// The banner, the carousel with the next promotion peeking in, the device
// types with the pill on Phones and the two phone filter cards; then, after
// a click on Tablets and a drag of the carousel, the tablets' card and the
// second promotion centred.
TEST_F(ShopLandingRenderTest, TheShopTabShowsBannerCarouselDeviceTypesAndFilters) {
    auto landing = openShop();
    ASSERT_TRUE(landing);
    EXPECT_TRUE(qttest::showsLabel(root(), "Spring upgrade days"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Browse devices"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Phones"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Hotspots"));
    EXPECT_GT(qttest::saveGrab(root(), "shop-landing"), 0u);

    ASSERT_TRUE(platform::UIDriver::tapText(window, "Tablets").ok());
    auto carousel = landing->presenter()->viewBuilder()->promotionsView()->collectionView();
    ASSERT_TRUE(platform::UIDriver::scroll(carousel, {200, 0}).ok());
    draw();
    draw();
    EXPECT_GT(carousel->contentOffset().x, 0);
    EXPECT_GT(qttest::saveGrab(root(), "shop-landing-tablets"), 0u);
}

} // namespace shop_landing_render_tests
