/*
 * Draws the Billing tab's express payment screens with scripted gateway answers and checks what
 * the Qt widgets show. Each test first calls answerUsersFor to script the user list, then
 * showBillingTab, which builds the navigation stack and returns the entry screen. The first two
 * tests differ only in the account's support flag, which decides between the payment description
 * and the notice. The third pushes the card form on the same stack, fills it through UIDriver and
 * reads back the fields and widgets.
 */
#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayBillingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace express_pay_render_tests {

using nlohmann::json;
using rizirara::testing::Answer;

// Reads the whole file as bytes. A file that can't be opened gives an empty string, on which
// json::parse in answerUsersFor throws.
std::string expressPaySandboxFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(VELTRO_SANDBOX_FIXTURES) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The Billing tab of a device user with the Sandbox's users and payment
// policy: the express payment entry above the billing landing screen, and
// the card form it opens. The grabs are left in the build folder.
class ExpressPayRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        // The application's images: the brand's mark and the card brands.
        const auto shipped = std::filesystem::path(VELTRO_SANDBOX_FIXTURES).parent_path().parent_path() / "Resources";
        // With overwrite_existing, an image already in the target folder is replaced; without it
        // the copy would throw on the first file that exists.
        std::filesystem::copy(shipped / "Images", resources / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        startDeviceSession();
        // The form test's amount of $30.00 lies between these limits of 5 and 2500.
        veltro::ConfigManager::setConfigurationDict(
            {{"credit_card_min_payment_amount", "5"}, {"credit_card_max_payment_amount", "2500"}});
        platform::CaptureDevice::reset();
        // Camera access is granted here, so the form test's missing camera control can't be put
        // down to a refused permission.
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
        fake->scriptPrefix(gateway("/api/digital/pay/payment-channel-policy"),
                           Answer::respond(200, expressPaySandboxFile("gateway/payment-channel-policy.json")));
    }
    void TearDown() override {
        // The capture device's state is static and outlives the fixture, so it is reset here to
        // keep the authorization from reaching the next test.
        platform::CaptureDevice::reset();
        ScreenRenderTest::TearDown();
    }
    // The users of account 100000001 with the device user `username` first, as the Sandbox answers its session.
    void answerUsersFor(const std::string& username, bool supported) {
        auto users = json::parse(expressPaySandboxFile("gateway/accounts/100000001/users.json"));
        json ordered = json::array();
        for (auto& user : users) {
            // Users with another name are dropped, not moved behind the match; a username the file
            // doesn't hold gives the answer "[]".
            if (user.value("username", "") != username) continue;
            // Only the first security context is changed; any others keep the file's value.
            user["accountSecurityContexts"][0]["isSupportedATST"] = supported;
            ordered.push_back(user);
        }
        // Cleared so that a user list cached earlier can't stand in for the answer scripted next.
        rizirara::GatewayCache::clear(veltro::CacheNames::allUsers, "");
        fake->script(gateway("/api/digital/usr/users"), Answer::respond(200, ordered.dump()));
    }
    // The Billing tab's stack in the window; the landing screen hands over to the entry.
    std::shared_ptr<veltro::ExpressPayBillingViewController> showBillingTab() {
        stack = veltro::BillingTabNavigationController::make(veltro::BillingLandingViewController::makeScene());
        veltro::testing::ScreenTest::root->switchToViewController(stack);
        // This draw comes before the top controller is read, since the landing screen has to hand
        // over first. If it hasn't, the cast gives null, which the tests assert against. The
        // second draw shows the entry itself.
        draw();
        auto entry = std::dynamic_pointer_cast<veltro::ExpressPayBillingViewController>(stack->topViewController());
        draw();
        return entry;
    }

    // Null until showBillingTab has run; the form test pushes its screen on it.
    std::shared_ptr<veltro::BillingTabNavigationController> stack;
};

TEST_F(ExpressPayRenderTest, TheEntryOffersTheOneTimePayment) {
    answerUsersFor("device1", true);
    auto entry = showBillingTab();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("ExpressPay.OneTimePayment.Description"))));
    EXPECT_GT(qttest::saveGrab(root(), "express-pay-entry"), 0u);
}

TEST_F(ExpressPayRenderTest, TheEntryOfAnUnsupportedAccountShowsTheNotice) {
    answerUsersFor("device1", false);
    auto entry = showBillingTab();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("User.Not.Supported.Atst"))));
    EXPECT_GT(qttest::saveGrab(root(), "express-pay-entry-unsupported"), 0u);
}

TEST_F(ExpressPayRenderTest, TheCardFormShowsTheFilledFieldsAndTheAcceptedBrands) {
    answerUsersFor("device1", true);
    // Called for the stack it sets as much as for the entry it returns: the push below needs that
    // stack.
    ASSERT_TRUE(showBillingTab());
    auto form = veltro::ExpressPayPaymentMethodViewController::makeScene();
    stack->pushViewController(form, false);
    draw();
    auto presenter = form->presenter();
    ASSERT_TRUE(presenter->continueButton);
    using platform::UIDriver;
    // Emptied first, so that no amount already in the field mixes with the typed digits.
    ASSERT_TRUE(UIDriver::replaceText(presenter->amountField, "").ok());
    // Typed one key at a time, so the field handles each digit as an edit of its own. The digits
    // count as cents: 3000 ends as $30.00, checked below.
    for (char key : std::string("3000")) ASSERT_TRUE(UIDriver::typeText(presenter->amountField, std::string(1, key)).ok());
    ASSERT_TRUE(UIDriver::endEditing(presenter->amountField).ok());
    ASSERT_TRUE(UIDriver::replaceText(presenter->nameField, "Riley Park").ok());
    ASSERT_TRUE(UIDriver::replaceText(presenter->cardNumberField, "5555555555554444").ok());
    ASSERT_TRUE(UIDriver::endEditing(presenter->cardNumberField).ok());
    presenter->expirationDateField->setValue("10/30");
    ASSERT_TRUE(UIDriver::replaceText(presenter->zipCodeField, "98101").ok());
    ASSERT_TRUE(UIDriver::replaceText(presenter->cvvField, "846").ok());
    ASSERT_TRUE(UIDriver::endEditing(presenter->cvvField).ok());
    // A taller phone, so that the accepted brands are in the grab too.
    renderer->widget()->resize(390, 860);
    // Drawn only after the fields are filled and the window resized, so the checks and the grab
    // see the final layout.
    draw();
    EXPECT_TRUE(presenter->acceptedBrands);
    EXPECT_EQ(presenter->amountField->text(), "$30.00");
    EXPECT_FALSE(qttest::showsLabel(root(), "5555555555554444")) << "the number shows its last four digits only";
    EXPECT_GT(qttest::saveGrab(root(), "express-pay-form"), 0u);
    // The window has nothing to scan a card with: the number's row offers no camera.
    ASSERT_TRUE(presenter->expandableView);
    QWidget* camera = renderer->widgetFor(*presenter->expandableView->expandControl());
    // Passes both when the control has no widget and when its widget is hidden; the next check
    // asks the view itself.
    EXPECT_FALSE(camera && camera->isVisible());
    EXPECT_FALSE(presenter->expandableView->isExpandable());
}

} // namespace express_pay_render_tests
