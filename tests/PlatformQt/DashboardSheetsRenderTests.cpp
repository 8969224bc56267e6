/*
 * Shows two sheets, a row and the plans screen in a window and checks the texts a person would
 * read there. SetUp pushes a plain screen, opener, which presents the sheets and holds the row;
 * the plans screen is pushed on top of it. Data comes in by two ways: entities decoded from JSON
 * and set on the screen, or answers scripted on the fake server before the screen that asks for
 * them opens. Sheets also need the loop advanced before draw().
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/PlansAndServices/PlansAndServicesViewController.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/UpgradeEligibility/UpgradeEligibilityViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace dashboard_sheets_render_tests {

using nlohmann::json;
using rizirara::testing::Answer;

// The Dashboard's small sheets and rows in the window, as a person sees them;
// each grab is left in the build folder's renderer/.
class DashboardSheetsRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        // The opener is drawn once before a test starts, so a sheet is presented from a screen
        // already in the window.
        opener = push(std::make_shared<veltro::testing::PlainScreen>());
        draw();
    }
    std::shared_ptr<veltro::testing::PlainScreen> opener;
};

TEST_F(DashboardSheetsRenderTest, TheEarlyUpgradeOptionsOfALine) {
    const json line = {{"id", "S1"}, {"ptn", "4255550101"}, {"nickName", "Sam"}, {"itemId", "I-1"}};
    // One amount has a fraction and the other is whole, so the checks below cover both: 212.5 must
    // read "$212.50" and 640 must read "$640.00".
    const json record = {{"turnInOrGiveBackEligible", true}, {"turnInOrGiveBackAmount", 212.5}, {"buyoutAmount", 640}};
    auto subscriber = std::make_shared<rizirara::SubscriberEntity>(veltro::Decoder(line));
    auto eligibility = std::make_shared<rizirara::UpgradeEligibilityEntity>(veltro::Decoder(record));
    auto screen = std::dynamic_pointer_cast<veltro::UpgradeEligibilityViewController>(
        platform::Storyboard::named("UpgradeEligibility")
            ->instantiateViewController("UpgradeEligibilityViewController"));
    ASSERT_TRUE(screen);
    auto sheet = veltro::ActionController::make(std::nullopt, "Cancel");
    sheet->addCustomViewControllerAction(screen);
    // The two are tied both ways: the sheet carries the screen as its custom content, and the
    // screen knows the sheet it sits in. All of this, with the subscriber and the parent, is set
    // before the sheet is shown.
    screen->setActionController(sheet);
    // Only the subscriber and the eligibility are given; the first and last arguments stay null.
    screen->setSelectedSubscriber(
        std::make_shared<rizirara::SubscribersCardViewModel>(nullptr, subscriber, eligibility, nullptr));
    screen->setParentUIViewController(opener);
    sheet->addActionWithTitle("Upgrade now");
    sheet->showInViewController(opener);
    // Moves the test loop's clock on by one second, so that timed work due within it, such as the
    // sheet's coming in, is done before the drawing.
    loop->advance(1.0);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "$212.50"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$640.00"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Upgrade now"));
    EXPECT_GT(qttest::saveGrab(root(), "upgrade-eligibility-sheet"), 0u);
}

TEST_F(DashboardSheetsRenderTest, TheAddADeviceSheetWithThreeKinds) {
    // Makes one entry of the shop's list. The icon path follows from the key, so "TABLETS" gives
    // "/content/dam/veltro/TABLETS.png", and the two flags are the strings "true" and "false", not
    // JSON booleans.
    auto kind = [](const std::string& key, const std::string& title) {
        return json{{"key", key},
                    {"title", title},
                    {"icon", "/content/dam/veltro/" + key + ".png"},
                    {"filters", json::array()},
                    {"allowUpgrade", "true"},
                    {"isQuorvel", "false"}};
    };
    // Scripted before the sheet is presented, because the kinds it lists come from this answer.
    fake->script(
        content("/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json"),
        Answer::respond(
            200, json{{"shopBrwsDvcsLbl", "Browse"},
                      {"sorting", json::array()},
                      {"carousel", json::array()},
                      {"items", {kind("PHONES", "Phones"), kind("TABLETS", "Tablets"), kind("WEARABLES", "Watches")}}}
                     .dump()));
    auto sheet = std::dynamic_pointer_cast<veltro::AddNewDeviceViewController>(
        veltro::Utils::presentActionSheet("AddNewDevice", opener));
    ASSERT_TRUE(sheet);
    loop->advance(1.0);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Tablets"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Watches"));
    EXPECT_GT(qttest::saveGrab(root(), "add-a-device-sheet"), 0u);
}

TEST_F(DashboardSheetsRenderTest, TheLoadMoreRowWithItsImage) {
    // The row is made from its nib alone, with no Dashboard around it, so its text, image and
    // layout are all set here.
    auto row =
        std::dynamic_pointer_cast<veltro::LabelWithImageView>(veltro::Utils::getViewFromNib("LabelWithImageView"));
    ASSERT_TRUE(row);
    row->titleLabel()->setText("Load more devices");
    row->imageView()->setImageNamed("view_more_icon");
    row->setPadding(veltro::LabelWithImageView::Padding::topbottom);
    row->setImageAlignment(veltro::LabelWithImageView::ImageAlignment::center);
    // The row needs a parent in the window to be drawn at all; the opener's view serves as one.
    opener->view()->addSubview(row);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Load more devices"));
    EXPECT_GT(qttest::saveGrab(root(), "label-with-image-row"), 0u);
}

// The id S1 ties the data together: it is the line's id, the plan's subscriptionId, part of the
// services path and the current subscriber set below. Changed in one place only, the pieces would
// no longer describe the same line.
TEST_F(DashboardSheetsRenderTest, ThePlanAndServicesOfTheCurrentLine) {
    const std::string account = kAccount;
    // Of the three opening braces the outer one is the array's list, the next the line's object
    // and the inner one its first key and value.
    const json lines = json::array(
        {{{"id", "S1"}, {"ptn", "4255550101"}, {"nickName", "Alex"}, {"itemId", "I-S1"}, {"primary", true}}});
    fake->script(gateway("/api/digital/sub/accounts/" + account + "/subscriptions"),
                 Answer::respond(200, lines.dump()));
    const json plan = {{"planId", "P1"},
                       {"name", "Unlimited Plus"},
                       {"recurringCharge", 70},
                       {"features", json::array({{{"name", "Unlimited talk and text"}, {"socCode", "F1"}},
                                                 {{"name", "50 GB premium data"}, {"socCode", "F2"}}})},
                       {"subscriptionList", json::array({{{"subscriptionId", "S1"}, {"ptn", "4255550101"}}})}};
    fake->script(gateway("/api/digital/v1/accountplans/accounts/" + account + "/plans"),
                 Answer::respond(200, json::array({plan}).dump()));
    // The charges here are strings with two decimals, while the plan's recurringCharge above is a
    // number.
    const json services = {
        {"subscriptionLevelServices",
         json::array({{{"socCode", "PROT"}, {"name", "Device protection"}, {"charge", "15.00"}},
                      {{"socCode", "INTL"}, {"name", "International calling"}, {"charge", "5.00"}}})}};
    fake->script(gateway("/api/digital/v1/sub/accounts/" + account + "/subscriptions/S1/current-services"),
                 Answer::respond(200, services.dump()));
    // The current line is chosen before the screen is made. The interactor is a temporary, so the
    // choice has to outlive it for the screen to find it.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("S1", "4255550101", "I-S1");
    auto screen = std::dynamic_pointer_cast<veltro::PlansAndServicesViewController>(
        platform::Storyboard::named("PlansAndServices")->instantiateInitialViewController());
    ASSERT_TRUE(screen);
    // This screen is pushed like a page, not presented as a sheet, so draw() alone follows,
    // without advancing the clock.
    push(screen);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Unlimited Plus"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Device protection"));
    EXPECT_GT(qttest::saveGrab(root(), "plans-and-services"), 0u);
}

} // namespace dashboard_sheets_render_tests
