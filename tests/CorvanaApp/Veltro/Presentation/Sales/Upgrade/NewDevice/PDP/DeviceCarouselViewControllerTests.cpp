#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/DeviceCarouselViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace device_carousel_view_controller_tests {

using platform::UIDriver;
using veltro::DeviceCarouselViewController;

const std::vector<std::string> kTestphone13 = {"/content/dam/veltro/devices/ITEM-TP13-128-MID/front.png",
                                               "/content/dam/veltro/devices/ITEM-TP13-128-MID/back.png"};

// The gallery presented over the Shop tab as the product page presents it,
// its pictures served by the Sandbox.
class DeviceCarouselTest : public veltro::testing::SandboxScreenTest {
protected:
    // The launch's content-picture loader.
    void SetUp() override {
        SandboxScreenTest::SetUp();
        veltro::VeltroImageManager::sharedInstance()->setupImageCache();
    }
    std::shared_ptr<DeviceCarouselViewController> present(const std::vector<std::string>& paths) {
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        auto gallery = std::dynamic_pointer_cast<DeviceCarouselViewController>(
            platform::Storyboard::named("DeviceCarousel")->instantiateInitialViewController());
        EXPECT_TRUE(gallery);
        if (!gallery) return nullptr;
        gallery->setImageURLs(paths);
        opener = topScreen();
        opener->present(gallery, true);
        loop->runUntilIdle();
        return gallery;
    }
    std::shared_ptr<platform::ViewController> opener;
};

// Two pictures side by side, one page each, both loaded from the content
// server; two dots, the first filled.
TEST_F(DeviceCarouselTest, ShowsEachPictureOnAPageOfItsOwnWithDots) {
    auto gallery = present(kTestphone13);
    ASSERT_TRUE(gallery);
    const double width = gallery->scrollView()->frame().width;
    ASSERT_GT(width, 0);
    ASSERT_EQ(gallery->pictures().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& picture = gallery->pictures()[i];
        EXPECT_DOUBLE_EQ(picture->frame().x, width * static_cast<double>(i));
        EXPECT_DOUBLE_EQ(picture->frame().width, width);
        ASSERT_TRUE(picture->image());
        EXPECT_TRUE(picture->image()->data) << "the picture arrived in place of its placeholder";
    }
    EXPECT_DOUBLE_EQ(gallery->scrollView()->contentSize().width, 2 * width);
    EXPECT_EQ(gallery->pageController()->numberOfPages(), 2);
    EXPECT_TRUE(gallery->pageController()->showsDots());
    EXPECT_EQ(gallery->pageController()->currentPage(), 0);
}

// A second appearance lays the pages out again without doubling them.
TEST_F(DeviceCarouselTest, AnotherAppearanceKeepsOnePagePerPicture) {
    auto gallery = present(kTestphone13);
    ASSERT_TRUE(gallery);
    gallery->viewDidAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(gallery->pictures().size(), 2u);
    EXPECT_DOUBLE_EQ(gallery->scrollView()->contentSize().width, 2 * gallery->scrollView()->frame().width);
    std::size_t pictureViews = 0;
    gallery->scrollView()->findView([&pictureViews](const platform::View& view) {
        if (dynamic_cast<const platform::ImageView*>(&view)) ++pictureViews;
        return false;
    });
    EXPECT_EQ(pictureViews, 2u);
}

// The dots follow the page that fills the scroller: forward once the next
// picture is there, back as soon as the earlier one shows again; a dot turns
// to its page.
TEST_F(DeviceCarouselTest, DotsFollowThePagesAndTurnThem) {
    auto gallery = present(kTestphone13);
    ASSERT_TRUE(gallery);
    const double width = gallery->scrollView()->frame().width;
    auto dots = gallery->pageController();
    ASSERT_TRUE(UIDriver::scroll(gallery->scrollView(), {width, 0}));
    EXPECT_EQ(dots->currentPage(), 1);
    gallery->scrollView()->setContentOffset({width - 3, 0});
    gallery->scrollViewDidScroll(*gallery->scrollView());
    EXPECT_EQ(dots->currentPage(), 0);
    ASSERT_TRUE(UIDriver::changePage(dots, 1));
    EXPECT_DOUBLE_EQ(gallery->scrollView()->contentOffset().x, width);
}

TEST_F(DeviceCarouselTest, OnePictureShowsNoDots) {
    auto gallery = present({kTestphone13[0]});
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->pictures().size(), 1u);
    EXPECT_FALSE(gallery->pageController()->showsDots());
}

// A scroller that has no width yet gives no page number: the first dot stays.
TEST_F(DeviceCarouselTest, AScrollerWithoutWidthShowsTheFirstPage) {
    auto gallery = present(kTestphone13);
    ASSERT_TRUE(gallery);
    auto scroll = gallery->scrollView();
    scroll->setFrame({0, 0, 0, 0});
    scroll->setContentOffset({120, 0});
    gallery->scrollViewDidScroll(*scroll);
    EXPECT_EQ(gallery->pageController()->currentPage(), 0);
}

TEST_F(DeviceCarouselTest, TheCloseButtonDismissesTheGallery) {
    auto gallery = present(kTestphone13);
    ASSERT_TRUE(gallery);
    ASSERT_TRUE(UIDriver::tap(gallery->closeButton()));
    loop->runUntilIdle();
    EXPECT_FALSE(opener->presentedViewController());
}

} // namespace device_carousel_view_controller_tests
