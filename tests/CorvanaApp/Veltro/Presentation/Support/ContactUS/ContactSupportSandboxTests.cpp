/*
 * Drives the call-back request screen as a user would, tapping by visible text, and checks both
 * what the screen shows and what the Sandbox server received and kept. The fixture signs in, picks
 * the account, rebuilds the tabs and stops at the Support landing screen; each test then opens the
 * request screen through openCallBack. The helpers reach the number field and the Call button
 * through the screen's single-select manager. The loop is run until idle after the actions, before
 * their results are read. Closing the final alert is expected to lead back to the very landing
 * screen found in SetUp.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ContactUS/ContactSupportViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/SupportLanding/SupportLandingViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/DataManager.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace contact_support_sandbox_tests {

using platform::UIDriver;

// Depends on the tab order that rebuildTabs gives this user: if Support moves, the cast in SetUp
// yields null and the whole suite fails there.
constexpr int kSupportTab = 4;
// The path names the line's own number, digits only, even when the user typed another: the edited
// case below still counts its POST here while 9175550000 travels in the body.
constexpr const char* kCallbackPath = "/api/digital/v1/clicktoCallback/callback/2125551234";
// The account of user callback1, whose one line is 212-555-1234.
constexpr const char* kCallbackAccount = "100000007";

// The call-back request from the Support tab of account 100000007, whose
// phone is 212-555-1234; the Sandbox keeps every accepted request.
class ContactSupportSandbox : public SandboxScreenTest {
protected:
    // The order matters: the base set-up comes first, and user and account are chosen before the
    // tabs are rebuilt, so that the Support tab opened here belongs to that account. The loop must
    // run before the stack is read.
    void SetUp() override {
        SandboxScreenTest::SetUp();
        useTheApplicationsEnglishTexts();
        signInUser("callback1");
        useAccount(kCallbackAccount);
        rebuildTabs();
        tabs->setSelectedIndex(kSupportTab);
        loop->runUntilIdle();
        landing = std::dynamic_pointer_cast<SupportLandingViewController>(selectedStack()->viewControllers().front());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // landing without checking it.
        ASSERT_TRUE(landing);
    }

    // Gives null when the tap fails or when another kind of screen ends up on top, so callers
    // assert on the result. It uses EXPECT because ASSERT needs a function returning void.
    std::shared_ptr<ContactSupportViewController> openCallBack() {
        const auto acted = UIDriver::tapText(window, "Request a call back");
        EXPECT_TRUE(acted) << acted.reason();
        if (!acted) return nullptr;
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<ContactSupportViewController>(topScreen());
    }
    static std::shared_ptr<platform::TableView> table(const ContactSupportViewController& screen) {
        return screen.singleSelectManager()->tableView();
    }
    // Section 0, row 0 holds the line's number. A cell of another type gives null, but the inner
    // cast is unchecked and relies on the cell's value field being a platform TextField.
    static std::shared_ptr<platform::TextField> numberField(const ContactSupportViewController& screen) {
        auto cell = std::dynamic_pointer_cast<ListRowTextField01TableViewCell>(table(screen)->cellForRow({0, 0}));
        return cell ? std::static_pointer_cast<platform::TextField>(cell->valueTextField()) : nullptr;
    }
    static std::shared_ptr<platform::Button> callButton(const ContactSupportViewController& screen) {
        return screen.singleSelectManager()->rightButton();
    }
    // A document not yet written reads as an empty array, so size() works before the first
    // request. back() on an empty array is undefined, hence the emptiness check before it in the
    // first test.
    nlohmann::json requestsKept() const {
        auto kept = server->documents().get(kCallbackAccount, "callback-requests");
        return kept ? *kept : nlohmann::json::array();
    }
    // The count runs on through a test, so a test with several requests compares it with a value
    // taken beforehand.
    int posts() const { return server->requestCount("POST", kCallbackPath); }
    // A failed ASSERT in here leaves only this helper; the calling test carries on with the alert
    // possibly still open.
    void closeAlert(const std::string& action) {
        { const auto acted = UIDriver::tapAlertButton(window, action); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
    }

    // Kept so that tests can compare pointers: topScreen() equal to it means the same screen came
    // back, not a new one like it.
    std::shared_ptr<SupportLandingViewController> landing;
};

// The line's number shows formatted; Call waits for a reason; the request
// carries the second reason and the line's own number when the field was
// not touched, the typed number without its dashes when it was.
TEST_F(ContactSupportSandbox, ACallBackGoesForTheMarkedReasonAndTheNumberAsTheUserLeftIt) {
    struct Case {
        // Goes to SCOPED_TRACE, so a failure tells which case it came from.
        const char* name;
        // nullopt leaves the field alone: it shows 212-555-1234 and 2125551234 is sent.
        std::optional<std::string> typed;
        const char* sentNumber;
    };
    const std::vector<Case> cases{{"untouched", std::nullopt, "2125551234"},
                                  {"edited", std::string("9175550000"), "9175550000"}};
    // Both cases run against one server, where the first request still waits during the second.
    // Their numbers must differ, or the second would be refused as a repeat.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = openCallBack();
        ASSERT_TRUE(screen);
        auto field = numberField(*screen);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), "212-555-1234");
        ASSERT_TRUE(screen->singleSelectManager()->dataManager());
        const auto& sections = screen->singleSelectManager()->dataManager()->sections();
        ASSERT_EQ(sections.size(), 3u) << "the number, the reasons, Cancel and Call";
        EXPECT_EQ(sections[0].name, getLocalizedString("ContactSupport.PhoneSection.Title"));
        EXPECT_EQ(sections[1].name, getLocalizedString("ContactSupport.IntentSection.Title"));
        EXPECT_EQ(sections[2].name, "");
        EXPECT_EQ(screen->singleSelectManager()->dataManager()->numberOfRows(1), 3) << "one row per reason";
        auto call = callButton(*screen);
        ASSERT_TRUE(call);
        EXPECT_FALSE(call->isEnabled()) << "no reason marked yet";
        const int before = posts();
        // The tap's result is left unchecked since the button is off; the unchanged POST count
        // decides.
        UIDriver::tapButton(call);
        loop->runUntilIdle();
        EXPECT_EQ(posts(), before) << "Call is off";
        // The number is replaced before a reason is marked, so Call has to come on from the mark
        // with the edited number already in place.
        if (c.typed) { const auto acted = UIDriver::replaceText(field, *c.typed); ASSERT_TRUE(acted) << acted.reason(); }
        { const auto acted = UIDriver::tapText(window, "Device support"); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
        EXPECT_TRUE(call->isEnabled());
        { const auto acted = UIDriver::tapButton(call); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
        EXPECT_EQ(posts(), before + 1);
        const auto kept = requestsKept();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.back().value("intent", ""), "DEVICE") << "the reason's code, not the words of its row";
        EXPECT_EQ(kept.back().value("callbackNumber", ""), c.sentNumber);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->alertTitle(), std::optional<std::string>("Request sent"));
        closeAlert("OK");
        EXPECT_EQ(topScreen(), landing) << "OK closes the screen";
    }
}

// A second call back to the same number while the first waits is refused
// with a word that the call is on its way; the Sandbox keeps one request.
TEST_F(ContactSupportSandbox, ASecondCallBackToTheSameNumberIsRefusedWithAWord) {
    // The first pass leaves a request waiting; the second sends the same number again from a newly
    // opened screen.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second" : "first");
        auto screen = openCallBack();
        ASSERT_TRUE(screen);
        { const auto acted = UIDriver::tapText(window, "Billing question"); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
        { const auto acted = UIDriver::tapButton(callButton(*screen)); ASSERT_TRUE(acted) << acted.reason(); }
        loop->runUntilIdle();
        // One in both passes: first it shows the request was accepted, then that the repeat was
        // not added.
        EXPECT_EQ(requestsKept().size(), 1u);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        if (!second) {
            closeAlert("OK");
            continue;
        }
        EXPECT_EQ(alert->message(), getLocalizedString("ContactSupport.AlreadyRequested.Message"));
        // The button's title is read from the alert itself, so this test does not depend on its
        // wording.
        closeAlert(alert->actions().front()->title());
    }
}

// A number that is not a phone number keeps Call off even with a reason marked.
TEST_F(ContactSupportSandbox, AnInvalidNumberKeepsCallOff) {
    auto screen = openCallBack();
    ASSERT_TRUE(screen);
    { const auto acted = UIDriver::replaceText(numberField(*screen), "917555"); ASSERT_TRUE(acted) << acted.reason(); }
    { const auto acted = UIDriver::tapText(window, "Billing question"); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    // The reason is already marked, so the six digits of 917555 alone keep Call off. Ten digits
    // then turn it on without the reason being marked again, which shows that the mark survives
    // the edit.
    EXPECT_FALSE(callButton(*screen)->isEnabled());
    { const auto acted = UIDriver::replaceText(numberField(*screen), "9175550000"); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    EXPECT_TRUE(callButton(*screen)->isEnabled());
}

// The fault matches just the POST, so the form itself opens normally and the failure comes after
// Call is tapped. Done must then lead back to the landing screen, as OK does after a success.
TEST_F(ContactSupportSandbox, ARefusedRequestShowsTheBusyAlertAndDoneCloses) {
    sandbox::Fault fault;
    fault.method = "POST";
    fault.path = kCallbackPath;
    fault.status = 500;
    server->addFault(fault);
    auto screen = openCallBack();
    ASSERT_TRUE(screen);
    { const auto acted = UIDriver::tapText(window, "Change my plan"); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    { const auto acted = UIDriver::tapButton(callButton(*screen)); ASSERT_TRUE(acted) << acted.reason(); }
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), std::optional<std::string>("We're busy right now"));
    closeAlert("Done");
    EXPECT_EQ(topScreen(), landing);
}

// Without the line's number the form cannot show: the error is shown with
// the offer to call care, and nothing is dialled or closed until it is taken.
TEST_F(ContactSupportSandbox, AFailedNumberLookupOffersToCallCare) {
    sandbox::Fault fault;
    fault.method = "GET";
    fault.path = std::string("/api/digital/sub/accounts/") + kCallbackAccount + "/subscriptions";
    fault.status = 500;
    server->addFault(fault);
    // SetUp has already signed in and opened the Support tab, so an answer kept from then could
    // supply the number and the fault would never be met.
    forgetCachedAnswers();
    auto application = platform::Application::shared();
    // The application object is shared and may already hold opened links, so the test counts from
    // here instead of from zero.
    const auto dialled = application->openedURLs().size();
    auto screen = openCallBack();
    ASSERT_TRUE(screen);
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the error is shown";
    EXPECT_EQ(application->openedURLs().size(), dialled) << "nothing dialled without a tap";
    EXPECT_EQ(topScreen(), screen) << "nothing closed without a tap";
    closeAlert("Call");
    // Fatal, because back() on the next line needs at least one link.
    ASSERT_EQ(application->openedURLs().size(), dialled + 1);
    EXPECT_EQ(application->openedURLs().back(), "tel://1-800-555-0100") << "the care number of the Support list";
    EXPECT_EQ(topScreen(), landing);
    EXPECT_EQ(posts(), 0);
}

} // namespace contact_support_sandbox_tests
} // namespace veltro::testing
