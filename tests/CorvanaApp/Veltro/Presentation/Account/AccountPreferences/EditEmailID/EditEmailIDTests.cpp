#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewManager.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace veltro::testing {
namespace edit_email_tests {

constexpr const char* kOwnerPath = "/api/digital/usr/users/u-owner1";

// The e-mail screen of "owner1", pushed on the Account tab.
class EditEmailIDTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
        below = topScreen();
        form = std::dynamic_pointer_cast<EditEmailIDViewController>(
            Utils::getStoryboardInitialViewController(EditEmailIDViewController::kStoryboard));
        ASSERT_TRUE(form);
        push(form);
        loop->runUntilIdle();
        presenter = form->presenter();
        ASSERT_TRUE(presenter->newEmailField() && presenter->saveButton() && presenter->userEntity());
    }
    std::string storedEmail() const {
        const auto users = server->documents().get(kAccount, "users");
        if (!users) return {};
        for (const auto& user : *users) {
            if (user.value("id", std::string()) == "u-owner1") return user.value("email", std::string());
        }
        return {};
    }
    int puts() const { return server->requestCount("PUT", kOwnerPath); }

    std::shared_ptr<platform::ViewController> below;
    std::shared_ptr<EditEmailIDViewController> form;
    std::shared_ptr<EditEmailIDPresenter> presenter;
};

// The current address shows under the title and the field starts empty; Save
// follows the validity of every edit, and an invalid edit never replaces the
// address that Save would send.
TEST_F(EditEmailIDTest, SaveFollowsTheAddressAndKeepsTheLastValidOne) {
    const std::string current = storedEmail();
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(presenter->viewManager()->emailIDCell()->subtitleLabel()->text(), current);
    EXPECT_EQ(presenter->newEmailField()->text(), "");
    EXPECT_FALSE(presenter->saveButton()->isEnabled());
    EXPECT_EQ(presenter->emailValue(), current);
    struct Case {
        const char* typed;
        bool enabled;
        const char* sent;
    };
    const Case cases[] = {
        {"alex@example", false, nullptr},
        {"alex.new@example.com", true, "alex.new@example.com"},
        {"alex.new@", false, "alex.new@example.com"},
        {"not an address", false, "alex.new@example.com"},
        {"second@example.org", true, "second@example.org"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newEmailField(), c.typed));
        EXPECT_EQ(presenter->saveButton()->isEnabled(), c.enabled);
        EXPECT_EQ(presenter->emailValue(), c.sent ? std::string(c.sent) : current);
    }
    // The current address typed again is an address like any other.
    ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newEmailField(), current));
    EXPECT_TRUE(presenter->saveButton()->isEnabled());
    EXPECT_EQ(presenter->emailValue(), current);
    EXPECT_EQ(puts(), 0);
}

// A valid address is sent once however often Save is tapped, confirmed with
// the pending notice, stored by the server, and the alert leaves the screen.
// The device speaks Spanish, where the alert's words agree with the address
// ("Correo electrónico actualizado").
TEST_F(EditEmailIDTest, AValidAddressIsSavedOnce) {
    veltro::testing::copyTheApplicationsTexts(resources, {"es"});
    testsupport::speakLanguage("es-US");
    ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newEmailField(), "alex.new@example.com"));
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    presenter->saveClicked();
    loop->runUntilIdle();
    EXPECT_EQ(puts(), 1);
    auto confirmation = shownAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->title(), getLocalizedString("AccountPreferences.EmailUpdated"));
    EXPECT_EQ(confirmation->message(), getLocalizedString("BillingInfo.Pending.Message"));
    EXPECT_EQ(storedEmail(), "alex.new@example.com");
    EXPECT_EQ(topScreen(), form);
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(confirmation, alertTitles(confirmation).front()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
}

// The screen's heading is a heading in either language ("Correo electrónico"
// in Spanish, a capital first), not the word a sentence takes inside it.
TEST_F(EditEmailIDTest, TheHeadingBeginsWithACapitalInSpanish) {
    veltro::testing::copyTheApplicationsTexts(resources, {"es"});
    testsupport::speakLanguage("es-US");
    auto spanish = std::dynamic_pointer_cast<EditEmailIDViewController>(
        Utils::getStoryboardInitialViewController(EditEmailIDViewController::kStoryboard));
    ASSERT_TRUE(spanish);
    push(spanish);
    loop->runUntilIdle();
    auto heading = spanish->presenter()->viewManager()->emailIDCell();
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->titleLabel()->text(), "Correo electrónico");
}

// A refused update shows the error and keeps the screen with the address typed.
TEST_F(EditEmailIDTest, ARefusedUpdateKeepsTheScreen) {
    server->addFault({"PUT", kOwnerPath, 500});
    ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newEmailField(), "alex.new@example.com"));
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    auto error = shownAlert();
    ASSERT_TRUE(error);
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(error, alertTitles(error).front()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), form);
    EXPECT_EQ(presenter->newEmailField()->text(), "alex.new@example.com");
    EXPECT_TRUE(presenter->saveButton()->isEnabled());
}

// Cancel leaves without a request, also while Save is enabled.
TEST_F(EditEmailIDTest, CancelSendsNothing) {
    ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newEmailField(), "alex.new@example.com"));
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->viewManager()->buttons()->leftButton()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(puts(), 0);
}

} // namespace edit_email_tests
} // namespace veltro::testing
