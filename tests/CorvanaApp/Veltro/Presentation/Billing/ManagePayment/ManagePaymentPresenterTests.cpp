/*
 * Drives the wallet screen from outside, by taps, typed text and alert answers, against three fake
 * interactors that share one WalletAnswers. A test fills the answers, open() hands the fakes to
 * the presenter and pushes the screen, and the helpers act on rows found by method id. Loads and
 * writes answer through the main queue, so a result is there only after the run loop has been
 * drained, which the helpers do themselves. The tests then compare the presenter's records, the
 * alert shown, the requests recorded and the analytics events.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/System/SurveyService.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/DeletePaymentMethodRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdateCheckingPaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdateCreditPaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace manage_payment_presenter_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::ManagePaymentPresenter;
using veltro::ManagePaymentViewController;
using MethodList = ManagePaymentPresenter::MethodList;

// One request the wallet sent: "card", "bank" or "delete", the method id and the body.
struct SentRequest {
    std::string kind;
    std::string id;
    // The encoded JSON of the request entity. Tests mostly compare it whole, so a member too many
    // fails them as much as one that is missing.
    json body;
};

// What the loads answer, and what the writes were sent, on the main queue as the domain answers.
struct WalletAnswers {
    // Read when the queued answer runs, not when the load is asked for. A test can therefore
    // replace the list before a save or removal, and the reload that follows lists the new one.
    MethodList methods;
    std::vector<std::shared_ptr<rizirara::FuturePayment>> future;
    // When set, it is answered in place of the future list, which is then ignored.
    std::shared_ptr<veltro::ErrorEntity> futureError;
    bool policyFails = false;
    // An empty optional stands for a text the configuration does not have. Both texts are present
    // by default, so a test that does not care about them gets its rows built.
    std::optional<std::string> poofQuestion = "Is the card holder the account owner?";
    std::optional<std::string> poofDisclaimer = "The account owner agrees to these terms.";
    // Applies to card, bank and delete writes alike, and stays in force until a test sets it back
    // to null.
    std::shared_ptr<veltro::ErrorEntity> writeError;
    // Filled before the outcome is decided, so a refused write is recorded too.
    std::vector<SentRequest> sent;
    // Counts the loads asked for, the first one of open() included. Tests note the value before a
    // step and compare it afterwards to see whether the page was loaded again.
    int methodLoads = 0;
};

// Answers the wallet's loads from the shared answers and records its writes in them. Loading the
// methods cannot fail here; a failure is simulated for the future payments, the policy, the texts
// and the writes.
class FakeWalletMethods : public rizirara::PaymentMethodInteractorImpl {
public:
    explicit FakeWalletMethods(std::shared_ptr<WalletAnswers> a) : answers(std::move(a)) {}
    void getPaymentMethods(PaymentMethodsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        // The queued block holds its own shared pointer to the answers and not the fake, so it
        // stays valid if the screen and its interactors are gone, or the test has moved on to
        // fresh answers, before it runs.
        auto a = answers;
        ++a->methodLoads;
        platform::DispatchQueue::main()->async([a, success] { success(a->methods); });
    }
    // The overload is picked by the type of the body, so the recorded kind tells which entity the
    // presenter built: "card" for the credit entity here, "bank" for the checking entity below.
    // Nothing in the body is inspected.
    void updatePaymentMethod(const std::string& id, std::shared_ptr<rizirara::UpdateCreditPaymentMethodEntity> body,
                             rizirara::VoidBlock success, rizirara::FailureBlock failure,
                             rizirara::ShowStatusBlock status) override {
        write({"card", id, body->encode()}, std::move(success), std::move(failure), std::move(status));
    }
    void updatePaymentMethod(const std::string& id, std::shared_ptr<rizirara::UpdateCheckingPaymentMethodEntity> body,
                             rizirara::VoidBlock success, rizirara::FailureBlock failure,
                             rizirara::ShowStatusBlock status) override {
        write({"bank", id, body->encode()}, std::move(success), std::move(failure), std::move(status));
    }
    void deletePaymentMethod(const std::string& id, std::shared_ptr<rizirara::DeletePaymentMethodRequestEntity> body,
                             rizirara::VoidBlock success, rizirara::FailureBlock failure,
                             rizirara::ShowStatusBlock status) override {
        write({"delete", id, body->encode()}, std::move(success), std::move(failure), std::move(status));
    }
    // Common path of the three writes. The request is recorded first, then a continuation is
    // handed to the status block, and the outcome is queued only once the receiver runs that
    // continuation. A status block that never ran it would leave the write recorded but
    // unanswered.
    void write(SentRequest request, rizirara::VoidBlock success, rizirara::FailureBlock failure,
               rizirara::ShowStatusBlock status) {
        auto a = answers;
        a->sent.push_back(std::move(request));
        status([a, success, failure] {
            platform::DispatchQueue::main()->async([a, success, failure] {
                // The error is looked at when the answer runs, and the early return makes sure
                // that a write reports either failure or success, not both.
                if (a->writeError) return failure(a->writeError);
                success();
            });
        });
    }
    std::shared_ptr<WalletAnswers> answers;
};

// Answers the two payment loads that the page needs besides the methods, each with its own switch
// for failure, so that a test can fail one while the other succeeds.
class FakeWalletPayments : public rizirara::PaymentInteractorImpl {
public:
    explicit FakeWalletPayments(std::shared_ptr<WalletAnswers> a) : answers(std::move(a)) {}
    void getFuturePayments(FuturePaymentsBlock success, rizirara::FailureBlock failure, rizirara::ShowStatusBlock) override {
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success, failure] {
            if (a->futureError) return failure(a->futureError);
            success(a->future);
        });
    }
    void getPaymentPolicy(PaymentPolicyBlock success, rizirara::FailureBlock failure, rizirara::ShowStatusBlock) override {
        auto a = answers;
        platform::DispatchQueue::main()->async([a, success, failure] {
            if (a->policyFails) return failure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL));
            // Success carries a null policy, so the page has to be built without one even when the
            // load does not fail.
            success(nullptr);
        });
    }
    std::shared_ptr<WalletAnswers> answers;
};

class FakeWalletContent : public rizirara::ConfigurationInteractorImpl {
public:
    explicit FakeWalletContent(std::shared_ptr<WalletAnswers> a) : answers(std::move(a)) {}
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        platform::DispatchQueue::main()->async([success] { success(); });
    }
    // Just the question is matched by its key; every other key gets the disclaimer. A test of a
    // further text would have to add its key here, or it would receive the disclaimer's words.
    std::optional<std::string> getString(const std::string& key) override {
        return key == "POOF_Question" ? answers->poofQuestion : answers->poofDisclaimer;
    }
    std::shared_ptr<WalletAnswers> answers;
};

// A stored method as the gateway lists it; absent members stay out of the record.
std::shared_ptr<rizirara::PaymentMethodEntity> stored(json value) {
    // Goes through the entity's decoding instead of setting members, so erasing a key from the
    // JSON tests what the entity makes of an absent value, which is not the same case as false or
    // an empty string.
    return std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(value));
}

// A valid, unexpired Visa without flags, which tests alter or erase from as they need. The
// ownership value is the string "true", as stored, while the body of a save carries a boolean. The
// expiry 08/29 lies ahead of the clock that SetUp() sets.
json card(const std::string& id, const std::string& nickname) {
    return {{"id", id},          {"type", "CREDIT_CARD"},   {"creditCardType", "VISA"}, {"number", "************1111"},
            {"expDate", "08/29"}, {"nickname", nickname},  {"zip", "62701"},           {"isPrimary", false},
            {"isAutopay", false}, {"isCardAOOwned", "true"}};
}

// Without a kind the paymentType key is left out altogether, which gives a payment of unknown type
// rather than one with a null type.
std::shared_ptr<rizirara::FuturePayment> coming(const std::string& methodId, std::optional<std::string> kind) {
    json value = {{"amount", 40.0}, {"paymentMethodId", methodId}};
    if (kind) value["paymentType"] = *kind;
    return std::make_shared<rizirara::FuturePayment>(veltro::Decoder(value));
}

class ManagePaymentTest : public veltro::testing::ScreenTest {
protected:
    // The base class comes first, since the loop, its clock and the resource folder used below
    // belong to it. The answers are made new for each test, so no error or recorded request is
    // carried from one test to the next.
    void SetUp() override {
        ScreenTest::SetUp();
        // Expiry checks depend on the present month, so it is fixed at noon UTC on 3 March 2026:
        // 08/29 and 09/30 are still to come, while 01/25 and 01/20 have passed.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        answers = std::make_shared<WalletAnswers>();
        // Formats whose slots the tests can see.
        std::ofstream(resources / "Localizable_en.json")
            << R"({"ManagePayment.RemovePaymentMethodWarningMessage": "Remove %@?"})";
        // The six slots of the card label are parted by bars, so an empty slot can be seen as two
        // bars side by side and a value in the wrong slot fails the comparison.
        std::ofstream(resources / "LocalizableAccessibility_en.json")
            << R"({"Accessibility.CreditCardCell.Lbl": "%@|%@|%@|%@|%@|%@", "Accessibility.ExpiryDateExpired.Hint": "hint %@",
                  "Accessibility.UnknownCardType.Lbl": "unknown card"})";
    }

    // The fakes must be in place before the push, because showing the screen starts the loads.
    // Draining the loop then lets the queued answers arrive, so on return the page is built or its
    // error is showing. Each call makes a new scene and replaces the one held in screen.
    void open() {
        screen = ManagePaymentViewController::makeScene();
        auto owner = screen->presenter();
        owner->setPaymentMethodInteractor(std::make_shared<FakeWalletMethods>(answers));
        owner->setPaymentInteractor(std::make_shared<FakeWalletPayments>(answers));
        owner->setConfigurationInteractor(std::make_shared<FakeWalletContent>(answers));
        push(screen);
        loop->runUntilIdle();
    }
    std::shared_ptr<ManagePaymentPresenter> presenter() const { return screen->presenter(); }

    // The method rows of the page, top to bottom.
    std::vector<std::shared_ptr<veltroui::ExpandableView>> rows() const {
        // The stack also holds rows that are not stored methods, such as those for adding a method
        // and making a payment. The cast leaves them out, so an empty wallet gives an empty list
        // although the page is not empty.
        std::vector<std::shared_ptr<veltroui::ExpandableView>> found;
        for (const auto& view : screen->stackView()->arrangedSubviews()) {
            if (auto row = std::dynamic_pointer_cast<veltroui::ExpandableView>(view)) found.push_back(row);
        }
        return found;
    }
    std::vector<std::string> rowIds() const {
        std::vector<std::string> ids;
        for (const auto& row : rows()) ids.push_back(row->id());
        return ids;
    }
    // Null when no row has the id, which happens when the page was not built or the method has
    // been removed.
    std::shared_ptr<veltroui::ExpandableView> row(const std::string& id) const {
        for (const auto& each : rows()) {
            if (each->id() == id) return each;
        }
        return nullptr;
    }
    // Looked up in the presenter on every call, so a test that goes through this helper after a
    // reload reads the record of the page as it is then.
    std::shared_ptr<veltro::ManagePaymentView> record(const std::string& id) const {
        return presenter()->recordFor(id);
    }
    // The wallet of one stored method, its row opened; the row's controls.
    std::shared_ptr<veltro::ManagePaymentView> openTheOnlyRow(const json& method) {
        // The list is replaced, not extended, and must be set before open(), which loads it. The
        // id is taken from the JSON with at(), so a method without an id throws here instead of
        // opening the wrong row.
        answers->methods = {stored(method)};
        open();
        tapHeader(method.at("id").get<std::string>());
        return record(method.at("id").get<std::string>());
    }
    void tapHeader(const std::string& id) {
        auto tapped = row(id);
        // A failed ASSERT in a helper leaves the helper but not the test that called it, so the id
        // is printed to show which step went wrong.
        ASSERT_TRUE(tapped) << id;
        tapped->headerTapped();
        loop->runUntilIdle();
    }
    // Replaces the whole text of the field rather than adding to it: typing "123" over "30301"
    // gives "123". The drain afterwards lets the change reach the presenter, so Save can be
    // checked on the next line.
    void type(const std::shared_ptr<veltro::ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(UIDriver::replaceText(field, text).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Segment 0 is yes, the card holder is the account owner, and segment 1 is no. Rows of bank
    // accounts have no such question and would fail the first assertion.
    void answerOwnership(const std::string& id, bool owner) {
        auto question = record(id)->creditCardOwnershipView;
        ASSERT_TRUE(question);
        ASSERT_TRUE(UIDriver::selectSegment(question->optionSelector(), owner ? 0 : 1).ok());
        loop->runUntilIdle();
    }
    // False for a disabled button and also for a record that has no Save button.
    bool saveEnabled(const std::string& id) const {
        auto button = record(id)->saveButton;
        return button && button->isEnabled();
    }
    // Waits in three steps: the first drain delivers the server's answer, the clock is then moved
    // past the notice, and the last drain delivers the reload. A test that wants to look at the
    // page between these steps taps the button itself. After a refused save the wait just passes.
    void tapSave(const std::string& id) {
        ASSERT_TRUE(UIDriver::tapButton(record(id)->saveButton).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        // The saved notice shows for two seconds before the page reloads.
        loop->advance(2.5);
        loop->runUntilIdle();
    }
    // Opens the method's row and taps its Remove; the alert that shows.
    std::shared_ptr<platform::AlertController> askToRemove(const std::string& id) {
        // The presenter's removeButtonTapped() takes no id and works on the row that is open, so
        // the row has to be opened first. The alert returned may be the removal question or the
        // refusal; the caller tells them apart by the message.
        tapHeader(id);
        presenter()->removeButtonTapped();
        loop->runUntilIdle();
        return shownAlert();
    }
    // Moves the clock like tapSave(), because confirming a removal shows a timed notice before the
    // page reloads. For Cancel, Continue or OK the extra time does no harm. A test that must see
    // the notice taps the alert without this helper.
    void tapAlert(const std::string& title) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "no alert for " << title;
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, title).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        loop->advance(2.5);
        loop->runUntilIdle();
    }

    // Shared with the fakes of the screen that open() made last. Changing what it points to
    // affects that screen at once; assigning a new object has no effect until the next open().
    std::shared_ptr<WalletAnswers> answers;
    // The scene made last. Calls on it or its presenter are valid only after open().
    std::shared_ptr<ManagePaymentViewController> screen;
};

// --- Listing -----------------------------------------------------------------------

TEST_F(ManagePaymentTest, PrimaryAndAutomaticMethodsComeFirstAndMethodsWithoutFlagsAreListedAsPlain) {
    // Erasing the flags differs from setting them to false: the entity then has no value for them,
    // and a listing that kept just the methods marked false as plain would lose this one.
    json withoutFlags = card("PM-N", "No flags");
    withoutFlags.erase("isPrimary");
    withoutFlags.erase("isAutopay");
    json autopay = card("PM-A", "Autopay");
    autopay["isAutopay"] = true;
    json primary = card("PM-P", "Primary");
    primary["isPrimary"] = true;
    json onlyAutopayFlag = card("PM-F", "Autopay flag only");
    onlyAutopayFlag.erase("isPrimary");
    onlyAutopayFlag["isAutopay"] = false;
    // Stored in the order 1, A, N, P, F and expected as A, P, 1, N, F. The two flagged methods
    // move to the front, and within the flagged and the plain group the stored order is kept.
    answers->methods = {stored(card("PM-1", "First plain")), stored(autopay), stored(withoutFlags), stored(primary),
                        stored(onlyAutopayFlag)};
    open();
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"PM-A", "PM-P", "PM-1", "PM-N", "PM-F"}));
    // A row without a record could be seen but not edited, so each listed id must have both.
    for (const auto& id : rowIds()) EXPECT_TRUE(record(id)) << id;

    // The method without flags can be opened, edited and saved like any other.
    tapHeader("PM-N");
    EXPECT_EQ(presenter()->currentPaymentEntity()->id, "PM-N");
    type(record("PM-N")->nickname, "Renamed");
    EXPECT_TRUE(saveEnabled("PM-N"));
    tapSave("PM-N");
    ASSERT_EQ(answers->sent.size(), 1u);
    EXPECT_EQ(answers->sent[0].id, "PM-N");
    EXPECT_EQ(answers->sent[0].body["nickname"], "Renamed");
}

TEST_F(ManagePaymentTest, AnEmptyWalletStillOffersTheAddAndPaymentRowsAndReportsThePage) {
    open();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(UIDriver::findText(window, veltro::getLocalizedString("ManagePayment.AddPayment.Title")));
    EXPECT_TRUE(UIDriver::findText(window, veltro::getLocalizedString("Billing.Summary.MakePayment")));
    bool reported = false;
    // The name is searched for the page's words instead of being compared whole, so whatever else
    // the event name holds does not matter.
    for (const auto& event : analytics->events) reported = reported || event.name.find("Manage Payment Methods") != std::string::npos;
    EXPECT_TRUE(reported);
}

// A failed load of the future payments, or ownership texts that are missing,
// show an error and build no rows; a failed policy load builds the page. The
// future payments' failure is reported as the wallet's error page; missing
// texts are not reported, and a page not built is not reported either.
TEST_F(ManagePaymentTest, ALoadThatFailsShowsTheErrorWithoutRowsButAPolicyFailureDoesNot) {
    // One load or text fails in each case. Whether the page is built and whether an alert shows
    // are opposites, so the single built member decides both expectations. The message is absent
    // for the policy case, where no alert is due.
    struct Case {
        const char* name;
        bool futureFails;
        bool policyFails;
        bool questionMissing;
        bool disclaimerMissing;
        bool built;
        std::optional<std::string> message;
        std::size_t walletPages;
    };
    // Either missing text gives this same message, and it is compared exactly.
    const std::string missing = "AEM Content recieved nil";
    for (const Case& c : std::vector<Case>{{"future payments", true, false, false, false, false, "Future payments are unavailable.", 1},
                                           {"ownership question", false, false, true, false, false, missing, 0},
                                           {"ownership disclaimer", false, false, false, true, false, missing, 0},
                                           {"policy", false, true, false, false, true, std::nullopt, 1}}) {
        SCOPED_TRACE(c.name);
        // New answers for each case keep the failure of the last one from leaking into the next.
        // This has to come before open(), which passes the pointer to the new fakes.
        answers = std::make_shared<WalletAnswers>();
        answers->methods = {stored(card("PM-1", "Card"))};
        if (c.futureFails) {
            answers->futureError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL,
                                                                         std::nullopt, "Future payments are unavailable.");
        }
        answers->policyFails = c.policyFails;
        if (c.questionMissing) answers->poofQuestion.reset();
        if (c.disclaimerMissing) answers->poofDisclaimer.reset();
        // The recorder lives through the whole test, so it is emptied before each opening;
        // otherwise the page counts of earlier cases would add up.
        analytics->events.clear();
        open();
        EXPECT_EQ(rows().size(), c.built ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(shownAlert()), !c.built);
        if (c.message && shownAlert()) {
            EXPECT_EQ(shownAlert()->message(), c.message);
        }
        std::size_t walletPages = 0;
        for (const auto& event : analytics->events) {
            // Counted rather than just found, so a page that is reported twice, or reported both
            // as built and as failed, is caught.
            if (event.kind == "page" && event.name.find("Manage Payment Methods") != std::string::npos) ++walletPages;
        }
        EXPECT_EQ(walletPages, c.walletPages);
        // An alert left open would still be there in the next case and be taken for its result.
        // Dismissing it and going back to the root gives every case the same starting point.
        if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alert->actions().front()->title());
        loop->runUntilIdle();
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// --- Rows -----------------------------------------------------------------------------

TEST_F(ManagePaymentTest, RowsAreKeyedByMethodIdAndTheSummaryShowsOnlyTheLastFourDigits) {
    // The gateway may send a number that is not masked. If it reached the page whole, the search
    // for "41111111" would find it inside 4111111111111111, while the four digits "1111" that are
    // allowed do not contain that text. For the account 987654321, "4321" may show and "98765" may
    // not.
    json whole = card("PM-W", "Whole number");
    whole["number"] = "4111111111111111";
    json checking = {{"id", "PM-C"}, {"type", "CHECKING_ACCOUNT"}, {"creditCardType", "CHECKING"},
                     {"number", "987654321"}, {"nickname", "Checking"}, {"isPrimary", true}, {"isAutopay", false}};
    answers->methods = {stored(whole), stored(checking)};
    open();
    // The primary account is stored second but listed first. PM-W therefore has one index in the
    // answer and another on the page, and the checks below would fail if rows were matched to
    // methods by position.
    ASSERT_EQ(rowIds(), (std::vector<std::string>{"PM-C", "PM-W"}));
    for (const auto& [id, digits, hidden] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"PM-W", "1111", "41111111"}, {"PM-C", "4321", "98765"}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(UIDriver::findText(window, "••••" + digits));
        EXPECT_FALSE(UIDriver::findText(window, hidden, platform::TextMatch::contains));
    }
    // The second row's header opens the second method, whatever its place.
    tapHeader("PM-W");
    EXPECT_EQ(presenter()->currentPaymentEntity()->id, "PM-W");
    // The presenter's own Save button must be that of the open row, as its save and remove actions
    // work on the current method.
    EXPECT_EQ(presenter()->saveButton(), record("PM-W")->saveButton);
    EXPECT_TRUE(row("PM-W")->isExpanded());
    EXPECT_FALSE(row("PM-C")->isExpanded());
}

TEST_F(ManagePaymentTest, OneRowIsOpenAtATimeAndEditsAskBeforeTheyAreLost) {
    answers->methods = {stored(card("PM-1", "First")), stored(card("PM-2", "Second"))};
    open();
    tapHeader("PM-1");
    tapHeader("PM-2");
    EXPECT_FALSE(shownAlert()) << "no edits, no question";
    EXPECT_FALSE(row("PM-1")->isExpanded());
    EXPECT_TRUE(row("PM-2")->isExpanded());

    // Five digits make a valid ZIP code, and 30301 differs from the stored 62701, so this is an
    // edit that could be saved and would be lost.
    type(record("PM-2")->zipCode, "30301");
    EXPECT_TRUE(saveEnabled("PM-2"));
    tapHeader("PM-1");
    ASSERT_TRUE(shownAlert());
    tapAlert(veltro::getLocalizedString("Cancel"));
    EXPECT_TRUE(row("PM-2")->isExpanded());
    EXPECT_FALSE(row("PM-1")->isExpanded());
    EXPECT_EQ(record("PM-2")->zipCode->text(), "30301");

    tapHeader("PM-1");
    tapAlert(veltro::getLocalizedString("Continue"));
    // Continue both undoes the edits and completes the tap that raised the question: the first row
    // is open afterwards without a second tap.
    EXPECT_EQ(record("PM-2")->zipCode->text(), "62701") << "the stored value is back";
    EXPECT_FALSE(saveEnabled("PM-2"));
    EXPECT_FALSE(row("PM-2")->isExpanded());
    EXPECT_TRUE(row("PM-1")->isExpanded());
    // With the edits undone nothing is pending, so leaving the row needs no further question.
    EXPECT_TRUE(presenter()->canProceed());
}

// Whichever edit came last, an unsaved one is never dropped without the alert.
TEST_F(ManagePaymentTest, EveryKindOfUnsavedEditAsksBeforeAnotherRowOpens) {
    json undefinedOwner = card("PM-1", "First");
    // With the stored answer undefined, choosing either segment counts as a change. With "true"
    // stored, answering yes would give back the stored value.
    undefinedOwner["isCardAOOwned"] = "undefined";
    answers->methods = {stored(undefinedOwner), stored(card("PM-2", "Second"))};
    open();
    struct Case {
        const char* name;
        std::function<void()> edit;
    };
    // Each case ends on a step that could hide the edit if the presenter remembered just the
    // latest change. In the last one the nickname is typed back to its stored value, which must
    // not clear the ownership answer still pending.
    const std::vector<Case> cases{
        {"a text, then the ownership answer",
         [&] {
             type(record("PM-1")->nickname, "Edited");
             answerOwnership("PM-1", true);
         }},
        {"the primary switch alone", [&] { ASSERT_TRUE(UIDriver::toggle(record("PM-1")->primarySwitch).ok()); }},
        {"the ownership answer, then a text typed back", [&] {
             answerOwnership("PM-1", false);
             type(record("PM-1")->nickname, "First");
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on, PM-2 is open and PM-1 closed, so PM-1 is opened again. PM-2 has
        // no edits, so this tap raises no question.
        if (!row("PM-1")->isExpanded()) tapHeader("PM-1");
        c.edit();
        // The toggle case calls UIDriver directly and does not drain the loop as type() and
        // answerOwnership() do.
        loop->runUntilIdle();
        EXPECT_FALSE(presenter()->canProceed());
        tapHeader("PM-2");
        ASSERT_TRUE(shownAlert());
        tapAlert(veltro::getLocalizedString("Continue"));
        EXPECT_TRUE(row("PM-2")->isExpanded());
        EXPECT_EQ(record("PM-1")->nickname->text(), "First");
        EXPECT_FALSE(record("PM-1")->primarySwitch->isOn());
    }
}

TEST_F(ManagePaymentTest, BackWithUnsavedEditsAsksAndContinueLeaves) {
    answers->methods = {stored(card("PM-1", "First"))};
    open();
    tapHeader("PM-1");
    type(record("PM-1")->nickname, "Edited");
    screen->backButtonClicked();
    loop->runUntilIdle();
    tapAlert(veltro::getLocalizedString("Cancel"));
    // Cancel must keep the edits as well as the screen, as the second press of Back asks again
    // only because they are still there.
    EXPECT_EQ(topScreen(), screen);
    screen->backButtonClicked();
    loop->runUntilIdle();
    tapAlert(veltro::getLocalizedString("Continue"));
    EXPECT_NE(topScreen(), screen);
}

// Back asks only over unsaved edits; each time it asks, the warning is reported
// with the alert's message before the user answers.
TEST_F(ManagePaymentTest, BackAsksOnlyOverUnsavedEditsAndReportsEachAsking) {
    answers->methods = {stored(card("PM-1", "First"))};
    // Collects the message of every warning page reported since the events were last cleared. A
    // warning without a message gives an empty string instead of being skipped, so the number of
    // entries is still the number of warnings.
    const auto warnings = [&] {
        std::vector<std::string> messages;
        for (const auto& event : analytics->events) {
            if (event.kind != "page" || event.name.find("Warning") == std::string::npos) continue;
            const auto message = event.data.find("app.message");
            messages.push_back(message == event.data.end() ? "" : message->second);
        }
        return messages;
    };
    // Two ways to have nothing unsaved: no row open at all, and a row opened but left as it was.
    // Back leaves the screen in both, which is why each round opens a new one.
    for (const bool expand : {false, true}) {
        SCOPED_TRACE(expand ? "a row open, unchanged" : "no row open");
        open();
        if (expand) tapHeader("PM-1");
        analytics->events.clear();
        screen->backButtonClicked();
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert());
        EXPECT_NE(topScreen(), screen);
        EXPECT_TRUE(warnings().empty());
    }

    open();
    tapHeader("PM-1");
    type(record("PM-1")->nickname, "Edited");
    // Cleared after the edit, so what opening the page and the row reported is not counted.
    analytics->events.clear();
    const std::string message = veltro::getLocalizedString("ManagePayment.CollapseCellWarningMessage");
    for (int asked = 1; asked <= 2; ++asked) {
        screen->backButtonClicked();
        loop->runUntilIdle();
        // The events are not cleared between rounds, so the list grows: one message after the
        // first press, two equal ones after the second. It is checked while the alert is still up,
        // which shows that the report does not wait for the answer.
        EXPECT_EQ(warnings(), std::vector<std::string>(asked, message));
        tapAlert(veltro::getLocalizedString("Cancel"));
        EXPECT_EQ(topScreen(), screen);
        EXPECT_EQ(record("PM-1")->nickname->text(), "Edited");
    }
}

TEST_F(ManagePaymentTest, TheAddAndPaymentRowsOpenTheirScreensAfterAskingAboutUnsavedEdits) {
    answers->methods = {stored(card("PM-1", "First"))};
    open();
    // These rows carry no method id, so they are found and tapped by their localized title.
    const auto tapRow = [&](const std::string& key) {
        ASSERT_TRUE(UIDriver::tapText(window, veltro::getLocalizedString(key)).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    };
    tapHeader("PM-1");
    type(record("PM-1")->nickname, "Edited");
    tapRow("ManagePayment.AddPayment.Title");
    tapAlert(veltro::getLocalizedString("Cancel"));
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(record("PM-1")->nickname->text(), "Edited");
    tapRow("ManagePayment.AddPayment.Title");
    tapAlert(veltro::getLocalizedString("Continue"));
    // The cast checks that Continue went on to the row that was tapped and did not merely drop the
    // edits. The flag tells the add screen that it was opened from the wallet.
    auto adding = std::dynamic_pointer_cast<veltro::AddPaymentMethodViewController>(topScreen());
    ASSERT_TRUE(adding);
    EXPECT_TRUE(adding->addCardFromManagePayment);

    // Back on the wallet (past the add screen's own load error, which the
    // test's gateway does not answer) the page is loaded again, without the edits.
    if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alert->actions().front()->title());
    // Coming back makes the page load again, so the stored nickname returns from the fake's answer
    // and the dropped edit must not reappear.
    selectedStack()->popToViewController(screen, false);
    loop->runUntilIdle();
    EXPECT_TRUE(presenter()->canProceed());
    EXPECT_EQ(record("PM-1")->nickname->text(), "First");
    tapRow("Billing.Summary.MakePayment");
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::MakePaymentViewController>(topScreen())) << "no edits: at once";
}

TEST_F(ManagePaymentTest, ReturnMovesFromTheExpiryToTheZipCodeToTheNickname) {
    answers->methods = {stored(card("PM-1", "First"))};
    open();
    tapHeader("PM-1");
    auto fields = record("PM-1");
    // The expiry step calls the presenter's Return handler directly, while the step from the ZIP
    // code presses Return through the driver. The second press relies on the focus that the first
    // has moved.
    presenter()->carrierTextFieldShouldReturn(*fields->expirationDate);
    EXPECT_TRUE(fields->zipCode->isFirstResponder());
    ASSERT_TRUE(UIDriver::pressReturn(fields->zipCode).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(fields->nickname->isFirstResponder());
}

// --- Saving -----------------------------------------------------------------------------

TEST_F(ManagePaymentTest, ACardIsSavedWhenItsFieldsAreValidAndChanged) {
    // The unanswered ownership question lets the test reach every condition for Save in turn: a
    // changed field, an answer, and a ZIP code of full length.
    json undefinedOwner = card("PM-1", "Travel");
    undefinedOwner["isCardAOOwned"] = "undefined";
    auto rowFields = openTheOnlyRow(undefinedOwner);
    // An unanswered question reads as not the owner, so this value alone cannot tell "no" from
    // "not answered".
    EXPECT_FALSE(rowFields->creditCardOwnershipView->isAccountOwner());
    type(rowFields->nickname, "Work");
    EXPECT_FALSE(saveEnabled("PM-1")) << "the ownership question is unanswered";
    answerOwnership("PM-1", true);
    EXPECT_TRUE(saveEnabled("PM-1"));
    type(rowFields->zipCode, "123");
    EXPECT_FALSE(saveEnabled("PM-1")) << "a short ZIP code";
    type(rowFields->zipCode, "30301");
    EXPECT_TRUE(saveEnabled("PM-1"));
    // Opening the page has already loaded the methods, so the reload is shown by a rise over this
    // value and not by a fixed count.
    const int loadsBefore = answers->methodLoads;
    tapSave("PM-1");
    ASSERT_EQ(answers->sent.size(), 1u);
    EXPECT_EQ(answers->sent[0].kind, "card");
    EXPECT_EQ(answers->sent[0].id, "PM-1");
    // All the editable values are sent, the unchanged expiry included, but not the card number,
    // the card type or the automatic payment flag. The answer goes out as the boolean true.
    EXPECT_EQ(answers->sent[0].body,
              (json{{"type", "CREDIT_CARD"}, {"expDate", "08/29"}, {"nickname", "Work"}, {"zip", "30301"},
                    {"isPrimary", false}, {"isCardAOOwned", true}}));
    EXPECT_GT(answers->methodLoads, loadsBefore) << "the page reloads after a save";
    EXPECT_FALSE(row("PM-1")->isExpanded());
}

// A card whose stored expiry has passed is saved only with an expiry to come,
// whatever else was changed.
TEST_F(ManagePaymentTest, AnExpiredCardIsSavedOnlyWithAnExpiryToCome) {
    // January 2020 lies well before the fixed clock, so the card counts as expired however the end
    // of the month is treated.
    json expired = card("PM-1", "Travel");
    expired["expDate"] = "01/20";
    auto fields = openTheOnlyRow(expired);
    type(fields->nickname, "Work");
    EXPECT_FALSE(saveEnabled("PM-1")) << "only the nickname changed";
    fields->expirationDate->setValue("09/30");
    // The value is set in code, so the presenter is told of the change by hand; its checks for
    // Save run in this call.
    presenter()->carrierTextFieldChanged(*fields->expirationDate);
    ASSERT_TRUE(saveEnabled("PM-1"));
    tapSave("PM-1");
    ASSERT_EQ(answers->sent.size(), 1u);
    EXPECT_EQ(answers->sent[0].body["expDate"], "09/30");
    EXPECT_EQ(answers->sent[0].body["nickname"], "Work");
}

TEST_F(ManagePaymentTest, TypingTheStoredValueBackDisablesSaveAndAFailedSaveKeepsTheEdits) {
    answers->methods = {stored(card("PM-1", "Travel"))};
    open();
    tapHeader("PM-1");
    type(record("PM-1")->nickname, "Other");
    EXPECT_TRUE(saveEnabled("PM-1"));
    // Save compares the present text with the stored one and does not just remember that something
    // was typed, so going back to "Travel" leaves nothing to save.
    type(record("PM-1")->nickname, "Travel");
    EXPECT_FALSE(saveEnabled("PM-1"));
    type(record("PM-1")->nickname, "Other");
    answers->writeError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL);
    // Tapped without tapSave(), since a refused save has no success notice to wait for and the
    // alert should be checked as soon as the answer is in.
    ASSERT_TRUE(UIDriver::tapButton(record("PM-1")->saveButton).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(shownAlert()) << "the error shows";
    EXPECT_EQ(record("PM-1")->nickname->text(), "Other");
    EXPECT_TRUE(row("PM-1")->isExpanded());
    EXPECT_TRUE(saveEnabled("PM-1")) << "it can be tried again";
}

// A debit card or savings account either sends its body or says why it cannot be saved.
TEST_F(ManagePaymentTest, DebitAndSavingsRowsSendTheirBodyOrSayWhyNot) {
    json debit = card("PM-D", "Debit");
    debit["type"] = "DEBIT_CARD";
    json debitWithoutZip = card("PM-X", "Debit without ZIP");
    debitWithoutZip["type"] = "DEBIT_CARD";
    // The card is otherwise the same as the one before, so the missing ZIP code alone must be what
    // keeps it from being saved after a valid change of nickname.
    debitWithoutZip.erase("zip");
    json savings = {{"id", "PM-S"}, {"type", "SAVINGS_ACCOUNT"}, {"creditCardType", "SAVINGS"}, {"number", "*****7788"},
                    {"nickname", "Savings"}, {"isPrimary", false}, {"isAutopay", false}};
    answers->methods = {stored(debit), stored(debitWithoutZip), stored(savings)};
    open();
    struct Case {
        std::string id;
        std::optional<json> body;  // none: Save stays disabled with a message
    };
    for (const Case& c : std::vector<Case>{
             {"PM-D", json{{"type", "DEBIT_CARD"}, {"expDate", "08/29"}, {"nickname", "Renamed"}, {"zip", "62701"},
                           {"isPrimary", false}, {"isCardAOOwned", true}}},
             {"PM-X", std::nullopt},
             {"PM-S", json{{"type", "SAVINGS_ACCOUNT"}, {"nickname", "Renamed"}, {"isPrimary", false}}}}) {
        SCOPED_TRACE(c.id);
        // The requests of earlier cases are dropped, so exactly one must be there after each save.
        answers->sent.clear();
        tapHeader(c.id);
        type(record(c.id)->nickname, "Renamed");
        if (!c.body) {
            EXPECT_FALSE(saveEnabled(c.id));
            // The notice is created for a row that cannot be saved; for the other rows the record
            // holds none, as checked further down.
            ASSERT_TRUE(record(c.id)->saveNotice);
            EXPECT_FALSE(record(c.id)->saveNotice->isHidden());
            EXPECT_EQ(record(c.id)->saveNotice->text(), veltro::getLocalizedString("ManagePayment.CannotSave.Message"));
            // Undoes the edit that could not be saved. Without this the next header tap would
            // raise the question about unsaved edits, and the savings row would stay closed.
            presenter()->resetFields();
            continue;
        }
        EXPECT_FALSE(record(c.id)->saveNotice);
        ASSERT_TRUE(saveEnabled(c.id));
        tapSave(c.id);
        ASSERT_EQ(answers->sent.size(), 1u);
        EXPECT_EQ(answers->sent[0].id, c.id);
        // The debit card sends the same members as a credit card, under its own type. The savings
        // account sends just its type, nickname and primary flag, as it has no expiry, ZIP code or
        // card holder.
        EXPECT_EQ(answers->sent[0].body, *c.body);
    }
}

TEST_F(ManagePaymentTest, TheBankAccountsPrimarySwitchAloneEnablesSave) {
    json checking = {{"id", "PM-C"}, {"type", "CHECKING_ACCOUNT"}, {"number", "*****4321"}, {"nickname", "Checking"},
                     {"isPrimary", false}, {"isAutopay", false}};
    // Another method is primary at first, so that switching the account on is a real change. It
    // also allows checking that the switch of a method that is already primary cannot be turned
    // off.
    json primary = card("PM-1", "Primary card");
    primary["isPrimary"] = true;
    answers->methods = {stored(primary), stored(checking)};
    open();
    tapHeader("PM-1");
    EXPECT_FALSE(record("PM-1")->primarySwitch->isEnabled()) << "the primary method stays primary";
    tapHeader("PM-C");
    EXPECT_FALSE(record("PM-C")->creditCardOwnershipView);
    ASSERT_TRUE(UIDriver::toggle(record("PM-C")->primarySwitch).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(saveEnabled("PM-C"));
    tapSave("PM-C");
    ASSERT_EQ(answers->sent.size(), 1u);
    // The nickname is sent although it was not edited, so the body describes the account as a
    // whole and not just the change.
    EXPECT_EQ(answers->sent[0].body, (json{{"type", "CHECKING_ACCOUNT"}, {"nickname", "Checking"}, {"isPrimary", true}}));
}

// A save the server took offers the survey over the wallet; one it refused does not.
TEST_F(ManagePaymentTest, OnlyASavedChangeOffersTheSurvey) {
    auto& survey = platform::SurveyService::shared();
    // Targeting is set to pass, so a missing survey means that none was asked for, not that the
    // service turned the user away.
    survey.setTargetingPasses(true);
    answers->methods = {stored(card("PM-1", "Travel"))};
    open();
    tapHeader("PM-1");
    type(record("PM-1")->nickname, "Other");
    answers->writeError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL);
    // The helper moves the clock past the notice time even though the save is refused, so a survey
    // offered late would also be noticed by the check that follows.
    tapSave("PM-1");
    EXPECT_EQ(survey.targetingEvaluations(), 0) << "a refused save offers no survey";

    answers->writeError = nullptr;
    auto error = shownAlert();
    ASSERT_TRUE(error) << "the refusal shows";
    // The error alert is dismissed before the second try. The edit is still in the field, so Save
    // can be tapped again without typing.
    tapAlert(error->actions().front()->title());
    const int loadsBefore = answers->methodLoads;
    tapSave("PM-1");
    EXPECT_GT(answers->methodLoads, loadsBefore) << "the page reloads after a save";
    // The counts cover the whole test, so exactly 1 here says that the refused save added nothing
    // and that the accepted one was evaluated once.
    EXPECT_EQ(survey.targetingEvaluations(), 1);
    ASSERT_EQ(survey.displayRequests().size(), 1u);
    EXPECT_NE(survey.displayRequests()[0].find("ManagePayment"), std::string::npos) << survey.displayRequests()[0];
}

// --- Removing -----------------------------------------------------------------------------

TEST_F(ManagePaymentTest, RemovalIsRefusedWhileAPaymentOtherThanTheAutomaticOneDrawsOnTheMethod) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<rizirara::FuturePayment>> future;
        bool autopay;
        bool refused;
    };
    // A payment without a type is refused like a scheduled one, so removal goes ahead only where
    // nothing but an automatic payment is known to draw on the method. PM-9's payment shows that
    // the method id is compared and not just whether future payments exist.
    const std::vector<Case> cases{
        {"scheduled", {coming("PM-1", "SCHEDULED")}, false, true},
        {"arrangement", {coming("PM-1", "ARRANGEMENT")}, false, true},
        {"without a type", {coming("PM-1", std::nullopt)}, false, true},
        {"another method's", {coming("PM-9", "SCHEDULED")}, false, false},
        {"its own automatic payment", {coming("PM-1", "AUTOPAY")}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers = std::make_shared<WalletAnswers>();
        json method = card("PM-1", "Travel");
        method["isAutopay"] = c.autopay;
        // The second method is there so that the page still has a row after the removal and the
        // remaining list can be compared.
        answers->methods = {stored(method), stored(card("PM-9", "Other"))};
        answers->future = c.future;
        open();
        auto alert = askToRemove("PM-1");
        ASSERT_TRUE(alert);
        // Both outcomes show an alert, so they are told apart by its message and by whether a
        // request was sent.
        if (c.refused) {
            EXPECT_EQ(alert->message(), veltro::getLocalizedString("Billing.Payment.Arrangement.Delete"));
            tapAlert(veltro::getLocalizedString("OK"));
            EXPECT_TRUE(answers->sent.empty());
        } else {
            if (c.autopay) {
                EXPECT_EQ(alert->message(), veltro::getLocalizedString("ManagePayment.RemoveAutoPayPaymentMethodWarningMessage"));
            } else {
                // The nickname fills the slot of the format that SetUp() wrote: "Remove %@?" with
                // Travel gives "Remove Travel?".
                EXPECT_EQ(alert->message(), "Remove Travel?");
            }
            // The fake does not take the method out of its list when it is deleted. The test sets
            // the list that the reload should find, and must do so before confirming, as
            // tapAlert() runs the reload too.
            answers->methods = {stored(card("PM-9", "Other"))};
            tapAlert(veltro::getLocalizedString("ManagePayment.Delete.Title"));
            ASSERT_EQ(answers->sent.size(), 1u);
            EXPECT_EQ(answers->sent[0].kind, "delete");
            // The delete body carries the automatic payment flag of the method, so it is true in
            // the last case and false in the others that get this far.
            EXPECT_EQ(answers->sent[0].body, (json{{"type", "CREDIT_CARD"}, {"isAutopay", c.autopay}}));
            EXPECT_EQ(rowIds(), std::vector<std::string>{"PM-9"});
        }
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Each showing of the removal question is reported as the wallet's warning
// with the question's title; the refusal alert reports nothing.
TEST_F(ManagePaymentTest, TheRemovalQuestionIsReportedEachTimeItShowsAndTheRefusalIsNot) {
    answers->methods = {stored(card("PM-1", "Travel")), stored(card("PM-2", "Other"))};
    // Gives PM-2 a scheduled payment, so one page has both a method that may be removed and one
    // that is refused.
    answers->future = {coming("PM-2", "SCHEDULED")};
    open();
    const auto warnings = [&] {
        std::vector<std::string> messages;
        for (const auto& event : analytics->events) {
            if (event.kind != "page" || !event.name.ends_with("Warning")) continue;
            const auto message = event.data.find("app.message");
            messages.push_back(message == event.data.end() ? "" : message->second);
        }
        return messages;
    };
    const std::string title = veltro::getLocalizedString("ManagePayment.RemovePaymentMethodWarningTitle");
    ASSERT_TRUE(askToRemove("PM-1"));
    tapAlert(veltro::getLocalizedString("Cancel"));
    // Cancel leaves the row open, so Remove can be tapped again directly. Going through
    // askToRemove() would tap the header of an open row.
    presenter()->removeButtonTapped();
    loop->runUntilIdle();
    tapAlert(veltro::getLocalizedString("Cancel"));
    // Two showings give two entries, although both were cancelled. What is reported is the title
    // of the question and not the longer message that names the method.
    EXPECT_EQ(warnings(), (std::vector<std::string>{title, title}));
    EXPECT_TRUE(answers->sent.empty()) << "Cancel sends nothing";
    EXPECT_TRUE(row("PM-1")->isExpanded());

    auto refusal = askToRemove("PM-2");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message(), veltro::getLocalizedString("Billing.Payment.Arrangement.Delete"));
    tapAlert(veltro::getLocalizedString("OK"));
    // The count still stands at the two from PM-1, so neither the refusal nor opening the second
    // row added a warning.
    EXPECT_EQ(warnings().size(), 2u) << "the refusal is not reported";
}

// A removal the server took confirms it with the success notice, then the
// page is built again without the method and with every row closed; unlike a
// saved change, it offers no survey.
TEST_F(ManagePaymentTest, ARemovalConfirmsThenRebuildsThePageWithoutASurvey) {
    auto& survey = platform::SurveyService::shared();
    // With targeting set to pass, a survey offered after the removal would be counted, which gives
    // the zero at the end its meaning.
    survey.setTargetingPasses(true);
    answers->methods = {stored(card("PM-1", "Travel")), stored(card("PM-9", "Other"))};
    open();
    auto alert = askToRemove("PM-1");
    ASSERT_TRUE(alert);
    answers->methods = {stored(card("PM-9", "Other"))};
    // Tapped without tapAlert(), which would move the clock past the success notice before it
    // could be seen.
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, veltro::getLocalizedString("ManagePayment.Delete.Title")).ok())
        << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(UIDriver::findText(window, veltro::getLocalizedString("AccountPreferences.Success")));
    // The notice has to run out before the page is loaded again, so the old row may still be there
    // until this point.
    loop->advance(2.5);
    loop->runUntilIdle();
    EXPECT_EQ(rowIds(), std::vector<std::string>{"PM-9"});
    EXPECT_FALSE(row("PM-9")->isExpanded());
    // The removed method must not stay the current one, or a later save or removal would work on a
    // method that is gone.
    EXPECT_FALSE(presenter()->currentPaymentEntity());
    EXPECT_EQ(survey.targetingEvaluations(), 0);
    EXPECT_TRUE(survey.displayRequests().empty());
}

TEST_F(ManagePaymentTest, ARemovalTheServerRefusesShowsTheErrorAndKeepsTheMethod) {
    answers->methods = {stored(card("PM-1", "Travel")), stored(card("PM-9", "Other"))};
    open();
    tapHeader("PM-1");
    // Taken after the page has been opened, so it must stay exactly the same if the refusal causes
    // no reload.
    const int loads = answers->methodLoads;
    presenter()->removeButtonTapped();
    loop->runUntilIdle();
    // Set before the alert is answered, as the confirmation sends the request and its outcome is
    // read during the drain inside tapAlert().
    answers->writeError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL);
    tapAlert(veltro::getLocalizedString("ManagePayment.Delete.Title"));
    ASSERT_EQ(answers->sent.size(), 1u);
    EXPECT_TRUE(shownAlert()) << "the error shows";
    EXPECT_EQ(answers->methodLoads, loads) << "the page is not loaded again";
    EXPECT_EQ(rowIds(), (std::vector<std::string>{"PM-1", "PM-9"}));
    EXPECT_TRUE(row("PM-1")->isExpanded());
}

// A method saved without a nickname (none, or a blank one) is named by its
// kind and last digits: in its row's header, read out, and when it is removed.
TEST_F(ManagePaymentTest, AMethodSavedWithoutANicknameIsNamedByItsKindAndLastDigits) {
    // The card has an empty nickname and the account below has no nickname key at all; both must
    // lead to the same kind of name.
    json blank = card("PM-1", "");
    json account = {{"id", "PM-2"},          {"type", "CHECKING_ACCOUNT"}, {"creditCardType", "CHECKING"},
                    {"number", "*****6789"}, {"isPrimary", false},         {"isAutopay", false}};
    answers->methods = {stored(blank), stored(account)};
    open();
    // The summary cell is the first view in the row's header, and it carries the label that is
    // read out for the method.
    auto header = [&](const std::string& id) {
        return std::dynamic_pointer_cast<platform::View>(row(id)->headerStackView()->arrangedSubviews().front());
    };
    ASSERT_TRUE(header("PM-1") && header("PM-2"));
    // Built from the card type and the last four digits: VISA with ************1111 gives
    // "Visa-*1111", and CHECKING with *****6789 gives "Checking-*6789".
    EXPECT_TRUE(UIDriver::findText(window, "Visa-*1111"));
    EXPECT_TRUE(UIDriver::findText(window, "Checking-*6789"));
    // The name fills the last slot of the label, where a nickname would stand, so just the end of
    // the label is compared.
    EXPECT_TRUE(header("PM-1")->accessibilityLabel().ends_with("|Visa-*1111")) << header("PM-1")->accessibilityLabel();
    tapHeader("PM-1");
    presenter()->removeButtonTapped();
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Remove Visa-*1111?");
}

// --- The summary cell -------------------------------------------------------------------------

TEST_F(ManagePaymentTest, TheSummaryIsReadOutFromWhatItShows) {
    json expiredPrimary = card("PM-E", "Old card");
    // January 2025 has passed on the fixed clock. Being both expired and primary is what makes
    // this row open without a tap.
    expiredPrimary["expDate"] = "01/25";
    expiredPrimary["isPrimary"] = true;
    json nameless = card("PM-U", "Unknown");
    // Without a card type and an expiry, the label must fall back to the unknown card text and
    // leave the expiry slot empty.
    nameless.erase("creditCardType");
    nameless.erase("expDate");
    answers->methods = {stored(expiredPrimary), stored(nameless)};
    open();
    EXPECT_TRUE(row("PM-E")->isExpanded()) << "an expired primary card opens at once";
    EXPECT_FALSE(row("PM-U")->isExpanded());
    auto header = [&](const std::string& id) {
        return std::dynamic_pointer_cast<platform::View>(row(id)->headerStackView()->arrangedSubviews().front());
    };
    // The slots are the card type, the masked digits read one by one, the expiry with its title,
    // the primary mark, an empty fifth slot and the nickname. The commas belong to the values and
    // not to the format.
    EXPECT_EQ(header("PM-E")->accessibilityLabel(),
              "VISA|••••one one one one |" + veltro::getLocalizedString("ManagePayment.Expired.Title") +
                  " 01/25,|Primary,||Old card");
    EXPECT_EQ(header("PM-E")->accessibilityHint(),
              "hint " + veltro::getLocalizedString("ManagePayment.Expired.Title") + " 01/25,");
    // The four bars after the digits enclose three empty slots, for the expiry, the primary mark
    // and the fifth value, so nothing is read out for what the card does not have.
    EXPECT_EQ(header("PM-U")->accessibilityLabel(), "unknown card|••••one one one one ||||Unknown");
    EXPECT_TRUE(header("PM-U")->accessibilityHint().empty());
    // The arrow is the entry's expand control and says so; the entry is heard by its summary.
    for (const char* id : {"PM-E", "PM-U"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(row(id)->expandControl()->isAccessibilityElement());
        EXPECT_EQ(row(id)->expandControl()->accessibilityLabel(),
                  veltro::NSLocalizedAccessibilityString("Accessibility.EditCardExpandBtn.lbl", "expand button"));
        // The row itself has no label, so the method is not read out a second time beside its
        // summary.
        EXPECT_TRUE(row(id)->accessibilityLabel().empty());
    }

    // An expired card cannot be saved until a date that has not passed is entered.
    auto fields = record("PM-E");
    type(fields->nickname, "Renamed");
    EXPECT_FALSE(saveEnabled("PM-E"));
    // The text is set in code and the presenter told by hand. The nickname edit from before is
    // still there, so the valid expiry is the one thing that changes Save from disabled to
    // enabled.
    fields->expirationDate->setText("09/30");
    presenter()->carrierTextFieldChanged(*fields->expirationDate);
    EXPECT_TRUE(saveEnabled("PM-E"));
}

} // namespace manage_payment_presenter_tests
