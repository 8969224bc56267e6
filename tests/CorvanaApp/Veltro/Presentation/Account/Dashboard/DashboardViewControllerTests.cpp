#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardTestSupport.hpp"

namespace veltro::testing {
namespace dashboard_view_controller_tests {

class OtherScreen : public AppBaseViewController {};

class DashboardViewControllerTest : public DashboardScreenTest {
protected:
    int lineRequests() const {
        int count = 0;
        for (const auto& request : fake->requests()) count += request.url == linesURL();
        return count;
    }
};

// Every time the tab is about to show, the page loads in full: the first
// showing, the return from a screen pushed over it, and a second appearance
// while the first load still runs (it is not skipped).
TEST_F(DashboardViewControllerTest, EveryAppearanceStartsAFullLoad) {
    answerLines(1);
    answerContent({});
    open();
    ASSERT_EQ(presenter->bills.size(), 1u);
    ASSERT_EQ(presenter->lines.size(), 1u);

    push(std::make_shared<OtherScreen>());
    ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok()) << platform::UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(presenter->bills.size(), 2u) << "back from a pushed screen";
    EXPECT_EQ(presenter->lines.size(), 2u);

    screen->viewWillAppear(false);
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(presenter->bills.size(), 4u) << "two appearances in a row, two loads";
}

// The bar shows the application's name until the presenter personalises the
// title, then that title; a scene without its presenter shows the empty page
// under the application's name and asks the network for nothing.
TEST_F(DashboardViewControllerTest, TheTitleAndAScreenWithoutItsPresenter) {
    answerLines(1);
    answerContent({});
    auto bare = AppBaseViewController::fromInterfaceFile<DashboardViewController>();
    fake->clearRequests();
    push(bare);
    loop->runUntilIdle();
    EXPECT_FALSE(bare->presenter());
    EXPECT_EQ(bare->navigationItem().title(), VeltroCommonUtils::getApplicationName());
    ASSERT_TRUE(bare->stackView());
    EXPECT_TRUE(bare->stackView()->arrangedSubviews().empty());
    EXPECT_EQ(lineRequests(), 0) << "nothing loads";

    bare->setPersonalizedTitle("Hi, Alex");
    bare->setTitle();
    EXPECT_EQ(bare->navigationItem().title(), "Hi, Alex");
    bare->setPersonalizedTitle(std::nullopt);
    bare->setTitle();
    EXPECT_EQ(bare->navigationItem().title(), VeltroCommonUtils::getApplicationName());
}

} // namespace dashboard_view_controller_tests
} // namespace veltro::testing
