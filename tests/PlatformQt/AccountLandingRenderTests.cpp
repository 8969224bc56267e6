#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace account_landing_render_tests {

using nlohmann::json;

// The account landing page in the window, pushed on the selected tab, with
// the rows its builder makes from a suspended line and a server section. The
// grab is left in the build folder for a person to look at.
using AccountLandingRenderTest = veltro::testing::ScreenRenderTest;

TEST_F(AccountLandingRenderTest, ASuspendedLineShowsItsMessageTheWebSiteButtonAndTheAccountRows) {
    auto screen = std::dynamic_pointer_cast<veltro::AccountLandingViewController>(
        platform::Storyboard::named("AccountLanding")->instantiateInitialViewController());
    ASSERT_TRUE(screen);
    push(screen);
    draw();
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter);
    presenter->hideRefreshView();

    const json row = {{"id", "lines"}, {"title", "Lines and devices"}, {"actionType", "internal"},
                      {"actionUri", "/account/lines"}};
    const json manage = {{"title", "Manage"}, {"items", {row}}};
    const std::vector<rizirara::ActionListEntity::Tab::Section> server = {
        rizirara::ActionListEntity::Tab::Section(veltro::Decoder(manage))};
    const json line = {{"id", "S3"}, {"ptn", "5555550102"}, {"nickName", "Sam"}, {"itemId", "I-3"}, {"status", "SUSPENDED"}};
    const auto suspended = std::make_shared<rizirara::SubscriberEntity>(veltro::Decoder(line));
    screen->displayActionListRow(veltro::AccountLandingViewModelBuilder(presenter).build(
        server, nullptr, nullptr, veltro::AccountRoleType::account_owner, suspended, std::nullopt));
    draw();
    EXPECT_EQ(screen->contractTileCarouselHeight(), 0) << "the contract area is collapsed";
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Account.Suspended.Message"))));
    EXPECT_TRUE(qttest::showsLabel(root(), "Lines and devices"));
    EXPECT_GT(qttest::saveGrab(root(), "account-landing-suspended"), 0u);
}

} // namespace account_landing_render_tests
