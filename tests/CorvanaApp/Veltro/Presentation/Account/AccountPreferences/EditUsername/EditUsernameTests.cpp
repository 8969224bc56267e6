#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernamePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewManager.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace veltro::testing {
namespace edit_username_tests {

constexpr const char* kUsersPath = "/api/digital/usr/users";
constexpr const char* kOwnerPath = "/api/digital/usr/users/u-owner1";

// The change-user-name screen of "owner1", pushed on the Account tab.
class EditUsernameTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
    }
    std::shared_ptr<EditUsernameViewController> openForm() {
        below = topScreen();
        auto screen = std::dynamic_pointer_cast<EditUsernameViewController>(
            Utils::getStoryboardInitialViewController(EditUsernameViewController::kStoryboard));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    void type(const std::shared_ptr<EditUsernamePresenter>& presenter, const std::string& text) {
        presenter->usernameValue()->setText("");
        ASSERT_TRUE(platform::UIDriver::typeText(presenter->usernameValue(), text)) << text;
    }
    int puts() const { return server->requestCount("PUT", kOwnerPath); }
    // The data of the pages whose name holds `name`.
    std::vector<AnalyticsDictionary> pagesNamed(const std::string& name) const {
        std::vector<AnalyticsDictionary> found;
        for (const auto& event : analytics->events) {
            if (event.kind == "page" && event.name.find(name) != std::string::npos) found.push_back(event.data);
        }
        return found;
    }
    // An error page of the screen: it is named "Error" and carries the screen's page in its data.
    bool errorReported() const {
        for (const auto& event : analytics->events) {
            const auto page = event.data.find("app.channelPageName");
            if (event.kind == "page" && event.name.ends_with("Error") && page != event.data.end() &&
                page->second.find("Change Username") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void dismissAlert() {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
    }
    std::string primaryUserName() {
        std::string name;
        rizirara::UsersInteractor().getPrimaryUser(
            [&name](std::shared_ptr<rizirara::UserEntity> user) { name = user ? user->userName.value_or("") : ""; },
            [](std::shared_ptr<ErrorEntity>) {}, nullptr);
        loop->runUntilIdle();
        return name;
    }
    std::shared_ptr<platform::ViewController> below;
};

// The form shows the current name in its header, an empty field and a
// disabled Save; Save then follows the user-name rule at every edit.
TEST_F(EditUsernameTest, SaveFollowsTheUserNameRule) {
    auto screen = openForm();
    auto presenter = screen->editUsernamePresenter();
    auto manager = presenter->viewManager();
    ASSERT_TRUE(manager->header() && presenter->usernameValue() && presenter->saveButton());
    EXPECT_EQ(manager->header()->subtitleLabel()->text(), "owner1");
    EXPECT_EQ(presenter->usernameValue()->text(), "");
    EXPECT_FALSE(presenter->saveButton()->isEnabled());
    EXPECT_EQ(screen->stackView()->arrangedSubviews().size(), 6u);
    struct Case {
        std::string typed;
        bool enabled;
    };
    const Case cases[] = {{"abcde", false},
                          {"abcdef", true},
                          {std::string(33, 'a'), true},
                          {std::string(34, 'a'), false},
                          {"Pat.Smith_2-x", true},
                          {"pat smith", false},
                          {"pat,smith", false},
                          {"p\xC3\xA9tsmith", false},
                          {"owner1", true},
                          {"", false},
                          {"abcdef", true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::UIDriver::replaceText(presenter->usernameValue(), c.typed)) << c.typed;
        EXPECT_EQ(presenter->saveButton()->isEnabled(), c.enabled) << "'" << c.typed << "'";
    }
    // Deleting a character is an edit too.
    ASSERT_TRUE(platform::UIDriver::deleteBackward(presenter->usernameValue()));
    EXPECT_FALSE(presenter->saveButton()->isEnabled());
    EXPECT_EQ(puts(), 0);
}

// A character the rule refuses (an accented letter, a comma) is named under the
// field as it is typed, with what the rule takes; a name only too short is told
// once the field is left, and a name the rule takes shows no word.
TEST_F(EditUsernameTest, WhatTheRuleRefusesIsSaidUnderTheField) {
    auto screen = openForm();
    auto presenter = screen->editUsernamePresenter();
    auto row = presenter->viewManager()->username();
    ASSERT_TRUE(row && row->errorLabelHolder());
    const auto error = row->errorLabelHolder();
    const auto refusing = [](const std::string& named) {
        return StringFormatting::format(getLocalizedString("Invalid.Username.Characters"), {named});
    };
    struct Case {
        std::string typed;
        std::string said;  // empty: no word under the field
    };
    const Case cases[] = {{"Zo\xC3\xAB.\xC3\xA5lund", refusing("\xC3\xAB, \xC3\xA5")},
                          {"Zo\xC3\xAB.\xC3\xABlund", refusing("\xC3\xAB")},
                          {"pat,smith,2", refusing(",")},
                          {"Zoe.alund", ""},
                          {"abc", ""}};
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::UIDriver::replaceText(presenter->usernameValue(), c.typed)) << c.typed;
        EXPECT_FALSE(presenter->saveButton()->isEnabled() && !c.said.empty()) << c.typed;
        EXPECT_EQ(error->isHidden() ? std::string() : error->text(), c.said) << "'" << c.typed << "'";
    }
    ASSERT_TRUE(platform::UIDriver::endEditing(presenter->usernameValue()));
    EXPECT_FALSE(error->isHidden()) << "a name too short is told once the field is left";
    EXPECT_EQ(error->text(), getLocalizedString("Invalid.Username"));
    EXPECT_EQ(puts(), 0);
}

// A good name is sent once however often Save is tapped, the success is
// reported before the alert, the alert's button leaves the screen and the
// next load of the users gives the new name. The device speaks Spanish, where
// the alert's words agree with the name ("Nombre de usuario actualizado").
TEST_F(EditUsernameTest, AGoodNameIsSentOnceConfirmedAndShownNext) {
    veltro::testing::copyTheApplicationsTexts(resources, {"es"});
    testsupport::speakLanguage("es-US");
    EXPECT_EQ(primaryUserName(), "owner1");
    auto screen = openForm();
    auto presenter = screen->editUsernamePresenter();
    type(presenter, "pat.smith_2");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    platform::UIDriver::tapButton(presenter->saveButton());
    presenter->saveButtonClick();
    loop->runUntilIdle();
    EXPECT_EQ(puts(), 1);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), getLocalizedString("UsernameInfo.Updated"));
    EXPECT_EQ(pagesNamed("Account Profile Saved").size(), 1u);
    EXPECT_EQ(topScreen(), screen);
    dismissAlert();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(primaryUserName(), "pat.smith_2");
}

// A refused name (another user's) shows the error, keeps the screen with the
// typed text and Save enabled, and reports the error page.
TEST_F(EditUsernameTest, ARefusedNameKeepsTheScreen) {
    auto screen = openForm();
    auto presenter = screen->editUsernamePresenter();
    type(presenter, "locked1");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    EXPECT_EQ(puts(), 1);
    ASSERT_TRUE(shownAlert());
    dismissAlert();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(presenter->usernameValue()->text(), "locked1");
    EXPECT_TRUE(presenter->saveButton()->isEnabled());
    EXPECT_TRUE(errorReported());
    EXPECT_TRUE(pagesNamed("Account Profile Saved").empty());
    EXPECT_EQ(primaryUserName(), "owner1");
    ASSERT_TRUE(presenter->user());
    EXPECT_EQ(presenter->user()->userName.value_or(""), "owner1") << "the refused name is not taken as the current one";
}

// Cancel leaves without a request; a failed load shows the error, reports
// it and leaves once the error is dismissed.
TEST_F(EditUsernameTest, CancelAndAFailedLoadLeaveTheScreen) {
    auto screen = openForm();
    auto presenter = screen->editUsernamePresenter();
    type(presenter, "pat.smith_2");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->viewManager()->buttons()->leftButton()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(puts(), 0);
    EXPECT_FALSE(errorReported());

    forgetCachedAnswers();
    server->addFault({"GET", kUsersPath, 500});
    auto failing = openForm();
    EXPECT_TRUE(failing->stackView()->arrangedSubviews().empty());
    EXPECT_FALSE(failing->editUsernamePresenter()->saveButton());
    dismissAlert();
    EXPECT_EQ(topScreen(), below);
    EXPECT_TRUE(errorReported());
}

// The form is reported, as the start of a user-name change, each time it comes
// into view again (a screen over it gone); the users are not asked for again.
TEST_F(EditUsernameTest, EachAppearanceIsReportedWithoutLoadingAgain) {
    auto screen = openForm();
    ASSERT_TRUE(screen);
    const auto users = server->requestCount("GET", kUsersPath);
    push(std::make_shared<platform::ViewController>());
    loop->runUntilIdle();
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), screen);
    const auto pages = pagesNamed("Change Username");
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages) EXPECT_EQ(page.count("app.selfServiceInitiation"), 1u);
    EXPECT_EQ(server->requestCount("GET", kUsersPath), users);
}

} // namespace edit_username_tests
} // namespace veltro::testing
