/*
 * Drives the change-PIN screen through its UI against the sandbox server and checks what the user
 * sees, which requests were sent and which PIN the account ends up with. A test sets documents,
 * device line and faults first, then calls open(), which pushes the form and takes its presenter.
 * enter() fills the fields, and a tap followed by runUntilIdle() lets the request and its alert
 * play out. Changed documents need forgetCachedAnswers() before the form is opened, or an earlier
 * answer may be used. Two tests push the form without open(), because their form builds no fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewManager.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Views/SectionHeaderView.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace veltro::testing {
namespace change_pin_tests {

constexpr const char* kSecurityPath = "/api/digital/accounts/100000001/security";
constexpr const char* kNotificationPath = "/api/digital/accounts/100000001/notification";
constexpr const char* kLinesPath = "/api/digital/sub/accounts/100000001/subscriptions";
constexpr const char* kProfilePath = "/api/digital/sub/accounts/100000001/subscriptions/{subscriberId}/profile";
constexpr const char* kCurrentPin = "739164";
constexpr const char* kPhoneNumber = "5555550100";
constexpr const char* kTabletNumber = "5555550101";

// The PIN screen of "owner1" (account 100000001, PIN 739164), pushed on the Account tab.
class ChangePINTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
        // Recorded before the form is pushed, so comparing topScreen() with it tells whether the
        // form has left.
        below = topScreen();
    }
    // The device session's own line.
    static void holdDevice(std::optional<std::string> number) {
        // Replaces the session's account data as a whole; only the number differs between calls.
        // No number stands for a device whose line is unknown. Call it before open(), as the rows
        // are chosen when the form is built.
        SessionRepository::sharedInstance()->setMagAccountData(AccountData(
            kAccount, std::nullopt, "I", "R", 1, AccountRoleType::account_owner, AccountRoleType::account_owner,
            std::move(number), std::nullopt, std::nullopt, std::nullopt));
    }
    void open() {
        form = std::dynamic_pointer_cast<ChangePINViewController>(
            Utils::getStoryboardInitialViewController(ChangePINViewController::kStoryboard));
        ASSERT_TRUE(form);
        push(form);
        // The fields exist only after the profile has been answered, so the loop must run before
        // the presenter's fields are read.
        loop->runUntilIdle();
        presenter = form->changePINPresenter();
        // A failed ASSERT returns from this helper only, not from the test that called it. A test
        // whose form stays empty must therefore push it without open().
        ASSERT_TRUE(presenter && presenter->newpinTextField() && presenter->saveButton());
    }
    // The fields typed (a field the form lacks is skipped), then the confirmation left.
    void enter(const std::string& current, const std::string& pin, const std::string& confirmation) {
        if (auto field = presenter->oldPinTextField()) {
            ASSERT_TRUE(platform::UIDriver::replaceText(field, current));
        }
        ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newpinTextField(), pin));
        ASSERT_TRUE(platform::UIDriver::replaceText(presenter->confirmPintextField(), confirmation));
        // The confirmation's error is told on leaving the field, so without this step a mismatch
        // such as 135790 and 135791 would not yet be shown.
        platform::UIDriver::endEditing(presenter->confirmPintextField());
    }
    static std::optional<std::string> errorOf(const std::shared_ptr<ListRowTextField01TableViewCell>& row) {
        auto label = row ? row->errorLabelHolder() : nullptr;
        // A missing row, a hidden label and an empty text all count as no error, so a case can
        // expect nullopt whichever way the row shows none.
        if (!label || label->isHidden() || label->text().empty()) return std::nullopt;
        return label->text();
    }
    void closeAlert(const std::shared_ptr<platform::AlertController>& alert) {
        ASSERT_TRUE(alert);
        // Taps the first action, which is enough for alerts with one button. The loop then runs so
        // that a screen leaving with its alert is gone before the next check.
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
    }
    // Counts requests received, not changes made: a refused PUT followed by a successful one gives
    // 2.
    int puts() const { return server->requestCount("PUT", kSecurityPath); }
    // The screen's page views, "Change PIN" with its self-service start.
    std::size_t pageViews() const {
        // An event counts only when it is a page event, has the screen's name in it and carries
        // the self-service mark "1"; a page reported without the mark is left out.
        return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            const auto started = event.data.find("app.selfServiceInitiation");
            return event.kind == "page" && event.name.find("Change PIN") != std::string::npos &&
                   started != event.data.end() && started->second == "1";
        });
    }

    std::shared_ptr<platform::ViewController> below;
    std::shared_ptr<ChangePINViewController> form;
    // Set by open() and replaced by the next open(). The fixture's pointers keep a popped form and
    // its presenter alive until then.
    std::shared_ptr<ChangePINPresenter> presenter;
};

// The form's shape follows the account's PIN and the device's line: the
// recover-PIN heading on a phone, the text-me row only on a phone with a PIN,
// the change-PIN heading and the current PIN only with a PIN; the column
// reads top to bottom as `rows` (a heading by its text, "-" a divider).
TEST_F(ChangePINTest, TheRowsFollowThePinAndTheLine) {
    using Rows = std::vector<std::string>;
    const std::string recover = getLocalizedString("AccountPreferences.RecoverPINTitle");
    const std::string change = getLocalizedString("AccountPreferences.ChangePINTitle");
    const Rows withPin{"-", change, "-", "current", "-", "new", "-", "confirm", "-", "buttons", "requirements"};
    // The phone's column is three entries put before the eleven of `withPin`, fourteen in all, so
    // the shared part is written once.
    Rows onAPhone{recover, "-", "text me"};
    onAPhone.insert(onAPhone.end(), withPin.begin(), withPin.end());
    struct Case {
        const char* name;
        const char* pin;
        std::optional<std::string> device;
        bool textRow;
        bool currentPin;
        Rows rows;
        bool linesFail = false;
    };
    // The text-me row is withheld only from a line known to be a tablet. With no number, or when
    // the list of lines answers 500, the form falls back to the phone's shape, so the fourth case
    // expects `onAPhone` for a tablet's number. Without a PIN there is nothing to text, and the
    // row is missing even on a phone.
    const Case cases[] = {
        {"phone with a PIN", kCurrentPin, std::string(kPhoneNumber), true, true, onAPhone},
        {"unknown line with a PIN", kCurrentPin, std::nullopt, true, true, onAPhone},
        {"tablet with a PIN", kCurrentPin, std::string(kTabletNumber), false, true, withPin},
        {"tablet with a PIN, the lines not to be had", kCurrentPin, std::string(kTabletNumber), true, true, onAPhone,
         true},
        {"phone without a PIN", "", std::string(kPhoneNumber), false, false,
         {recover, "-", "new", "-", "confirm", "-", "buttons", "requirements"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->documents().update(kAccount, "security", [&c](nlohmann::json& document) { document["pin"] = c.pin; });
        // The PIN was just changed behind the application's back; with a kept answer the form
        // would still be built from the previous case's PIN.
        forgetCachedAnswers();
        holdDevice(c.device);
        // The fault on the lines has no limit of uses, so it would still be in force for the next
        // case if it were not cleared here.
        server->clearFaults();
        if (c.linesFail) server->addFault({.method = "GET", .path = kLinesPath, .status = 500});
        open();
        auto rows = presenter->viewManager();
        const auto arranged = form->stackView()->arrangedSubviews();
        // A row counts as shown only when its view is in the stack; a null view, from a row that
        // was not built, is not shown.
        const auto shows = [&arranged](const std::shared_ptr<platform::View>& view) {
            return view && std::find(arranged.begin(), arranged.end(), view) != arranged.end();
        };
        EXPECT_EQ(shows(rows->textPin() ? rows->textPin()->contentView() : nullptr), c.textRow);
        const auto contentOf = [](const auto& cell) -> std::shared_ptr<platform::View> {
            return cell ? cell->contentView() : nullptr;
        };
        // Pairs each row's content view with the name used in `rows`. A row the form lacks stays
        // in the list with a null view.
        const std::vector<std::pair<std::shared_ptr<platform::View>, std::string>> named{
            {contentOf(rows->textPin()), "text me"},         {contentOf(rows->oldPin()), "current"},
            {contentOf(rows->newPin()), "new"},              {contentOf(rows->confirmPin()), "confirm"},
            {contentOf(rows->buttons()), "buttons"},         {contentOf(rows->requirements()), "requirements"}};
        Rows column;
        for (const auto& view : arranged) {
            // Headings are told by their type and text, rows by the identity of their view.
            // Whatever is left reads as "-", so an unexpected extra view also shows up as a
            // divider too many and fails the comparison.
            if (auto heading = std::dynamic_pointer_cast<veltroui::SectionHeaderView>(view)) {
                column.push_back(heading->titleLabel()->text());
                continue;
            }
            const auto row = std::find_if(named.begin(), named.end(), [&view](const auto& n) { return n.first == view; });
            column.push_back(row == named.end() ? "-" : row->second);
        }
        EXPECT_EQ(column, c.rows);
        EXPECT_EQ(presenter->oldPinTextField() != nullptr, c.currentPin);
        // Nothing has been typed yet, so Save must start disabled in every shape of the form.
        EXPECT_FALSE(presenter->saveButton()->isEnabled());
        for (const auto& field : {presenter->oldPinTextField(), presenter->newpinTextField(), presenter->confirmPintextField()}) {
            if (field) {
                EXPECT_TRUE(field->isSecureTextEntry());
            }
        }
        EXPECT_EQ(presenter->confirmPintextField()->returnKeyType(), platform::ReturnKeyType::done);
        // Takes the form off again so that the next case opens a fresh one over the same screen.
        form->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Save needs valid PINs of 6 to 10 digits, a matching confirmation and a new
// PIN other than the current one; leaving a field tells which rule failed.
TEST_F(ChangePINTest, SaveAndTheInlineErrorsFollowTheFields) {
    open();
    const std::string same = getLocalizedString("SamePIN.AlertMessage");
    const std::string invalid = getLocalizedString("ChangePIN.InvalidMessage");
    const std::string mismatch = getLocalizedString("ChangePIN.AlertTitle");
    struct Case {
        const char* current;
        const char* pin;
        const char* confirmation;
        bool enabled;
        std::optional<std::string> pinError;
        std::optional<std::string> confirmationError;
    };
    // The first two cases are the ends of the allowed length, 6 and 10 digits. 13579 has five and
    // is invalid although its confirmation matches. 739164 as the new PIN has a good length but
    // equals the current one, so it gets the other message. Empty fields, and a current PIN that
    // is empty or too short, keep Save disabled without an error on the two new fields.
    const Case cases[] = {
        {kCurrentPin, "135790", "135790", true, std::nullopt, std::nullopt},
        {kCurrentPin, "1357902468", "1357902468", true, std::nullopt, std::nullopt},
        {kCurrentPin, kCurrentPin, kCurrentPin, false, same, std::nullopt},
        {kCurrentPin, "13579", "13579", false, invalid, std::nullopt},
        {kCurrentPin, "135790", "135791", false, std::nullopt, mismatch},
        {kCurrentPin, "", "", false, std::nullopt, std::nullopt},
        {"", "135790", "135790", false, std::nullopt, std::nullopt},
        {"73916", "135790", "135790", false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " / " + c.pin + " / " + c.confirmation);
        // One form serves all the cases, so an error must also go away again: the mismatch of the
        // fifth case may not be left standing when the sixth empties both fields.
        enter(c.current, c.pin, c.confirmation);
        EXPECT_EQ(presenter->saveButton()->isEnabled(), c.enabled);
        EXPECT_EQ(errorOf(presenter->viewManager()->newPin()), c.pinError);
        EXPECT_EQ(errorOf(presenter->viewManager()->confirmPin()), c.confirmationError);
    }
    // An eleventh digit is not taken.
    ASSERT_TRUE(platform::UIDriver::replaceText(presenter->newpinTextField(), "1357902468"));
    // Typing, unlike replacing the text, adds to the ten digits already there; the driver reports
    // the refusal and the text stays as it was.
    EXPECT_FALSE(platform::UIDriver::typeText(presenter->newpinTextField(), "1").ok());
    EXPECT_EQ(presenter->newpinTextField()->text(), "1357902468");
    EXPECT_EQ(puts(), 0);
}

// A wrong current PIN is refused: the invalid-PIN alert, the screen and its
// fields stay. The right one changes the PIN with one request, confirms, and
// the alert's button leaves the screen.
TEST_F(ChangePINTest, AWrongCurrentPinIsRefusedTheRightOneChangesThePin) {
    // In Spanish, where the confirmation's words agree with "PIN" ("PIN de la cuenta actualizado").
    veltro::testing::copyTheApplicationsTexts(resources, {"es"});
    testsupport::speakLanguage("es-US");
    open();
    enter("000000", "135790", "135790");
    ASSERT_TRUE(presenter->saveButton()->isEnabled());
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    // Calls the handler a second time before the loop has run, whatever state the button is in.
    // The count of 1 below shows that a second press does not send a second request.
    presenter->saveClicked();
    loop->runUntilIdle();
    EXPECT_EQ(puts(), 1);
    auto refusal = shownAlert();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->title(), getLocalizedString("ChangePIN.InvalidMessage"));
    ASSERT_EQ(refusal->actions().size(), 1u);
    // The other texts are compared through getLocalizedString(), which would agree in whatever
    // language is set. This literal is what ties the button to Spanish.
    EXPECT_EQ(refusal->actions().front()->title(), "Aceptar") << "the refusal's button is in the desktop's language";
    closeAlert(refusal);
    EXPECT_EQ(topScreen(), form);
    EXPECT_EQ(presenter->newpinTextField()->text(), "135790");
    EXPECT_TRUE(presenter->saveButton()->isEnabled());

    enter(kCurrentPin, "135790", "135790");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    // The count runs on from the refused attempt: one request for 000000 and one for the right
    // PIN.
    EXPECT_EQ(puts(), 2);
    auto confirmation = shownAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->title(), getLocalizedString("AccountPreferences.PINUpdated"));
    EXPECT_EQ(confirmation->message(), getLocalizedString("BillingInfo.Pending.Message"));
    EXPECT_EQ(topScreen(), form) << "the screen stays until the alert is closed";
    closeAlert(confirmation);
    EXPECT_EQ(topScreen(), below);
    // Read from the server's document, so the new PIN is known to be stored and not merely
    // confirmed on the screen.
    EXPECT_EQ((*server->documents().get(kAccount, "security"))["pin"], "135790");
}

// An account without a PIN sets one with the new PIN twice: the request
// carries the empty text as the current PIN, and the account has the PIN.
TEST_F(ChangePINTest, AnAccountWithoutAPinSetsOneWithAnEmptyCurrentPin) {
    server->documents().update(kAccount, "security", [](nlohmann::json& document) { document["pin"] = ""; });
    // Without this the form could be built from an answer that still holds the old PIN, and would
    // then ask for it.
    forgetCachedAnswers();
    open();
    ASSERT_FALSE(presenter->oldPinTextField());
    enter("", "135790", "135790");
    ASSERT_TRUE(presenter->saveButton()->isEnabled());
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    ASSERT_EQ(puts(), 1);
    std::optional<nlohmann::json> sent;
    for (const auto& request : server->received()) {
        // Parsing without exceptions turns a malformed body into a value that is not an object, so
        // the assertion below fails instead of the test being broken off by a throw. If several
        // requests matched, the last would be kept; the count above has already made sure there is
        // one.
        if (request.method == "PUT" && request.path == kSecurityPath) sent = nlohmann::json::parse(request.body, nullptr, false);
    }
    ASSERT_TRUE(sent && sent->is_object());
    // The default is null, which differs from "". A request that left the key out would therefore
    // fail here, while one that sends the empty text passes.
    EXPECT_EQ(sent->value("currentPin", nlohmann::json()), "");
    EXPECT_EQ(sent->value("pin", nlohmann::json()), "135790");
    auto confirmation = shownAlert();
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->title(), getLocalizedString("AccountPreferences.PINUpdated"));
    closeAlert(confirmation);
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ((*server->documents().get(kAccount, "security"))["pin"], "135790");
}

// A refusal whose code says the PIN is not taken ("VALIDATION_EXCEPTION" or
// "400") shows the invalid-PIN alert; a refusal with another code is shown
// as any error. The screen, its fields and Save stay either way.
TEST_F(ChangePINTest, ARefusalIsToldByItsCode) {
    open();
    const struct {
        const char* code;
        bool invalidPin;
    } cases[] = {{"VALIDATION_EXCEPTION", true}, {"400", true}, {"400_ACCOUNT_LOCKED", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const nlohmann::json body = {{"errors", {{{"code", c.code}, {"message", "The PIN cannot be changed now."}}}}};
        // The fault answers one request and is then used up, so each round meets its own code and
        // not the previous one's.
        server->addFault({.method = "PUT", .path = kSecurityPath, .status = 400, .body = body.dump(), .times = 1});
        enter(kCurrentPin, "135790", "135790");
        ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
        loop->runUntilIdle();
        auto refusal = shownAlert();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->title() == getLocalizedString("ChangePIN.InvalidMessage"), c.invalidPin) << refusal->title();
        closeAlert(refusal);
        EXPECT_EQ(topScreen(), form);
        EXPECT_EQ(presenter->newpinTextField()->text(), "135790");
        EXPECT_TRUE(presenter->saveButton()->isEnabled());
    }
    // The refusals came from faults, so after three attempts the stored PIN must still be the one
    // the account began with.
    EXPECT_EQ((*server->documents().get(kAccount, "security"))["pin"], kCurrentPin);
}

// "Text me my PIN" sends one text request however often it is tapped, and
// says that the PIN was sent; the screen stays.
TEST_F(ChangePINTest, TextMeMyPinSendsOneRequest) {
    // The text-me row needs an account with a PIN and a line that is not a known tablet; the
    // phone's number makes that explicit.
    holdDevice(std::string(kPhoneNumber));
    open();
    auto row = presenter->viewManager()->textPin();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel()->text(), getLocalizedString("Security.TextPIN.Text"));
    ASSERT_TRUE(platform::UIDriver::tap(row->contentView()));
    // Tapped again before the loop runs, while the first request has not been answered. The result
    // is not checked, since the tap may be ignored; what matters is the single POST counted below.
    platform::UIDriver::tap(row->contentView());
    loop->runUntilIdle();
    EXPECT_EQ(server->requestCount("POST", kNotificationPath), 1);
    auto sent = shownAlert();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->message(), getLocalizedString("Security.TextPIN.Alert"));
    closeAlert(sent);
    EXPECT_EQ(topScreen(), form);
    bool reported = false;
    for (const auto& event : analytics->events) {
        // Many events may have been recorded by now, so one matching action among them is enough.
        reported |= event.kind == "action" && event.name.find("Text me my PIN") != std::string::npos;
    }
    EXPECT_TRUE(reported);
}

// A text the server answers but did not send says so under no title; a
// request that fails shows its error. The screen stays either way, and the
// next tap asks again.
TEST_F(ChangePINTest, AnUnsentTextOrAFailedRequestIsToldAndTheScreenStays) {
    holdDevice(std::string(kPhoneNumber));
    open();
    auto row = presenter->viewManager()->textPin();
    ASSERT_TRUE(row);
    // The request itself succeeds with 200 and only the status in the body says FAILURE, so the
    // screen has to read the answer and not just the HTTP status.
    server->addFault({.method = "POST",
                      .path = kNotificationPath,
                      .status = 200,
                      .body = std::string(R"({"sendnotificationresponse":{"status":"FAILURE"}})"),
                      .times = 1});
    ASSERT_TRUE(platform::UIDriver::tap(row->contentView()));
    loop->runUntilIdle();
    auto unsent = shownAlert();
    ASSERT_TRUE(unsent);
    EXPECT_EQ(unsent->title(), "");
    EXPECT_EQ(unsent->message(), getLocalizedString("Security.TextPIN.Error"));
    closeAlert(unsent);
    EXPECT_EQ(topScreen(), form);

    server->addFault({.method = "POST", .path = kNotificationPath, .status = 500, .times = 1});
    ASSERT_TRUE(platform::UIDriver::tap(row->contentView()));
    loop->runUntilIdle();
    auto failed = shownAlert();
    ASSERT_TRUE(failed);
    // The wording of the server's error is left open; it must only be neither the message for an
    // unsent text nor the one for a sent text.
    EXPECT_NE(failed->message(), getLocalizedString("Security.TextPIN.Error"));
    EXPECT_NE(failed->message(), getLocalizedString("Security.TextPIN.Alert"));
    closeAlert(failed);
    EXPECT_EQ(topScreen(), form);
    // Both taps reached the server, so the first failure did not leave the row blocked.
    EXPECT_EQ(server->requestCount("POST", kNotificationPath), 2);
}

// A change that fails for another reason than the PIN shows its error and
// keeps the screen, the fields and Save as they were; the next Save sends
// again. The screen's page is reported on every appearance, also when a
// screen over it goes.
TEST_F(ChangePINTest, AnotherFailureOfTheChangeIsShownAndTheScreenStays) {
    open();
    EXPECT_EQ(pageViews(), 1u);
    server->addFault({"PUT", kSecurityPath, 500, std::string("{}"), false, 0, 1});
    enter(kCurrentPin, "135790", "135790");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    auto failure = shownAlert();
    ASSERT_TRUE(failure);
    // Guards against every failed change being blamed on the PIN.
    EXPECT_NE(failure->title(), getLocalizedString("ChangePIN.InvalidMessage"));
    closeAlert(failure);
    EXPECT_EQ(topScreen(), form);
    EXPECT_EQ(presenter->newpinTextField()->text(), "135790");
    EXPECT_TRUE(presenter->saveButton()->isEnabled());
    // Save is tapped again without retyping, so this also shows that the kept fields can be sent
    // as they are. This time the change goes through and closing the alert leaves the screen.
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->saveButton()));
    loop->runUntilIdle();
    EXPECT_EQ(puts(), 2);
    closeAlert(shownAlert());
    EXPECT_EQ(topScreen(), below);

    open();
    // Opening has already reported the page again, so the count is taken afterwards and only the
    // return from the covering screen is measured: one more.
    const auto shown = pageViews();
    push(std::make_shared<platform::ViewController>());
    loop->runUntilIdle();
    form->navigationController()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(pageViews(), shown + 1);
}

// A profile that cannot be had says why (here, the answer took too long), not
// "Something went wrong"; the screen builds nothing and leaves with the alert.
TEST_F(ChangePINTest, AProfileThatCannotBeHadSaysWhyAndTheScreenLeaves) {
    forgetCachedAnswers();
    sandbox::Fault slow;
    slow.method = "GET";
    slow.path = kProfilePath;
    // Two minutes, longer than the test waits, so the alert below comes from the time limit and
    // not from a late answer.
    slow.delayMs = 120000;
    server->addFault(slow);
    form = std::dynamic_pointer_cast<ChangePINViewController>(
        Utils::getStoryboardInitialViewController(ChangePINViewController::kStoryboard));
    ASSERT_TRUE(form);
    push(form);
    loop->runUntilIdle();
    // Running the loop until idle does not bring the time limit about; no alert may appear until
    // the clock is moved on.
    EXPECT_FALSE(shownAlert());
    loop->advance(46);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_NETWORK_TIMEOUT));
    EXPECT_TRUE(form->stackView()->arrangedSubviews().empty());
    closeAlert(alert);
    EXPECT_EQ(topScreen(), below);
}

// A profile that holds no security section gives no PIN to change: the
// screen builds nothing and leaves once its error is dismissed.
TEST_F(ChangePINTest, AProfileWithoutItsSecuritySectionLeavesTheScreen) {
    forgetCachedAnswers();
    auto& documents = server->documents();
    const auto lines = documents.get(kAccount, "subscriptions");
    const auto users = documents.get(kAccount, "users");
    const auto account = documents.get(kAccount, "account");
    const auto billing = documents.get(kAccount, "billing");
    const auto security = documents.get(kAccount, "security");
    // `billing` is not required here, because the contact below can also come from the security
    // document.
    ASSERT_TRUE(lines && !lines->empty() && users && account && security);
    nlohmann::json userList = nlohmann::json::array();
    for (auto user : *users) {
        // The answer is put together by hand from the stored users, so their passwords have to be
        // taken out here.
        user.erase("password");
        userList.push_back(std::move(user));
    }
    // Uses the billing document's contact if there is one, otherwise the security document's,
    // otherwise null, so that the missing security section is what sets this answer apart.
    const nlohmann::json contact = billing && billing->contains("billingContact")
                                       ? (*billing)["billingContact"]
                                       : security->value("billingContact", nlohmann::json());
    // The answer has the lines' first entry, users, contact and account but no "security" key. It
    // is used only if the form really asks, hence the cache emptied at the start.
    answerNextGet(kProfilePath,
                  {{"subscription", (*lines)[0]}, {"users", userList}, {"billingContact", contact}, {"account", *account}});
    form = std::dynamic_pointer_cast<ChangePINViewController>(
        Utils::getStoryboardInitialViewController(ChangePINViewController::kStoryboard));
    ASSERT_TRUE(form);
    push(form);
    loop->runUntilIdle();
    // The profile was answered, yet the presenter holds no security entity; that, and not a failed
    // request, is what leads to the error.
    EXPECT_FALSE(form->changePINPresenter()->securityEntity());
    EXPECT_TRUE(form->stackView()->arrangedSubviews().empty());
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_INTERNAL));
    closeAlert(alert);
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(puts(), 0);
}

// Cancel leaves without a request.
TEST_F(ChangePINTest, CancelSendsNothing) {
    open();
    // The fields are valid, so Save could have sent them; Cancel must drop them all the same.
    enter(kCurrentPin, "135790", "135790");
    ASSERT_TRUE(platform::UIDriver::tapButton(presenter->viewManager()->buttons()->leftButton()));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), below);
    EXPECT_EQ(puts(), 0);
}

} // namespace change_pin_tests
} // namespace veltro::testing
