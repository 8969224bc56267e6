#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace profile_render_tests {

// The profile hub and the change-user-name form with the Sandbox's data, in a
// phone-sized window; the grabs are left in the build folder for a person to look at.
class ProfileRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    static QString text(const char* key) { return QString::fromStdString(veltro::getLocalizedString(key)); }
    template <typename Screen>
    std::shared_ptr<Screen> open(const std::string& user, const std::string& storyboard) {
        signInUser(user);
        tabs->setSelectedIndex(0);
        draw();
        auto screen = std::dynamic_pointer_cast<Screen>(veltro::Utils::getStoryboardInitialViewController(storyboard));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        draw();
        return screen;
    }
};

// An owner's hub has the PIN and security-question rows; a device user's has not.
TEST_F(ProfileRenderTest, TheHubShowsTheRowsOfTheRole) {
    struct Case {
        const char* user;
        bool ownerRows;
        const char* grab;
    };
    for (const Case c : {Case{"owner1", true, "profile-hub-owner"}, Case{"device1", false, "profile-hub-device-user"}}) {
        SCOPED_TRACE(c.user);
        auto hub = open<veltro::MyVeltroProfileViewController>(c.user, "MyVeltroProfile");
        ASSERT_TRUE(hub);
        for (const char* key : {"AccountPreferences.BillingInfoTitle", "AccountPreferences.UserNameTitle",
                                "Profile.Subscriber.Addresses"}) {
            EXPECT_TRUE(qttest::showsLabel(root(), text(key))) << key;
        }
        EXPECT_EQ(qttest::showsLabel(root(), text("AccountPreferences.PINTitle")), c.ownerRows);
        EXPECT_EQ(qttest::showsLabel(root(), text("AccountPreferences.SecurityQuestionTitle")),
                  c.ownerRows);
        EXPECT_GT(qttest::saveGrab(root(), c.grab), 0u);
        hub->navigationController()->popViewController(false);
        draw();
    }
}

TEST_F(ProfileRenderTest, TheUserNameFormShowsTheCurrentNameAndTheRequirements) {
    auto form = open<veltro::EditUsernameViewController>("owner1", "EditUsername");
    ASSERT_TRUE(form);
    EXPECT_TRUE(qttest::showsLabel(root(), "owner1"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), text("Save")));
    EXPECT_GT(qttest::saveGrab(root(), "profile-edit-username"), 0u);
}

} // namespace profile_render_tests
