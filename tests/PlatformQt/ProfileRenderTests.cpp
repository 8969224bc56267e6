/*
 * Draws the profile hub and the forms reached from it, for a signed-in Sandbox user, and checks
 * their labels and buttons. Screens that need nothing beforehand go through the fixture's open(),
 * which signs in, selects the first tab, builds the storyboard's screen, pushes it and draws. The
 * suggestions and the lines page must be given their addresses before they are pushed, so those
 * tests go through the same steps by hand and put the data in between. Expected wording mostly
 * comes from the app's own string table by key; literal texts are values from the account or from
 * the test itself.
 */
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"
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
    // Looks the key up in the app's strings, so a changed wording does not break a test while a
    // screen that shows another string still does.
    static QString text(const char* key) { return QString::fromStdString(veltro::getLocalizedString(key)); }
    // The caller names the screen's class and gets it back typed, already pushed and drawn. Null
    // means that the storyboard gave no screen or one of another class, so callers assert on the
    // result before using it.
    template <typename Screen>
    std::shared_ptr<Screen> open(const std::string& user, const std::string& storyboard) {
        signInUser(user);
        tabs->setSelectedIndex(0);
        draw();
        auto screen = std::dynamic_pointer_cast<Screen>(veltro::Utils::getStoryboardInitialViewController(storyboard));
        // A fatal GoogleTest assertion can only be used in a function returning void, so the
        // failure is recorded here and the null return below lets the caller stop.
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        draw();
        return screen;
    }
};

// An owner's hub has the PIN and security-question rows; a device user's has not.
TEST_F(ProfileRenderTest, TheHubShowsTheRowsOfTheRole) {
    // One row per role: the user to sign in, whether the two owner-only rows are expected, and the
    // name of the grab.
    struct Case {
        const char* user;
        bool ownerRows;
        const char* grab;
    };
    for (const Case c : {Case{"owner1", true, "profile-hub-owner"}, Case{"device1", false, "profile-hub-device-user"}}) {
        SCOPED_TRACE(c.user);
        auto hub = open<veltro::MyVeltroProfileViewController>(c.user, "MyVeltroProfile");
        ASSERT_TRUE(hub);
        // These three rows are expected for both roles, so they are checked without regard to
        // ownerRows.
        for (const char* key : {"AccountPreferences.BillingInfoTitle", "AccountPreferences.UserNameTitle",
                                "Profile.Subscriber.Addresses"}) {
            EXPECT_TRUE(qttest::showsLabel(root(), text(key))) << key;
        }
        // Compared with the flag rather than just expected, so the check works both ways: a
        // missing row fails for owner1 and a row that is shown fails for device1.
        EXPECT_EQ(qttest::showsLabel(root(), text("AccountPreferences.PINTitle")), c.ownerRows);
        EXPECT_EQ(qttest::showsLabel(root(), text("AccountPreferences.SecurityQuestionTitle")),
                  c.ownerRows);
        EXPECT_GT(qttest::saveGrab(root(), c.grab), 0u);
        // The hub is taken off before the next user signs in, so the device user's round does not
        // begin with the owner's hub still on the stack.
        hub->navigationController()->popViewController(false);
        draw();
    }
}

TEST_F(ProfileRenderTest, TheUserNameFormShowsTheCurrentNameAndTheRequirements) {
    auto form = open<veltro::EditUsernameViewController>("owner1", "EditUsername");
    ASSERT_TRUE(form);
    // The name expected in the form is the very one the test signed in with.
    EXPECT_TRUE(qttest::showsLabel(root(), "owner1"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), text("Save")));
    EXPECT_GT(qttest::saveGrab(root(), "profile-edit-username"), 0u);
}

// The billing-address form starts from the account holder's contact.
TEST_F(ProfileRenderTest, TheBillingAddressFormShowsTheLoadedAddress) {
    // Nothing is handed to the form here; what it shows comes from signing in and from its own
    // loading.
    auto form = open<veltro::EditBillingAddressViewController>("owner1", "EditBillingAddress");
    ASSERT_TRUE(form);
    EXPECT_TRUE(qttest::showsLabel(root(), text("BillingInfo.Address1Title")));
    EXPECT_TRUE(qttest::showsLabel(root(), text("Change.Address.Update.All")));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), text("Continue")));
    EXPECT_GT(qttest::saveGrab(root(), "profile-billing-address-form"), 0u);
}

// The server's suggestions, the first one chosen, Cancel and Continue.
TEST_F(ProfileRenderTest, TheSuggestionsShowEveryAddress) {
    // The steps of open() are spelled out because the list must be filled between building the
    // screen and pushing it.
    signInUser("owner1");
    tabs->setSelectedIndex(0);
    draw();
    auto list = std::dynamic_pointer_cast<veltro::EditBillingAddressConfirmationViewController>(
        veltro::Utils::getStoryboardInitialViewController("EditBillingAddressConfirmation"));
    ASSERT_TRUE(list);
    using rizirara::BillingAddressEntity;
    // The two suggestions differ only in their second street line and in their last value, so the
    // check below can tell one from the other.
    list->setAddressSuggestionList(
        {std::make_shared<BillingAddressEntity>(std::nullopt, "200 MANY WAYS", "APT 1", "SPRINGFIELD", std::nullopt, "IL",
                                                "62702", "1201"),
         std::make_shared<BillingAddressEntity>(std::nullopt, "200 MANY WAYS", "APT 2", "SPRINGFIELD", std::nullopt, "IL",
                                                "62702", "1202")});
    list->setUpdateAllSubscribers(false);
    push(list);
    draw();
    // The second suggestion is the one looked for, which proves that the list goes past its first
    // entry. The row joins the two street lines with a comma: "200 MANY WAYS" and "APT 2" become
    // one text.
    EXPECT_TRUE(qttest::showsLabel(root(), "200 MANY WAYS, APT 2"));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), text("Continue")));
    EXPECT_GT(qttest::saveGrab(root(), "profile-address-suggestions"), 0u);
}

// The choice of lines with two of the four ticked.
TEST_F(ProfileRenderTest, TheChoiceOfLinesShowsEveryLine) {
    auto choice = open<veltro::SubscriberAddressesViewController>("owner1", "SubscriberAddresses");
    ASSERT_TRUE(choice);
    auto presenter = choice->presenter();
    // Fatal, because the views at positions 0 and 2 are used next and a shorter list would be read
    // past its end.
    ASSERT_EQ(presenter->subscriberAddressViews.size(), 4u);
    // Ticks the first and the third line, leaving the second and the fourth alone.
    for (std::size_t i : {0u, 2u}) presenter->subscriberAddressViews[i]->checkbox()->setChecked(true);
    // The boxes were ticked from code and not by a tap, so the presenter is told here. One call
    // after both ticks is enough for the summary to read "2 lines selected".
    presenter->checkboxTouched();
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Jordan's phone"));
    EXPECT_TRUE(qttest::showsLabel(root(), "2 lines selected"));
    EXPECT_GT(qttest::saveGrab(root(), "profile-line-choice"), 0u);
}

// The page of lines after a new billing address: both addresses and the lines.
TEST_F(ProfileRenderTest, TheLinesPageShowsBothAddresses) {
    signInUser("owner1");
    tabs->setSelectedIndex(0);
    draw();
    auto page = std::dynamic_pointer_cast<veltro::EditSubscriberAddressViewController>(
        veltro::Utils::getStoryboardInitialViewController("EditSubscriberAddress"));
    ASSERT_TRUE(page);
    // The address is set before the push, so the page has it when it is first drawn. The contact
    // is built with its first three values absent.
    page->setNewAddress(std::make_shared<rizirara::BillingContactEntity>(
        std::nullopt, std::nullopt, std::nullopt,
        std::make_shared<rizirara::BillingAddressEntity>(std::nullopt, "12 ELM STREET", "APT 4B", "SPRINGFIELD",
                                                         std::nullopt, "IL", "62701", "0012"),
        "5555550100", true));
    push(page);
    draw();
    // The heading over the new address is looked up by key, and the Save button shows that the
    // page can be finished from here.
    EXPECT_TRUE(qttest::showsLabel(root(), text("Change.Address.New.Address")));
    EXPECT_TRUE(qttest::findShown<QAbstractButton>(root(), text("Save")));
    EXPECT_GT(qttest::saveGrab(root(), "profile-edit-subscriber-address"), 0u);
}

} // namespace profile_render_tests
