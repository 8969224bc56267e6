/*
 * Draws the account's e-mail, PIN and security-question screens for one owner and compares their
 * texts with the app's strings and the Sandbox's values. Three screens share one table-driven
 * test, as they differ only in storyboard, labels and grab name; the question picker has its own
 * test because it must be told the current question before it appears. The fixture's open() does
 * the work for both: it signs in, builds the screen, runs an optional preparation step, then
 * pushes and draws. The shipped images are copied into the app's resource folder before any screen
 * is built.
 */
#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace profile_security_render_tests {

// The e-mail, PIN, security-question and question-picker screens of "owner1"
// with the Sandbox's data, in a phone-sized window; the grabs are left in the
// build folder for a person to look at.
class ProfileSecurityRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::SandboxScreenTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        // The rows' arrows and marks are the shipped images.
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        // The copy takes in subfolders and keeps files that are already there, so a file of the
        // same name is neither replaced nor an error. A failing copy throws, so a test does not go
        // on to draw with images missing.
        std::filesystem::copy(shipped / "Images", platform::AppContainer::resourcesDirectory() / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    }
    static QString text(const char* key) { return QString::fromStdString(veltro::getLocalizedString(key)); }
    // The optional callback gets the screen after it is built and before it is pushed, which is
    // the moment to hand it data its first drawing depends on. The screen comes back as the base
    // type, or null if the storyboard gave none.
    std::shared_ptr<platform::ViewController> open(const std::string& storyboard,
                                                          const std::function<void(platform::ViewController&)>& before = {}) {
        signInUser("owner1");
        tabs->setSelectedIndex(0);
        draw();
        auto screen = veltro::Utils::getStoryboardInitialViewController(storyboard);
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        // Left out, the callback is an empty std::function, and calling one of those throws, hence
        // the test.
        if (before) before(*screen);
        push(screen);
        draw();
        return screen;
    }
};

// Each screen shows what the Sandbox holds for the account, and its buttons.
TEST_F(ProfileSecurityRenderTest, TheScreensShowTheAccountsValues) {
    // The labels are whole texts: most are looked up by key, and the account's question is written
    // out because it is data and not one of the app's strings.
    struct Case {
        const char* storyboard;
        std::vector<QString> labels;
        const char* grab;
    };
    const Case cases[] = {
        {"EditEmailID", {text("EmailInfo.Heading"), text("EmailInfo.NewEmailTitle")}, "profile-edit-email"},
        {"ChangePIN",
         {text("AccountPreferences.RecoverPINTitle"), text("Security.TextPIN.Text"), text("AccountPreferences.ChangePINTitle"),
          text("Old.Pin"), text("ChangePIN.NewTitle"), text("ChangePIN.ConfirmPINTitle")},
         "profile-change-pin"},
        {"SecurityInfo",
         {text("AccountPreferences.SecurityQuestionTitle"), "What was the name of your first pet?", text("Edit.Answer"),
          text("Security.TextAnswer.Text"), text("Edit.InitialText"), text("Security.NewAnswer.Text")},
         "profile-security-question"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storyboard);
        auto screen = open(c.storyboard);
        ASSERT_TRUE(screen);
        // Not fatal, so one run names every missing label of a screen; the label is printed since
        // the trace gives only the storyboard.
        for (const auto& label : c.labels) EXPECT_TRUE(qttest::showsLabel(root(), label)) << label.toStdString();
        EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), text("Save")));
        EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), text("Cancel")));
        EXPECT_GT(qttest::saveGrab(root(), c.grab), 0u);
        // Each screen is popped before the next is opened. All three have Save and Cancel, so one
        // left behind could blur which screen a button belongs to.
        screen->navigationController()->popViewController(false);
        draw();
    }
}

// The picker lists the carrier's questions with the account's current one marked.
TEST_F(ProfileSecurityRenderTest, ThePickerListsTheQuestions) {
    // The current question is handed over by its code before the picker is pushed. The cast is
    // made on a pointer, so a screen of another class gives null and is left untouched instead of
    // throwing.
    auto picker = open("SecurityQuestions", [](platform::ViewController& screen) {
        if (auto typed = dynamic_cast<veltro::SecurityQstnViewController*>(&screen)) {
            typed->presenter()->setQuestionCode(std::string("FIRST_PET"));
        }
    });
    ASSERT_TRUE(picker);
    // The first question is the one whose code was set above; the other two show that the picker
    // lists the rest as well.
    for (const char* question : {"What was the name of your first pet?", "In what city were you born?",
                                 "Who was your favorite teacher?"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), question)) << question;
    }
    EXPECT_TRUE(qttest::showsLabel(root(), text("Edit.SecurityQstn")));
    EXPECT_GT(qttest::saveGrab(root(), "profile-security-question-picker"), 0u);
}

} // namespace profile_security_render_tests
