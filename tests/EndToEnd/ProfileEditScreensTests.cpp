/*
 * Changes the e-mail address, password, PIN and security question through the real edit screens
 * and checks the profile hub and the Sandbox afterwards. The fixture signs in, shows the hub and
 * waits for its profile; from there each edit takes the same path of opening a row, typing,
 * saving, confirming the alert and landing on the hub again. The edits share one signed-in session
 * and one hub, so each depends on the one before it having returned there. The old and new secrets
 * are registered at the start for the check on files left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfilePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"

namespace veltro::testing {
namespace profile_edit_screens_tests {

using platform::UIDriver;

constexpr const char* kNewEmail = "alex.owner@example.net";
// Not typed by the test body; it is listed so that left files are searched for the sign-in
// password as well.
constexpr const char* kOldPassword = "test-owner1-pass";
constexpr const char* kNewPassword = "Harbour7lights";
// Has to match the PIN the Sandbox holds for the account, because the PIN screen asks for the old
// one. The same goes for the old answer below.
constexpr const char* kOldPin = "739164";
// Ten digits where the old PIN has six, so the edit also covers a change of length.
constexpr const char* kNewPin = "2468013579";
constexpr const char* kOldAnswer = "biscuit-owl-1";
constexpr const char* kNewAnswer = "red-hatchback-9";

// "owner1" on the profile hub of the Account tab, in the application's own
// screens against the Sandbox in this process.
class ProfileEditScreens : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        // Registered before the sign-in and before anything is typed, so the list is complete
        // whatever step a run stops at.
        for (const char* secret : {kOldPassword, kNewPassword, kOldPin, kNewPin, kOldAnswer, kNewAnswer}) {
            LeftFilesCheck::addSecret(secret);
        }
        signInUser("owner1");
        hub = std::dynamic_pointer_cast<MyVeltroProfileViewController>(
            Utils::getStoryboardInitialViewController(MyVeltroProfileViewController::kStoryboard));
        ASSERT_TRUE(hub);
        push(hub);
        loop->runUntilIdle();
        // The rows are built from this profile, so a hub that has not loaded it ends the setup
        // here.
        ASSERT_TRUE(hub->presenter()->profileInfoEntity());
    }
    // The hub's rows as the last load laid them out.
    std::shared_ptr<MyVeltroProfileViewManager> rows() {
        // A new manager is built on each call from the presenter's present state. One kept from
        // before a save would still hold the rows laid out then.
        auto manager = std::make_shared<MyVeltroProfileViewManager>(hub->presenter());
        manager->build();
        return manager;
    }
    // The edit screen opened by its row's button.
    template <typename Screen>
    std::shared_ptr<Screen> open(std::shared_ptr<ListRowTableViewCell08> (MyVeltroProfileViewManager::*row)() const) {
        // The row getter comes in as a pointer to member, so one helper serves the four rows. The
        // temporary manager lasts until the end of this statement; the returned shared pointer
        // keeps the cell alive after it.
        auto cell = ((*rows()).*row)();
        EXPECT_TRUE(cell);
        // Fatal assertions need a function returning void, so this one records the failure and
        // returns null. Callers assert on the result before they use the screen.
        if (!cell) return nullptr;
        EXPECT_TRUE(UIDriver::tapButton(cell->editBtnClicked()).ok());
        loop->runUntilIdle();
        auto screen = std::dynamic_pointer_cast<Screen>(topScreen());
        EXPECT_TRUE(screen) << "the edit screen is shown";
        return screen;
    }
    // Replaces what the field holds instead of adding to it, then ends editing, so the field has
    // finished with the entry before the next field or the save button is used.
    void type(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        UIDriver::endEditing(field);
    }
    // An enabled button is required first, which shows that the screen accepts the typed values.
    // The tap must then raise an alert, whose first action is taken, and the hub itself must be on
    // top again, not another instance of it.
    void save(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button && button->isEnabled());
        ASSERT_TRUE(UIDriver::tapButton(button).ok());
        loop->runUntilIdle();
        auto confirmation = shownAlert();
        ASSERT_TRUE(confirmation) << "the change is confirmed";
        ASSERT_TRUE(UIDriver::tapAlertAction(confirmation, alertTitles(confirmation).front()).ok());
        loop->runUntilIdle();
        ASSERT_EQ(topScreen(), hub) << "back on the hub";
    }

    std::shared_ptr<MyVeltroProfileViewController> hub;
};

// The e-mail address, the password, the PIN and the security question changed
// one after the other from the hub: each saved once, the hub shows the new
// values when it is back, and no file the run leaves holds a password, PIN or
// answer that was typed.
TEST_F(ProfileEditScreens, EachEditSavesAndTheHubShowsIt) {
    auto email = open<EditEmailIDViewController>(&MyVeltroProfileViewManager::email);
    ASSERT_TRUE(email);
    type(email->presenter()->newEmailField(), kNewEmail);
    save(email->presenter()->saveButton());
    // Read from rows built after the save, so the new address has to have reached the hub's
    // presenter.
    EXPECT_EQ(rows()->email()->subTitleLabel()->text(), kNewEmail);

    auto password = open<EditPasswordViewController>(&MyVeltroProfileViewManager::password);
    ASSERT_TRUE(password);
    // The new password goes into both fields, as the screen asks for it twice. The password row's
    // text is not compared afterwards; the request count at the end covers this save.
    type(password->presenter()->newPassword(), kNewPassword);
    type(password->presenter()->confirmNewPassword(), kNewPassword);
    save(password->presenter()->saveButton());

    auto pin = open<ChangePINViewController>(&MyVeltroProfileViewManager::pin);
    ASSERT_TRUE(pin);
    auto pins = pin->changePINPresenter();
    type(pins->oldPinTextField(), kOldPin);
    type(pins->newpinTextField(), kNewPin);
    type(pins->confirmPintextField(), kNewPin);
    save(pins->saveButton());
    // The row shows a mask and so cannot prove that the PIN changed. The next check reads the
    // stored PIN from the Sandbox's documents.
    EXPECT_EQ(rows()->pin()->subTitleLabel()->text(), MyVeltroProfileViewManager::kMask);
    EXPECT_EQ((*server->documents().get(kAccount, "security"))["pin"], kNewPin);

    auto question = open<SecurityInfoViewController>(&MyVeltroProfileViewManager::securityQuestion);
    ASSERT_TRUE(question);
    auto answers = question->presenter();
    // The new question is picked on a screen of its own, opened by tapping its row, and not typed.
    ASSERT_TRUE(UIDriver::tap(answers->viewManager()->newQuestion()->contentView()).ok());
    loop->runUntilIdle();
    auto picker = std::dynamic_pointer_cast<SecurityQstnViewController>(topScreen());
    ASSERT_TRUE(picker);
    const auto sections = picker->tableViewManager()->data();
    ASSERT_FALSE(sections.empty());
    for (int r = 0; r < static_cast<int>(sections[0].listRowItems.size()); ++r) {
        // Found by id, so the test does not depend on the order in which the questions are listed.
        if (sections[0].listRowItems[r]->id != "FIRST_CAR") continue;
        ASSERT_TRUE(UIDriver::selectRow(picker->tableView(), platform::IndexPath{0, r}).ok());
    }
    loop->runUntilIdle();
    // Selecting a row does not finish the choice; the right button does, and it brings back the
    // security screen.
    ASSERT_TRUE(UIDriver::tapButton(picker->singleSelectManager()->rightButton()).ok());
    loop->runUntilIdle();
    // The same screen object has to return, because the fields used below belong to the presenter
    // fetched before the picker opened.
    ASSERT_EQ(topScreen(), question);
    type(answers->oldAnswerField(), kOldAnswer);
    type(answers->newAnswerField(), kNewAnswer);
    save(answers->saveButton());
    // The picker row was found by its id, FIRST_CAR, while the hub shows the question's text.
    EXPECT_EQ(rows()->securityQuestion()->subTitleLabel()->text(), "What was the make of your first car?");

    // One request per save: the e-mail address and the password, the PIN and the question.
    EXPECT_EQ(server->requestCount("PUT", "/api/digital/usr/users/u-owner1"), 2);
    // Exact counts, so a save that was sent twice would fail here as well as one that never went
    // out.
    EXPECT_EQ(server->requestCount("PUT", "/api/digital/accounts/100000001/security"), 2);
}

} // namespace profile_edit_screens_tests
} // namespace veltro::testing
