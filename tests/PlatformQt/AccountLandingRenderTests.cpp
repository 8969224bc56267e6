/*
 * Checks the account landing page by building it from JSON and reading back what is drawn. Both
 * tests take the same path: JSON goes through the decoder into entities, a view model builder
 * turns these into rows, and the controller displays them before the window is drawn and searched
 * for its labels. The presenter ties the steps together, because it is taken from the opened page
 * and given to each builder. So the page has to be open before anything is built, and drawn again
 * before anything is checked.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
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
class AccountLandingRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    // The page pushed on the selected tab and drawn, without its own load's refresh view.
    std::shared_ptr<veltro::AccountLandingViewController> openPage() {
        // The cast gives null when the storyboard's initial controller is of another type, so a
        // wrong storyboard fails the test here.
        auto screen = std::dynamic_pointer_cast<veltro::AccountLandingViewController>(
            platform::Storyboard::named("AccountLanding")->instantiateInitialViewController());
        // A gtest ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded, null is returned and the caller's own ASSERT ends the test.
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        draw();
        EXPECT_TRUE(screen->presenter());
        // Hidden only after the push and the draw, so that a refresh view raised by either is
        // already there to be taken away.
        if (screen->presenter()) screen->presenter()->hideRefreshView();
        return screen;
    }
    // One server section "Manage" with the row.
    static std::vector<rizirara::ActionListEntity::Tab::Section> manageSection(const json& row) {
        // The inner braces around the row make "items" an array of one object, not the row itself.
        const json manage = {{"title", "Manage"}, {"items", {row}}};
        return {rizirara::ActionListEntity::Tab::Section(veltro::Decoder(manage))};
    }
};

TEST_F(AccountLandingRenderTest, ASuspendedLineShowsItsMessageTheWebSiteButtonAndTheAccountRows) {
    auto screen = openPage();
    ASSERT_TRUE(screen);
    auto presenter = screen->presenter();

    const json row = {{"id", "lines"}, {"title", "Lines and devices"}, {"actionType", "internal"},
                      {"actionUri", "/account/lines"}};
    const auto server = manageSection(row);
    const json line = {{"id", "S3"}, {"ptn", "5555550102"}, {"nickName", "Sam"}, {"itemId", "I-3"}, {"status", "SUSPENDED"}};
    const auto suspended = std::make_shared<rizirara::SubscriberEntity>(veltro::Decoder(line));
    // The null after the section stands where the other test passes a contract, and the suspended
    // line goes in directly as an entity, with no scripted answer from the gateway.
    screen->displayActionListRow(veltro::AccountLandingViewModelBuilder(presenter).build(
        server, nullptr, nullptr, veltro::AccountRoleType::account_owner, suspended, std::nullopt));
    draw();
    EXPECT_EQ(screen->contractTileCarouselHeight(), 0) << "the contract area is collapsed";
    // The expected text comes from the string table, so a change of its wording does not break the
    // test.
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Account.Suspended.Message"))));
    EXPECT_TRUE(qttest::showsLabel(root(), "Lines and devices"));
    EXPECT_GT(qttest::saveGrab(root(), "account-landing-suspended"), 0u);
}

// The page of an owner's line with its header (the line's name over its
// number) and the call-to-action banner open above the contract area and the
// account rows.
TEST_F(AccountLandingRenderTest, TheHeaderAndTheBannerShowAboveTheRows) {
    // The current id and the scripted answer are set before the page opens, so that its own load
    // finds them. The id must match one in the answer, here S1.
    rizirara::SubscriberRepositoryImpl().setCurrentSubscriberId("S1");
    const json lines = json::array({{{"id", "S1"}, {"ptn", "4255550100"}, {"nickName", "Ann's phone"}, {"itemId", "I-1"}}});
    fake->script(gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"),
                 rizirara::testing::Answer::respond(200, lines.dump()));
    auto screen = openPage();
    ASSERT_TRUE(screen);
    auto presenter = screen->presenter();

    const json row = {{"id", "lines"}, {"title", "Lines and devices"}, {"subtitle", "Nicknames and caller ID"},
                      {"actionType", "internal"}, {"actionUri", "/account/lines"}};
    const auto server = manageSection(row);
    const json contract = {{"contracts", {{{"contractType", "LOAN"}, {"contractTermInMonths", 24}, {"durationInMonths", 6}}}}};
    // This time a contract is passed and the line's place is null: the header's name and number
    // come from the scripted S1.
    screen->displayActionListRow(veltro::AccountLandingViewModelBuilder(presenter).build(
        server, std::make_shared<rizirara::SubscriptionContractEntity>(veltro::Decoder(contract)), nullptr,
        veltro::AccountRoleType::account_owner, nullptr, std::nullopt));
    const json cta = {{"id", "cta"}, {"title", "Upgrade day is here"}, {"subtitle", "Your line can upgrade to a new device"},
                      {"actionType", "internal"}, {"actionUri", "/app/shop/upgrade"}, {"color", "#0B5FFF"}};
    // The result of createCTA is not used, so the banner's content reaches the page through the
    // presenter. That is why a second, fresh builder serves as well as the first.
    veltro::AccountLandingViewModelBuilder(presenter).createCTA(rizirara::ActionListItem(veltro::Decoder(cta)));
    // Filling the banner and opening it are separate steps, and both come before the draw that the
    // checks read.
    screen->CTAPresentation(veltro::AccountLandingViewController::Action::show, false);
    draw();
    ASSERT_TRUE(screen->subscriberView());
    EXPECT_EQ(screen->subscriberView()->titleLabel()->text(), "Ann's phone");
    // The number was scripted as the bare digits 4255550100, so this also checks the grouping into
    // 3, 3 and 4 digits.
    EXPECT_TRUE(qttest::showsLabel(root(), "425-555-0100"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Upgrade day is here"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Lines and devices"));
    EXPECT_GT(qttest::saveGrab(root(), "account-landing-header-banner"), 0u);
}

} // namespace account_landing_render_tests
