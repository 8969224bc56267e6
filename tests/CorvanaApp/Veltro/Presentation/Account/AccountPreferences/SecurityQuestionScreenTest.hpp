/*
 * Drives the security-question picker through simulated taps and checks the result against the
 * sandbox server's stored document. Setup signs in and remembers the screen on top; a test can
 * then seed the question, pick a row, save and close the alert. The tap helpers run the loop until
 * idle, so work queued by a tap is done before the test looks at screens or requests.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {

// The security-question screens of "owner1" (account 100000001, question
// FIRST_PET answered "biscuit-owl-1") on the Account tab.
class SecurityQuestionScreenTest : public SandboxScreenTest {
protected:
    static constexpr const char* kSecurityPath = "/api/digital/accounts/100000001/security";
    static constexpr const char* kCurrentAnswer = "biscuit-owl-1";
    static constexpr const char* kFirstPet = "What was the name of your first pet?";

    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
        // Must follow the sign-in, so that it holds the signed-in user's top screen, before a test
        // opens anything over it.
        below = topScreen();
    }
    // The account's question as the server holds it (none: the account has no question).
    void serverQuestion(nlohmann::json question) {
        // Replaces only the "question" member; the rest of the security document stays as it was.
        server->documents().update(kAccount, "security",
                                   [&question](nlohmann::json& document) { document["question"] = question; });
    }
    // Returns a copy, so a value read before a save can be compared with one read after it.
    nlohmann::json storedQuestion() const { return (*server->documents().get(kAccount, "security"))["question"]; }
    // Taps the picker's row of the question code, as a person would.
    void tapQuestion(const SecurityQstnViewController& picker, const std::string& code) {
        // Finds the row by id, not by position: a code in the third row of the first section is
        // tapped at {0, 2}.
        const auto sections = picker.tableViewManager()->data();
        for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
            for (int r = 0; r < static_cast<int>(sections[s].listRowItems.size()); ++r) {
                if (sections[s].listRowItems[r]->id != code) continue;
                ASSERT_TRUE(platform::UIDriver::selectRow(picker.tableView(), platform::IndexPath{s, r}).ok())
                    << platform::UIDriver::lastResult().reason();
                loop->runUntilIdle();
                return;
            }
        }
        FAIL() << "no row " << code;
    }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void tapSave(const SecurityQstnViewController& picker) {
        auto save = picker.singleSelectManager()->rightButton();
        ASSERT_TRUE(save);
        ASSERT_TRUE(platform::UIDriver::tapButton(save).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void closeAlert() {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // Taps the first listed action, so the alert needs at least one.
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
    }
    int puts() const { return server->requestCount("PUT", kSecurityPath); }

    std::shared_ptr<platform::ViewController> below;
};

} // namespace veltro::testing
