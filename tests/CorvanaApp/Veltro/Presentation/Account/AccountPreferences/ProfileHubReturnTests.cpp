#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ProfileHubReturn.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace veltro {
namespace profile_hub_return_tests {

using platform::ViewController;
using Stack = std::vector<std::shared_ptr<ViewController>>;

class ProfileHubReturnTest : public rizirara::testing::DomainTest {
protected:
    static std::shared_ptr<ViewController> screen() { return std::make_shared<ViewController>(); }
    static std::shared_ptr<ViewController> hub() { return std::make_shared<MyVeltroProfileViewController>(); }
};

// A saved address trims the stack to the nearest hub below it; Cancel goes
// back to the first hub of the stack. Both keep the stack as it is when no
// hub lies below.
TEST_F(ProfileHubReturnTest, ASaveTrimsToTheUpperHubCancelPopsToTheLowerOne) {
    auto a = screen(), b = screen(), c = screen(), here = screen();
    auto lower = hub(), upper = hub();
    auto navigation = platform::NavigationController::make(a);
    struct Case {
        const char* what;
        Stack stack;
        Stack afterSave;
        Stack afterCancel;
    };
    const Case cases[] = {
        {"one hub", {a, lower, b, c, here}, {a, lower}, {a, lower}},
        {"two hubs", {a, lower, b, upper, c, here}, {a, lower, b, upper}, {a, lower}},
        {"no hub", {a, b, here}, {a, b, here}, {a, b, here}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        navigation->setViewControllers(c.stack, false);
        ProfileHubReturn::dismissToHub(here);
        loop->runUntilIdle();
        EXPECT_EQ(navigation->viewControllers(), c.afterSave);

        navigation->setViewControllers(c.stack, false);
        ProfileHubReturn::popToFirstHub(here);
        loop->runUntilIdle();
        EXPECT_EQ(navigation->viewControllers(), c.afterCancel);
    }
}

} // namespace profile_hub_return_tests
} // namespace veltro
