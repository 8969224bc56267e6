#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

namespace veltro::testing {
namespace account_landing_tests {

class AccountLandingTest : public DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        DeviceSessionEndToEnd::SetUp();
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        window_ = std::make_shared<platform::Window>();
        landing_ = std::dynamic_pointer_cast<AccountLandingViewController>(
            Utils::getStoryboardInitialViewController("AccountLanding"));
        ASSERT_TRUE(landing_);
        stack_ = platform::NavigationController::make(landing_);
        window_->setRootViewController(stack_);
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    // Shows the page (again) and waits until the page of that line is laid out.
    void appearAndLoad(const std::string& lineId) {
        if (!shown_) {
            shown_ = true;
            window_->makeKeyAndVisible();
        } else {
            // What the navigation stack sends the page when it shows again.
            landing_->viewWillAppear(false);
        }
        waitFor([&] {
            auto presenter = landing_->presenter();
            return presenter->subscriberEntity() && presenter->subscriberEntity()->id == lineId &&
                   !presenter->listrowSections().empty();
        });
    }
    std::vector<std::string> sectionNames() const {
        std::vector<std::string> names;
        for (const auto& section : landing_->presenter()->listrowSections()) names.push_back(section.sectionName);
        return names;
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<AccountLandingViewController> landing_;
    std::shared_ptr<platform::NavigationController> stack_;
    bool shown_ = false;
};

// The owner's first line holds a lease and a loan: no no-data rows, the
// contract area keeps its height, and the Account tab's rows the owner may see
// show in the table under their section's title.
TEST_F(AccountLandingTest, TheOwnersLineShowsTheAccountRowsAndItsContractArea) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "5555550100",
                                                                   "ITEM-100000001-01");
    appearAndLoad("SUB-100000001-01");
    auto presenter = landing_->presenter();
    ASSERT_TRUE(presenter->subscriberEntity());
    EXPECT_EQ(presenter->subscriberEntity()->id, "SUB-100000001-01");
    ASSERT_TRUE(presenter->contractEntity());
    EXPECT_EQ(presenter->contractEntity()->contracts.size(), 2u);
    EXPECT_EQ(sectionNames(), std::vector<std::string>{"MANAGE"});
    EXPECT_EQ(landing_->contractTileCarouselHeight(), AccountLandingViewController::kContractCarouselHeight);
    EXPECT_EQ(landing_->CTAContainerHeight(), 0) << "no banner yet";
    auto table = landing_->tableViewManager()->tableView();
    ASSERT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->numberOfRows(0), 3);
    EXPECT_TRUE(platform::UIDriver::findText(window_, "Lines and devices"));
}

// Another line made current: the next appearance loads the page for that line.
TEST_F(AccountLandingTest, TheNextAppearanceLoadsThePageOfTheNewCurrentLine) {
    rizirara::SubscribersInteractorImpl lines;
    lines.setCurrentSubscriberInfo("SUB-100000001-01", "5555550100", "ITEM-100000001-01");
    appearAndLoad("SUB-100000001-01");
    lines.setCurrentSubscriberInfo("SUB-100000001-02", "5555550101", "ITEM-100000001-02");
    appearAndLoad("SUB-100000001-02");
    auto presenter = landing_->presenter();
    ASSERT_TRUE(presenter->subscriberEntity());
    EXPECT_EQ(presenter->subscriberEntity()->id, "SUB-100000001-02");
    ASSERT_TRUE(presenter->contractEntity());
    ASSERT_EQ(presenter->contractEntity()->contracts.size(), 2u);
    EXPECT_EQ(presenter->contractEntity()->contracts[0].contractType, rizirara::ContractType::lease);
}

} // namespace account_landing_tests
} // namespace veltro::testing
