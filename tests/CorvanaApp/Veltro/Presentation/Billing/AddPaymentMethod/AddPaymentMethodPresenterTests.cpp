/*
 * Drives the add-payment-method form and its help pages through simulated touches and a fake
 * network, checking what appears on screen, what is sent, what is reported and what the listener
 * gets back. A typical test scripts server answers, opens the form with open(), fills it, then
 * reads the presenter, the recorded requests, the analytics events and the listener. Answers have
 * to be scripted before the load that uses them, and the loop has to run before queued work can be
 * judged. Some tables of cases pop the form between rows so nothing typed carries over, others
 * reuse it to show that a state can be undone. Both namespaces use one fixture class, so all tests
 * form a single GoogleTest suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Platform/UI/StackView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodTest.hpp"
#include "tests/CorvanaApp/support/SpacerRows.hpp"
#include "tests/support/TestPaths.hpp"

namespace add_payment_method_presenter_tests {

using veltro::testing::AddPaymentMethodTest;
using json = nlohmann::json;

// ---- The Save rule ---------------------------------------------------------

TEST_F(AddPaymentMethodTest, SaveIsEnabledOnlyForACompleteCardWithTheBrandsCodeLengthAndAnAnswer) {
    struct Case {
        const char* number;
        const char* code;
        // Unset means the ownership question is left untouched, which is not the same as answering
        // no: the kAmex row with false still enables Save.
        std::optional<bool> owner;
        bool enabled;
    };
    // The same codes swap outcome with the brand: 1234 fails under kVisa and passes under kAmex,
    // 123 the reverse. The last number differs from a valid one in its final digit. Its Luhn sum
    // is 8 for the doubled 4, 14 for seven doubled ones and 9 for the undoubled digits, 31 in all,
    // which is not a multiple of 10.
    const Case cases[] = {
        {kVisa, "123", true, true},      {kVisa, "1234", true, false},  {kAmex, "1234", false, true},
        {kAmex, "123", true, false},     {kVisa, "123", std::nullopt, false},
        {"4111111111111112", "123", true, false},  // fails the Luhn check
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " / " + c.code);
        open();
        fillCard(c.number, c.code);
        if (c.owner) answerOwnership(*c.owner);
        EXPECT_EQ(saveEnabled(), c.enabled);
        // Each row gets a new form. Without the pop, an ownership answer given in an earlier row
        // could still stand when the nullopt row expects Save to be off for lack of one.
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Typing in one field has to re-run the rule for another: the code 123 is valid when typed under
// kVisa and becomes too short the moment the number is kAmex, with the code field itself not
// touched.
TEST_F(AddPaymentMethodTest, ANumberChangedToAmexRejectsTheThreeDigitCodeAlreadyTyped) {
    open();
    fillCard(kVisa, "123");
    answerOwnership(true);
    ASSERT_TRUE(saveEnabled());
    type(presenter->cardNumberField, kAmex);
    EXPECT_FALSE(saveEnabled());
    // The error text belongs to the cell around the field, reached through parentView(), so both
    // the cell and its label are asserted before the text is read.
    auto cell = presenter->cvvField->parentView();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->errorLabelHolder());
    EXPECT_FALSE(cell->errorLabelHolder()->text().empty());
}

// Leaving the code field judges the code against the number typed: a
// three-digit code passes on its own, but not under an American Express
// number, and the field says so until a fitting code is left there.
TEST_F(AddPaymentMethodTest, LeavingTheCodeFieldJudgesTheCodeAgainstTheCardNumber) {
    open();
    type(presenter->cardNumberField, kAmex);
    auto cell = presenter->cvvField->parentView();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->errorLabelHolder());
    const std::string codeError = veltro::getLocalizedString("Validation.CVV.Alert");
    struct Step {
        const char* code;
        bool error;
    };
    // The order of the steps counts. The first leaves an error on the label, and only then can the
    // second show that leaving a fitting code clears it again.
    const Step steps[] = {{"123", true}, {"1234", false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.code);
        // Ending the edit is what triggers the judgement here, so the field has to hold the focus
        // before the text goes in.
        ASSERT_TRUE(presenter->cvvField->becomeFirstResponder());
        type(presenter->cvvField, step.code);
        ASSERT_TRUE(platform::UIDriver::endEditing(presenter->cvvField).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(cell->errorLabelHolder()->text(), step.error ? codeError : std::string());
        // Text and visibility are checked separately, as a label could be blank yet still shown,
        // or hidden while keeping an old message.
        EXPECT_EQ(cell->errorLabelHolder()->isHidden(), !step.error);
    }
}

// The nickname is never typed here, so the enabled rows also show that Save does not wait for one.
TEST_F(AddPaymentMethodTest, TheCheckingFormNeedsAValidRoutingChecksumAndFiveToSeventeenDigits) {
    struct Case {
        const char* routing;
        const char* account;
        bool enabled;
    };
    // Accounts of 5 and 17 digits are the accepted ends of the range and 4 is just below it.
    // Routing number 021000022 fails its checksum: with weights 3, 7, 1 repeating, 2×7 + 1×1 + 2×7
    // + 2×1 gives 31, which is not a multiple of 10.
    const Case cases[] = {
        {kRouting, "12345", true},
        {kRouting, "12345678901234567", true},
        {kRouting, "1234", false},
        {"021000022", "12345", false},
    };
    open();
    selectChecking();
    // All rows run on the same open form, so the third one also proves that Save goes off again
    // after two rows have enabled it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.routing) + " / " + c.account);
        type(presenter->routingNumberField, c.routing);
        type(presenter->accountNumberField, c.account);
        EXPECT_EQ(saveEnabled(), c.enabled);
    }
}

TEST_F(AddPaymentMethodTest, EditsWhileTheFormIsSwitchingLeaveSaveAlone) {
    open();
    fillCard();
    answerOwnership(true);
    ASSERT_TRUE(saveEnabled());
    // The flag is set by hand to stand in for a form change in progress. A one-digit code would
    // normally turn Save off, so Save staying on shows that the edit was not judged at all.
    presenter->segmentInTransition = true;
    type(presenter->cvvField, "1");
    EXPECT_TRUE(saveEnabled());
}

// Picking the other segment holds validation from the tap until the new
// form's rows are built; the build at load leaves it free.
TEST_F(AddPaymentMethodTest, APickedSegmentHoldsValidationUntilItsFormIsBuilt) {
    open();
    EXPECT_FALSE(presenter->segmentInTransition);
    EXPECT_EQ(presenter->segmentType, veltro::PaymentMethodSegmentType::CreditCard);
    // The form opens on index 0, so picking 1 and then 0 makes both picks real changes, one in
    // each direction.
    for (int index : {1, 0}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(platform::UIDriver::selectSegment(screen->paymentTypeSelectionSegment(), index).ok());
        EXPECT_TRUE(presenter->segmentInTransition) << "from the tap on";
        // The type changes with the tap, before the rows do. Until the loop has run, segmentType
        // therefore names a form that is not yet on screen, which is why validation has to be held
        // in between.
        EXPECT_EQ(presenter->segmentType, index == 0 ? veltro::PaymentMethodSegmentType::CreditCard
                                                     : veltro::PaymentMethodSegmentType::Checkings);
        // The flag has to be read on both sides of this call: before it the load and build are
        // still queued, after it they are done.
        loop->runUntilIdle();
        EXPECT_FALSE(presenter->segmentInTransition) << "once the rows are built";
    }
}

// Return walks each form in its order and closes the keyboard in the nickname,
// the last field of both; the card number's Return opens the expiry's chooser
// (a chooser, not a keyboard, takes the expiry), whose Done leaves the ZIP
// code next in line.
TEST_F(AddPaymentMethodTest, ReturnWalksEachFormAndTheNicknameClosesTheKeyboard) {
    using Walk = std::vector<std::pair<std::shared_ptr<veltro::ValidatingField>, std::shared_ptr<veltro::ValidatingField>>>;
    // Each step is a pair of the field where Return is pressed and the field expected to take
    // over, with a null second field meaning the keyboard closes. The lambda returns nothing
    // because a failed ASSERT inside it returns from the lambda alone.
    const auto walk = [this](const Walk& steps) {
        for (const auto& [from, to] : steps) {
            ASSERT_TRUE(from);
            SCOPED_TRACE(from->placeholder());
            ASSERT_TRUE(from->becomeFirstResponder());
            ASSERT_TRUE(platform::UIDriver::pressReturn(from).ok()) << platform::UIDriver::lastResult().reason();
            loop->runUntilIdle();
            // The expiry is told apart by identity and handled first, since success there means a
            // presented PickerController and not a field in editing.
            if (to == presenter->expirationDateField) {
                auto chooser = std::dynamic_pointer_cast<veltro::PickerController>(screen->presentedViewController());
                ASSERT_TRUE(chooser) << "the expiry's chooser opens";
                // The chooser is closed through its own Done button, so that it no longer covers
                // the form when the next step gives focus to another field.
                ASSERT_TRUE(platform::UIDriver::tapToolbarItem(chooser->toolbar(), chooser->doneButton()).ok());
                loop->advance(1);
                loop->runUntilIdle();
            } else if (to) {
                EXPECT_TRUE(to->isEditing()) << "hands on to " << to->placeholder();
                // Focus is given up so that the next step starts from a form with no field in
                // editing and has to take the focus itself.
                to->resignFirstResponder();
            } else {
                EXPECT_FALSE(from->isEditing()) << "the keyboard closes";
            }
            loop->runUntilIdle();
        }
    };
    open();
    walk({{presenter->nameField, presenter->cardNumberField},
          {presenter->cardNumberField, presenter->expirationDateField},
          {presenter->zipcodeField, presenter->cvvField},
          {presenter->cvvField, presenter->nicknameField},
          {presenter->nicknameField, nullptr}});
    selectChecking();
    // The list holds the field pointers as they are when it is built, so this second walk can only
    // be written after selectChecking() has created the checking form's fields.
    walk({{presenter->routingNumberField, presenter->accountNumberField},
          {presenter->accountNumberField, presenter->nicknameField},
          {presenter->nicknameField, nullptr}});
}

// ---- Scanning ----------------------------------------------------------------

TEST_F(AddPaymentMethodTest, AScanFillsTheNumberAndAnUnexpiredExpiryInTheFieldsOwnForm) {
    // The optional is what the scanner could read of the expiry. The string is what the field must
    // then hold, blank meaning that the expiry is dropped while the card number is still taken.
    struct Case {
        std::optional<std::string> scanned;
        std::string expiry;
    };
    // The scanner reads four-digit years: a passed date must be seen as passed
    // and a valid one written as the field and the server expect it.
    const Case cases[] = {
        {"3/2030", "03/30"}, {"12/2030", "12/30"}, {"1/2020", ""}, {"2/2026", ""}, {std::nullopt, ""}, {"0/0", ""},
    };
    // For example 3/2030 is padded and shortened to 03/30. 1/2020 and 2/2026 have to count as
    // passed, so the second of them relies on the tests running under a date later than February
    // 2026. 0/0 names no month and is dropped as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scanned.value_or("no expiry"));
        open();
        auto expandable = presenter->expandableView;
        ASSERT_TRUE(expandable);
        // The scanner sits in the expandable card number row, so the row is opened first. That
        // also gives the later check something to prove, namely that a scan closes the row by
        // itself.
        expandable->toggle();
        ASSERT_TRUE(expandable->isExpanded());
        auto scanner = presenter->viewManager()->cardScannerView();
        ASSERT_TRUE(scanner->simulateScan({kAmex, c.scanned}));
        loop->runUntilIdle();
        EXPECT_EQ(presenter->cardNumberField->text(), kAmex);
        // A number that arrives by scan goes through the same validity check as a typed one, even
        // when the expiry beside it was refused.
        EXPECT_TRUE(presenter->cardNumberField->valid());
        EXPECT_EQ(presenter->expirationDateField->text(), c.expiry);
        EXPECT_FALSE(expandable->isExpanded());
        // Closing the row also has to take the scanner view out of the hierarchy, not merely hide
        // it.
        EXPECT_EQ(scanner->superview(), nullptr);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

TEST_F(AddPaymentMethodTest, AScanThatCompletesTheFormEnablesSaveAtOnceAndAnAmexNeedsAFourDigitCode) {
    // The fixture card is set through a static function and so is not tied to this form. It is put
    // in place before scan() reads it and cleared again below so that later tests do not scan it.
    platform::CardScannerView::setFixtureCard(platform::CardScanResult{kAmex, std::string("4/2031")});
    open();
    // All fields the scan cannot supply are filled beforehand. The number and the expiry are then
    // the only gaps left, so Save can turn on only because of the scan.
    type(presenter->nameField, "Ana Gomez");
    type(presenter->zipcodeField, "98101");
    type(presenter->cvvField, "1234");
    answerOwnership(true);
    presenter->expandableView->toggle();
    ASSERT_TRUE(presenter->viewManager()->cardScannerView()->scan());
    loop->runUntilIdle();
    platform::CardScannerView::setFixtureCard(std::nullopt);
    EXPECT_EQ(presenter->expirationDateField->text(), "04/31");
    EXPECT_TRUE(saveEnabled()) << "the scanned expiry completed the form";
    // The scanned number counts for the code rule as well: 1234 fitted it, while 123 is too short
    // for kAmex and turns Save off.
    type(presenter->cvvField, "123");
    EXPECT_FALSE(saveEnabled());
}

TEST_F(AddPaymentMethodTest, TheCameraQuestionDecidesBetweenScannerAndDeniedMessage) {
    struct Case {
        platform::CaptureDevice::AuthorizationStatus status;
        // The answer the simulated system prompt will give. It matters only for notDetermined: the
        // denied row sets it to true and still expects no prompt and no scanner.
        bool promptGrants;
        bool scans;
        int prompts;
    };
    using Status = platform::CaptureDevice::AuthorizationStatus;
    const Case cases[] = {
        {Status::authorized, false, true, 0},
        {Status::notDetermined, true, true, 1},
        {Status::notDetermined, false, false, 1},
        {Status::denied, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // Clears the device state shared by the rows before the new status is set, so that the
        // prompts counted below belong to this row alone.
        platform::CaptureDevice::reset();
        platform::CaptureDevice::setAuthorizationStatus(c.status);
        platform::CaptureDevice::setPromptAnswer(c.promptGrants);
        analytics->events.clear();
        open();
        // Counted straight after open() and before the row is expanded, so the camera question is
        // asked when the form opens and not when the scanner is first wanted.
        EXPECT_EQ(platform::CaptureDevice::promptCount(), c.prompts);
        // Some field must have the keyboard first, or its closing could not be seen. With access
        // denied the name field is expected to keep it.
        ASSERT_TRUE(presenter->nameField->becomeFirstResponder());
        auto expandable = presenter->expandableView;
        expandable->toggle();
        loop->runUntilIdle();
        auto scanner = presenter->viewManager()->cardScannerView();
        auto denied = presenter->viewManager()->cameraAccessDeniedView();
        EXPECT_EQ(scanner->superview() != nullptr, c.scans);
        EXPECT_EQ(presenter->nameField->isFirstResponder(), !c.scans) << "the keyboard closes as the scanner opens";
        // The denied message takes the scanner's place inside the same expandable body, so exactly
        // one of the two is expected there in each row.
        EXPECT_EQ(denied->contentView()->superview().get() == expandable->bodyStackView().get(), !c.scans);
        auto names = pageNames();
        // Expanding the row is reported as a capture only when the scanner really opens. Showing
        // the denied message must not count as one.
        EXPECT_EQ(std::count(names.begin(), names.end(), "action:Clicked - Skanvo Capture"), c.scans ? 1 : 0);
        expandable->toggle();
        EXPECT_EQ(scanner->superview(), nullptr);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// ---- Switches, brands, forms ------------------------------------------------------

// An opener without a flag that takes no method for one payment (a link or
// a server row opens the form) gets the method stored: the save switch is
// locked on, or a card checked for one payment would go to no one.
TEST_F(AddPaymentMethodTest, TheSwitchesFollowTheOpenerAndWhetherAMethodIsStored) {
    struct Case {
        // The first four flags and the last one are inputs, passed to the fixture. The values
        // between them are the state expected right after opening.
        bool stored;
        bool fromPayment, fromWallet, fromAutoPay;
        bool saveOn, saveEnabled, primaryOn, primaryEnabled;
        const char* button;
        bool listener;
    };
    // With nothing stored, primary starts on, and both switches are locked unless the form comes
    // from a payment. With a method stored, primary starts off but can be moved. Save is then
    // locked on for auto pay and when there is no listener. Only the sixth row, with a listener
    // and no opener flag, starts with save off, and there the button reads Continue.
    const Case cases[] = {
        {false, true, false, false, true, true, true, true, "Save", true},
        {false, false, true, false, true, false, true, false, "Save", true},
        {false, false, false, false, true, false, true, false, "Save", true},
        {true, true, false, false, true, true, false, true, "Save", true},
        {true, false, false, true, true, false, false, true, "Save", true},
        {true, false, false, false, false, true, false, true, "Continue", true},
        {true, false, false, false, true, false, false, true, "Save", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stored << c.fromPayment << c.fromWallet << c.fromAutoPay << c.listener);
        // The cached answers go first. Otherwise the form could open on the list of stored methods
        // from the row before, and the new answer would never be asked for.
        forgetCachedAnswers();
        answerMethods(c.stored ? json::array({storedCard("m1")}) : json::array());
        open(c.fromPayment, c.fromWallet, c.fromAutoPay, c.listener);
        EXPECT_EQ(presenter->saveSwitch->isOn(), c.saveOn);
        EXPECT_EQ(presenter->saveSwitch->isEnabled(), c.saveEnabled);
        EXPECT_EQ(presenter->primarySwitch->isOn(), c.primaryOn);
        EXPECT_EQ(presenter->primarySwitch->isEnabled(), c.primaryEnabled);
        EXPECT_EQ(presenter->saveButton->title(platform::ControlState::normal).value_or(""), std::string(c.button));
        // Whatever the switches say, a form with nothing typed cannot be saved.
        EXPECT_FALSE(presenter->saveButton->isEnabled());
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

TEST_F(AddPaymentMethodTest, TheSaveSwitchMovesPrimaryBrandsAndTheButtonTitle) {
    open();
    auto brands = presenter->acceptedBrands;
    ASSERT_TRUE(brands);
    // The brands row depends on the save switch: with it on the wallet's brands are listed, and
    // with it off the shorter list for a one-time payment, without Mastercard and Amex.
    EXPECT_EQ(brands->accessibilityTexts(), (std::vector<std::string>{"checking", "Visa", "Mastercard", "Amex"}));
    ASSERT_TRUE(platform::UIDriver::toggle(presenter->saveSwitch).ok());
    // A method that is not stored cannot be the primary one, so turning save off both clears and
    // locks the primary switch.
    EXPECT_FALSE(presenter->primarySwitch->isOn());
    EXPECT_FALSE(presenter->primarySwitch->isEnabled());
    EXPECT_EQ(brands->accessibilityTexts(), (std::vector<std::string>{"checking", "Visa"}));
    EXPECT_EQ(presenter->saveButton->title(platform::ControlState::normal).value_or(""), "Continue");
    ASSERT_TRUE(platform::UIDriver::toggle(presenter->saveSwitch).ok());
    EXPECT_TRUE(presenter->primarySwitch->isEnabled());
    // Turning save on again unlocks primary but does not turn it on. It has to be chosen anew.
    EXPECT_FALSE(presenter->primarySwitch->isOn());
    EXPECT_EQ(presenter->saveButton->title(platform::ControlState::normal).value_or(""), "Save");
}

// The policy holds three entries chosen so that a wrong pick shows: DISCOVER would reveal the
// ACTIVATION entry being read, and MASTERCARD the second BILL_PAY one.
TEST_F(AddPaymentMethodTest, AllowedBrandsComeFromTheFirstBillPayEntryEachOnce) {
    fake->script(policyURL(),
                 platform::FakeTransport::Answer::respond(
                     200, json{{"minMaxAmounts",
                                {{{"transactionType", "ACTIVATION"},
                                  {"wallet", {{"allowedPaymentMethods", {"DISCOVER"}}}}},
                                 {{"transactionType", "BILL_PAY"},
                                  {"wallet", {{"allowedPaymentMethods", {"VISA", "AMEX", "VISA", "CHECKING", "SAVINGS"}}}}},
                                 {{"transactionType", "BILL_PAY"},
                                  {"wallet", {{"allowedPaymentMethods", {"MASTERCARD"}}}},
                                  {"non-wallet", {{"allowedPaymentMethods", {"MASTERCARD"}}}}}}}}
                              .dump()));
    open();
    std::vector<std::string> wallet;
    for (const auto& brand : presenter->getallowedPaymentMethods(true)) wallet.push_back(brand.stringRepresentation());
    // Five names shrink to three, in the order they first appear: the second VISA adds nothing,
    // and CHECKING and SAVINGS together leave a single checking entry.
    EXPECT_EQ(wallet, (std::vector<std::string>{"Visa", "Amex", "checking"}));
    // The first BILL_PAY entry has no non-wallet part. The result is empty and is not filled from
    // the later entry that has one.
    EXPECT_TRUE(presenter->getallowedPaymentMethods(false).empty());
}

TEST_F(AddPaymentMethodTest, WithoutAPolicyTheFormHasNoBrandsRowAndTheCheckingFormNeverHasOne) {
    fake->script(policyURL(), platform::FakeTransport::Answer::respond(500, "{}"));
    open();
    // The buttons row shows that the form was built in spite of the failed policy request, so the
    // missing brands row is not just a sign of an empty screen.
    EXPECT_TRUE(presenter->viewManager()->twoButtonView());
    EXPECT_FALSE(presenter->acceptedBrands);
    // The form stays open while the answers are replaced. The policy now offers brands, so their
    // absence after selectChecking() comes from the form's kind and no longer from the failure.
    forgetCachedAnswers();
    answerMethods(json::array({storedCard("m1")}));
    answerPolicy({"VISA"}, {"VISA"});
    selectChecking();
    EXPECT_FALSE(presenter->acceptedBrands);
    EXPECT_TRUE(presenter->routingNumberField);
}

TEST_F(AddPaymentMethodTest, SwitchingFormsKeepsTheCardNumberOnlyAndReportsEachForm) {
    open();
    fillCard();
    selectChecking();
    ASSERT_TRUE(platform::UIDriver::selectSegment(screen->paymentTypeSelectionSegment(), 0).ok());
    loop->runUntilIdle();
    EXPECT_EQ(presenter->cardNumberField->text(), kVisa);
    EXPECT_EQ(presenter->nameField->text(), "");
    EXPECT_EQ(presenter->cvvField->text(), "");
    // One load for opening and one for each of the two switches: a change of form loads its
    // content again and does not reuse the earlier one.
    EXPECT_EQ(configuration->loads, 3);
    auto names = pageNames();
    // The card form reports the ownership question before its own page, on the first showing and
    // again on the way back, while the checking form has no such question to report.
    const std::vector<std::string> expected{"page:POOF Displayed", "page:Add Payment Method - CC",
                                            "page:Add Payment Method - ACH", "page:POOF Displayed",
                                            "page:Add Payment Method - CC"};
    std::vector<std::string> forms;
    // Only the events about the two forms are compared, so other events may come between them
    // without breaking the expected order.
    for (const auto& name : names) {
        if (name.find("Add Payment Method") != std::string::npos || name.find("POOF") != std::string::npos) {
            forms.push_back(name);
        }
    }
    EXPECT_EQ(forms, expected);
}

// Each form's rows in the order a person meets them, with the spacers and
// the dividers (hairlines between the fields, section lines around them):
// the card form ends with the ownership question between a hairline and a
// section line; the checking form's nickname runs straight into the switches'
// spacer; the brands row closes the card form only.
TEST_F(AddPaymentMethodTest, EachFormLaysOutItsRowsInOrder) {
    const auto shape = [this] {
        auto builder = presenter->viewManager();
        // Rows are recognised by the address of their view. The map is filled anew on every call
        // because switching forms changes which rows exist.
        std::map<const platform::View*, std::string> rows;
        const auto name = [&rows](const auto& cell, const char* label) {
            // A row the current form does not have comes back null and is left out, so one list of
            // names serves both forms.
            if (cell) rows[cell->contentView().get()] = label;
        };
        name(builder->nameView(), "name");
        name(builder->expirationDateView(), "expiry");
        name(builder->zipcodeView(), "zip");
        name(builder->cvvView(), "cvv");
        name(builder->nicknameView(), "nickname");
        name(builder->routingNumberView(), "routing");
        name(builder->accountNumberView(), "account");
        name(builder->saveSwitchView(), "save");
        name(builder->primarySwitchView(), "primary");
        name(builder->twoButtonView(), "buttons");
        name(builder->acceptedBrands(), "brands");
        if (auto scanner = builder->expandableView()) rows[scanner.get()] = "card number";
        if (auto ownership = builder->creditCardOwnershipView()) rows[ownership.get()] = "ownership";
        std::vector<std::string> seen;
        for (const auto& view : screen->stackView()->arrangedSubviews()) {
            // Known rows are looked up before anything is guessed from a view's structure, so a
            // real row can never be taken for a divider or a spacer.
            if (auto row = rows.find(view.get()); row != rows.end()) {
                seen.push_back(row->second);
            } else if (view->subviews().size() == 1 &&
                       view->subviews()[0]->backgroundColor() == veltroui::Colors::dividerGray()) {
                // A divider is a view with a single gray subview. A top margin above zero marks a
                // section line, written as =, and no top margin a hairline between fields.
                seen.push_back(view->layoutHints().margins.top > 0 ? "=" : "|");
            } else if (view->subviews().empty()) {
                seen.push_back("spacer");
            } else {
                // An unrecognised view still adds an entry, so a stray row breaks the comparison
                // and does not vanish from it.
                seen.push_back("?");
            }
        }
        return seen;
    };
    open();
    EXPECT_EQ(shape(), (std::vector<std::string>{"spacer", "=", "name", "|", "card number", "|", "expiry", "|", "zip",
                                                 "|", "cvv", "|", "nickname", "|", "ownership", "=", "spacer", "save",
                                                 "|", "primary", "=", "buttons", "brands"}));
    selectChecking();
    EXPECT_EQ(shape(), (std::vector<std::string>{"spacer", "=", "routing", "|", "account", "|", "nickname", "spacer",
                                                 "save", "|", "primary", "=", "buttons"}));
}

// A filled field keeps its caption over what it holds, and is named by it:
// "Ana Gomez", "•••• 1111" or "98101" alone would not say which field it is.
TEST_F(AddPaymentMethodTest, EachFilledFieldKeepsItsCaptionOverItsValue) {
    const auto captioned = [](const std::shared_ptr<veltro::ValidatingField>& field, const char* key) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->placeholder(), veltro::getLocalizedString(key)) << "the field is named by its caption";
        auto cell = field->parentView();
        ASSERT_TRUE(cell);
        // As the window lays the field out to draw it.
        field->setNeedsLayout();
        field->layoutIfNeeded();
        EXPECT_TRUE(cell->showsHeadPlaceholder()) << "no caption over \"" << field->text() << "\"";
        EXPECT_EQ(cell->headPlaceholder()->text(), veltro::getLocalizedString(key));
    };
    open();
    fillCard();
    // fillCard() leaves the nickname blank, and the caption is expected over a filled field, so it
    // is typed separately.
    type(presenter->nicknameField, "Travel");
    captioned(presenter->nameField, "NameOnCard.title");
    captioned(presenter->cardNumberField, "Credit.details");
    captioned(presenter->expirationDateField, "Billing.ExpirationDate.Label");
    captioned(presenter->zipcodeField, "ZIP");
    captioned(presenter->cvvField, "Cvv.Title");
    captioned(presenter->nicknameField, "Nickname.title");
    // The switch comes after all the card checks because it replaces the card form. Its own two
    // fields are then filled before their captions are read.
    selectChecking();
    type(presenter->routingNumberField, kRouting);
    type(presenter->accountNumberField, "123456789");
    captioned(presenter->routingNumberField, "routingNumbertitle.title");
    captioned(presenter->accountNumberField, "accuntNumber.title");
}

// Either ownership text missing is the screen's own error, told without an
// error page; a failed load of the methods is told and reported as one.
TEST_F(AddPaymentMethodTest, MissingOwnershipTextsOrAFailedMethodsLoadShowAnErrorAndBuildNothing) {
    for (const char* key : {"POOF_Disclaimer", "POOF_Question"}) {
        SCOPED_TRACE(key);
        // A copy is kept because the entry is erased next and put back at the end of the round.
        // Each round then lacks exactly one of the two texts.
        const auto kept = configuration->strings[key];
        configuration->strings.erase(key);
        analytics->events.clear();
        open();
        // No Save button means that none of the form was built, while the error is kept on the
        // presenter and the screen stays where it was.
        EXPECT_FALSE(presenter->saveButton);
        ASSERT_TRUE(presenter->errorEntity());
        EXPECT_EQ(presenter->errorEntity()->errorConstant, veltro::ErrorConstants::error_INTERNAL);
        EXPECT_EQ(presenter->errorEntity()->message, "AEM Content recieved nil");
        EXPECT_EQ(presenter->errorEntity()->statusCode, 999);
        EXPECT_EQ(topScreen(), screen);
        const auto names = pageNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), "page:Add Payment Method"), names.end()) << "no error page";
        configuration->strings[key] = kept;
        // An alert still open is dismissed before the screen beneath it is popped, so the next
        // round starts from a clear stack.
        if (auto alert = shownAlert()) {
            ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok());
        }
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }

    // Without this the methods cached by the rounds above could be used, and the scripted failure
    // would not be reached.
    forgetCachedAnswers();
    fake->script(methodsURL(), platform::FakeTransport::Answer::respond(500, "{}"));
    analytics->events.clear();
    open();
    // When the stored methods cannot be loaded the presenter acts as if there were none, so the
    // coming payment counts as the first.
    EXPECT_EQ(presenter->isFirstPayment(), true);
    EXPECT_FALSE(presenter->saveButton);
    auto names = pageNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "page:Add Payment Method"), names.end());
}

// A switch to the checking form whose load fails leaves the card form on
// screen: the segment says card again, and Save still saves that card (not
// the checking form it was asked for), its rule running again.
TEST_F(AddPaymentMethodTest, AFailedSwitchOfFormsKeepsTheCardFormAndItsSaveRule) {
    fake->script(addURL(), platform::FakeTransport::Answer::respond(200, json{{"id", "pm-78"}}.dump()), "POST");
    open();
    fillCard();
    answerOwnership(true);
    ASSERT_TRUE(saveEnabled());
    // Set only once the card form is complete and on screen, so that the load made by the switch
    // is the one that fails.
    configuration->error = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL);
    selectChecking();
    EXPECT_TRUE(shownAlert()) << "the failed load is told";
    EXPECT_EQ(screen->paymentTypeSelectionSegment()->selectedSegmentIndex(), 0);
    EXPECT_EQ(presenter->segmentType, veltro::PaymentMethodSegmentType::CreditCard);
    // The absent routing field shows that no part of the checking form was built, not only that
    // the segment moved back.
    EXPECT_FALSE(presenter->routingNumberField);
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(shownAlert(), shownAlert()->actions().front()->title()).ok());
    loop->runUntilIdle();
    // A short ZIP code has to turn Save off. Were validation still held from the failed switch,
    // Save would stay on, as it does for edits made while segmentInTransition is set.
    type(presenter->zipcodeField, "981");
    EXPECT_FALSE(saveEnabled()) << "the card form's rule runs again";
    type(presenter->zipcodeField, "98101");
    ASSERT_TRUE(saveEnabled());
    tapSave();
    ASSERT_EQ(requestsTo(addURL()).size(), 1u);
    // The type sent shows which form Save acted on. A segment type left at checking would appear
    // here.
    EXPECT_EQ(bodyOf(requestsTo(addURL())[0]).value("type", ""), "CREDIT_CARD");
}

// ---- Saving ------------------------------------------------------------------------------

TEST_F(AddPaymentMethodTest, ACardSavedToTheWalletSendsItsTokenAndHandsBackTheNewId) {
    fake->script(tokenizerURL(), platform::FakeTransport::Answer::respond(200, json{{"token", "TOKEN-9"}}.dump()));
    fake->script(addURL(), platform::FakeTransport::Answer::respond(200, json{{"id", "pm-77"}}.dump()), "POST");
    open();
    fillCard();
    answerOwnership(false);
    tapSave();
    // Saving to the wallet is given three more seconds of loop time before the results are read.
    // The one-time methods further down are checked right after tapSave().
    loop->advance(3.0);
    loop->runUntilIdle();
    auto adds = requestsTo(addURL());
    ASSERT_EQ(adds.size(), 1u);
    const auto body = bodyOf(adds[0]);
    // What goes to the wallet is the token returned by the tokenizer and not the number typed into
    // the form.
    EXPECT_EQ(body["number"], "TOKEN-9");
    EXPECT_EQ(body["expDate"], "09/30");
    EXPECT_EQ(body["isCardAOOwned"], false);
    EXPECT_EQ(body["isPrimary"], false);
    // A nickname left blank is sent blank. The made-up name is expected only when a method is
    // handed back for one payment.
    EXPECT_EQ(body["nickname"], "");
    EXPECT_EQ(listener->ids, (std::vector<std::string>{"pm-77"}));
    EXPECT_NE(topScreen(), screen);
    auto names = pageNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "page:Payment Method Change Confirmation"), names.end());
}

// Each Save reports the form's "Save Link" action; only a card added to the
// wallet reports the change confirmation afterwards, a checking account none.
TEST_F(AddPaymentMethodTest, SaveReportsTheFormsSaveLinkAndOnlyACardItsConfirmation) {
    fake->script(addURL(), platform::FakeTransport::Answer::respond(200, json{{"id", "pm-77"}}.dump()), "POST");
    struct Case {
        bool card;
        const char* page;
        bool confirmation;
    };
    // Both rows use the same listener and the same answer from the server, so the difference in
    // what is reported comes from the kind of method alone.
    for (const Case& c : {Case{true, "Add Payment Method - CC", true}, Case{false, "Add Payment Method - ACH", false}}) {
        SCOPED_TRACE(c.page);
        open();
        if (c.card) {
            fillCard();
            answerOwnership(true);
        } else {
            selectChecking();
            type(presenter->routingNumberField, kRouting);
            type(presenter->accountNumberField, "9876543210");
            type(presenter->nicknameField, "Rent");
        }
        ASSERT_TRUE(saveEnabled());
        // Filling the form and switching segments report events too. They are dropped here so that
        // what is found below was caused by Save.
        analytics->events.clear();
        tapSave();
        loop->advance(3.0);
        loop->runUntilIdle();
        const std::string action = std::string(c.page) + " - Save Link";
        // The event is matched by the end of its name, which leaves room for a prefix in front of
        // the page's name.
        const auto saved = std::find_if(analytics->events.begin(), analytics->events.end(), [&](const auto& event) {
            return event.kind == "action" && event.name.ends_with(action);
        });
        ASSERT_NE(saved, analytics->events.end()) << action;
        EXPECT_EQ(saved->data.at("app.widgetInteraction"), "MyVeltroApp : Save Link");
        EXPECT_NE(saved->data.at("app.pageName").find(c.page), std::string::npos) << saved->data.at("app.pageName");
        auto names = pageNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "page:Payment Method Change Confirmation"),
                  c.confirmation ? 1 : 0);
        if (!c.card) {
            auto adds = requestsTo(addURL());
            // The card row has already posted to the same address, so the last request is the one
            // that belongs to the checking account.
            ASSERT_FALSE(adds.empty());
            // The whole body is compared, so any additional field, such as the card's ownership
            // answer, would fail the test.
            EXPECT_EQ(bodyOf(adds.back()), (json{{"type", "CHECKING_ACCOUNT"}, {"routingNumber", kRouting},
                                                {"number", "9876543210"}, {"nickname", "Rent"},
                                                {"isAutopay", false}, {"isPrimary", false}}));
        }
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "the form is gone and nothing was pushed";
    }
}

// A method saved from a form the Billing landing opened lands on the wallet,
// with the landing below it (from any other screen the form only closes:
// the test above).
TEST_F(AddPaymentMethodTest, ASaveFromTheBillingLandingEndsOnTheWallet) {
    fake->script(addURL(), platform::FakeTransport::Answer::respond(200, json{{"id", "pm-77"}}.dump()), "POST");
    auto billing = std::dynamic_pointer_cast<platform::NavigationController>(
        tabs->viewControllers().at(veltro::TabViewController::INDEX_BILLING));
    ASSERT_TRUE(billing);
    // The tab is selected and its stack replaced before open(), so that the landing is the screen
    // lying directly beneath the form when the save ends.
    tabs->setSelectedIndex(veltro::TabViewController::INDEX_BILLING);
    // The landing's own loads are not this test's: it stands below the form without a presenter.
    auto landing = veltro::BillingLandingViewController::makeScene();
    landing->setPresenterObject(nullptr);
    billing->setViewControllers({landing}, false);
    loop->runUntilIdle();
    open();
    selectChecking();
    type(presenter->routingNumberField, kRouting);
    type(presenter->accountNumberField, "9876543210");
    type(presenter->nicknameField, "Rent");
    tapSave();
    loop->advance(3.0);
    loop->runUntilIdle();
    const auto& screens = billing->viewControllers();
    // Two screens and not three: the form is gone from the stack, so going back from the wallet
    // leads to the landing.
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0], landing);
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::ManagePaymentViewController>(screens[1])) << kindOf(screens[1]);
}

// Covers the path where the save switch is off. The method is only checked by the server, nothing
// is added to the wallet, and the listener receives the typed details.
TEST_F(AddPaymentMethodTest, OneTimeMethodsAreCheckedByTheValidatorThenHandedBackWithTheirNickname) {
    fake->script(validatorURL(), platform::FakeTransport::Answer::respond(200, json{{"isValid", true}}.dump()));
    forgetCachedAnswers();
    answerMethods(json::array({storedCard("m1")}));
    open(false);  // stored methods, no opener flag: save switch off
    fillCard(kOtherVisa, "321");
    answerOwnership(true);
    // Two spaces count as no nickname, so one is made from the brand and the number's last digits:
    // Visa-*1881 for kOtherVisa.
    type(presenter->nicknameField, "  ");
    tapSave();
    ASSERT_EQ(listener->credits.size(), 1u);
    EXPECT_EQ(listener->credits[0],
              (std::vector<std::string>{kOtherVisa, "321", "09/30", "Ana Gomez", "98101", "owner", "Visa-*1881"}));
    // One check per save, and it is finished before the card is handed over. The listener has no
    // say in whether the number is valid.
    auto checks = requestsTo(validatorURL());
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(bodyOf(checks[0])["type"], "CREDIT_CARD");
    EXPECT_TRUE(requestsTo(addURL()).empty());
    EXPECT_NE(topScreen(), screen);

    open(false);
    selectChecking();
    type(presenter->routingNumberField, kRouting);
    type(presenter->accountNumberField, "9876543210");
    type(presenter->nicknameField, "Rent");
    tapSave();
    ASSERT_EQ(listener->checkings.size(), 1u);
    // The account number comes before the routing number here, the opposite of the order on the
    // form. A nickname that was typed is passed on unchanged.
    EXPECT_EQ(listener->checkings[0], (std::vector<std::string>{"9876543210", kRouting, "Rent"}));
}

// In none of the cases may the listener get a card. They differ in whether the user can try again
// on the same form.
TEST_F(AddPaymentMethodTest, ARefusedNumberOrAServerErrorIsShownAndOnlyTheServerErrorKeepsTheForm) {
    struct Case {
        platform::FakeTransport::Answer answer;
        bool staysOnForm;
    };
    // An answer without isValid is treated like isValid false: the number is refused and the form
    // closes. Only the 500 leaves the form open.
    const Case cases[] = {
        {platform::FakeTransport::Answer::respond(200, json{{"isValid", false}}.dump()), false},
        {platform::FakeTransport::Answer::respond(200, "{}"), false},
        {platform::FakeTransport::Answer::respond(500, R"({"errors":[{"code":"X","message":"down"}]})"), true},
    };
    forgetCachedAnswers();
    answerMethods(json::array({storedCard("m1")}));
    for (const auto& c : cases) {
        fake->script(validatorURL(), c.answer);
        open(false);
        fillCard();
        answerOwnership(true);
        tapSave();
        // An alert would lie over the form, so it is closed through its first action before the
        // stack is examined.
        if (auto alert = shownAlert()) {
            ASSERT_FALSE(alert->actions().empty());
            platform::UIDriver::tapAlertAction(alert, alert->actions().front()->title());
            loop->runUntilIdle();
        }
        EXPECT_TRUE(listener->credits.empty());
        EXPECT_EQ(topScreen() == screen, c.staysOnForm);
        if (c.staysOnForm) {
            // After a server error the typed values are still there and Save is enabled again, so
            // the same card can be sent once more without retyping.
            EXPECT_EQ(presenter->cardNumberField->text(), kVisa);
            EXPECT_TRUE(saveEnabled());
        }
        while (selectedStack()->viewControllers().size() > 1) selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

TEST_F(AddPaymentMethodTest, ASecondTapWhileSavingSendsNothingMore) {
    // Holding the answer keeps the first save unfinished for as long as the test needs, which is
    // the only time a second tap could do harm.
    fake->script(validatorURL(), platform::FakeTransport::Answer::hold());
    forgetCachedAnswers();
    answerMethods(json::array({storedCard("m1")}));
    open(false);
    fillCard();
    answerOwnership(true);
    tapSave();
    // The handler is called directly, going around the disabled button. The count below thus tests
    // the presenter's own guard against a second save and not only the button's state.
    presenter->saveButtonTapped();
    loop->runUntilIdle();
    EXPECT_EQ(requestsTo(validatorURL()).size(), 1u);
    EXPECT_FALSE(presenter->saveButton->isEnabled());
    // The held check answers, so the save ends before the test does.
    fake->releaseAll();
    loop->runUntilIdle();
}

// ---- Help pages and Cancel ------------------------------------------------------------------

TEST_F(AddPaymentMethodTest, TheInfoButtonsOpenTheirHelpPageAndCancelLeavesWithoutAnswer) {
    open();
    presenter->cvvInfoButtonTapped();
    loop->runUntilIdle();
    auto help = std::dynamic_pointer_cast<veltro::AddPaymentAlertViewController>(topScreen());
    ASSERT_TRUE(help);
    // This string selects the content of the help page, which matches it exactly: the tests below
    // show that the lower-case form gives a page without pictures.
    EXPECT_EQ(help->accountType, "CREDITCARD");
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    selectChecking();
    presenter->accountNumberInfoButtonTapped();
    loop->runUntilIdle();
    // The same variable is filled again, so it now points to the second page and the first one is
    // no longer held by it.
    help = std::dynamic_pointer_cast<veltro::AddPaymentAlertViewController>(topScreen());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->accountType, "CHECKINGS");
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    presenter->cancelButtonTapped();
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
    // The form closes and the listener hears nothing, neither a new id nor a card. Leaving is thus
    // distinct from saving.
    EXPECT_TRUE(listener->ids.empty());
    EXPECT_TRUE(listener->credits.empty());
}

} // namespace add_payment_method_presenter_tests

namespace add_payment_alert_presenter_tests {

using veltro::testing::AddPaymentMethodTest;
using veltro::testing::SpacerRow;
using veltro::getLocalizedString;

// Each help page is titled as the form, holds its pictures with gaps between
// them that draw no separator line, then OK; it reports its page once.
TEST_F(AddPaymentMethodTest, HelpPagesAreTitledAsTheFormAndHoldTheirPicturesThenOKAndReportTheirPageOnce) {
    struct Case {
        // The kind may be missing altogether, and that has to give a usable page as well.
        std::optional<std::string> type;
        std::vector<std::size_t> rows;
        std::vector<std::string> names;
        std::vector<std::string> pages;
        std::vector<std::string> pictures;
        std::vector<SpacerRow> spacers;
    };
    // Each page ends with a one-row section without a name, which holds OK. An unknown or missing
    // kind gives that section alone and reports nothing, and creditcard in lower case counts as
    // unknown.
    const Case cases[] = {
        {"CREDITCARD", {6, 1}, {getLocalizedString("Cvv.Title"), ""}, {"page:Security Code Details"}, {"CVV", "amex-CVV"},
         {{5, false}, {20, false}}},
        {"CHECKINGS", {2, 1}, {getLocalizedString("Checking.Account.Details.Title"), ""}, {"page:Checking Account Details"},
         {"checkingsAlert"}, {{25, false}}},
        {"creditcard", {1}, {""}, {}, {}, {}},
        {std::nullopt, {1}, {""}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.value_or("none"));
        auto page = veltro::AddPaymentAlertViewController::makeScene();
        page->accountType = c.type;
        push(page);
        // Whatever its kind, the page is titled as the form it helps with.
        EXPECT_EQ(page->navigationTitle(), getLocalizedString("AddPayment.title"));
        // Pushing the page has already built and reported it once. Clearing the events leaves only
        // the report made by the call to sections() below.
        analytics->events.clear();
        // Asking for the sections is not a plain read: it reports the page as well, so each
        // additional call would add another event.
        auto sections = page->alertPresenter()->sections(c.type);
        std::vector<std::size_t> rows;
        std::vector<std::string> names;
        std::vector<std::string> pictures;
        for (const auto& section : sections) {
            rows.push_back(section.listRowItems.size());
            names.push_back(section.sectionName);
            for (const auto& row : section.listRowItems) {
                // Spacers and the button sit among the same rows, so only rows that name an image
                // are collected.
                if (row && row->imageName) pictures.push_back(*row->imageName);
            }
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(pictures, c.pictures);
        EXPECT_EQ(veltro::testing::spacerRows(sections), c.spacers);
        // The pictures are the application's own, not empty frames.
        const auto images = std::filesystem::path(VELTRO_SHIPPED_RESOURCES) / "Images";
        for (const auto& picture : pictures) EXPECT_TRUE(std::filesystem::is_regular_file(images / (picture + ".svg"))) << picture;
        EXPECT_EQ(pageNames(), c.pages);
        const auto depth = selectedStack()->viewControllers().size();
        // OK is always the first row of the last section, whatever comes before it, so it can be
        // found without knowing the kind of page.
        auto ok = std::dynamic_pointer_cast<veltroui::ListRowButtonItem>(sections.back().listRowItems.front());
        ASSERT_TRUE(ok);
        ok->buttonTapEventBlock();
        loop->runUntilIdle();
        // Exactly one screen fewer: OK closes the help page and leaves whatever lies under it in
        // place.
        EXPECT_EQ(selectedStack()->viewControllers().size(), depth - 1);
    }
}

// The page is built and reported when it comes on screen, not when it loads:
// back from a screen pushed over it, it is built and reported again.
TEST_F(AddPaymentMethodTest, AHelpPageIsBuiltAndReportedEachTimeItComesOnScreen) {
    auto page = veltro::AddPaymentAlertViewController::makeScene();
    // Set before the push, because the content is chosen when the page comes on screen.
    page->accountType = "CHECKINGS";
    analytics->events.clear();
    push(page);
    // Reads the sections held by the table on screen, not a newly built list, so sections added
    // twice by a second build would show up here.
    const auto shownNames = [&page] {
        std::vector<std::string> names;
        for (const auto& section : page->tableViewManager()->data()) names.push_back(section.sectionName);
        return names;
    };
    const std::vector<std::string> checking{getLocalizedString("Checking.Account.Details.Title"), ""};
    ASSERT_TRUE(page->tableViewManager());
    EXPECT_EQ(shownNames(), checking);
    EXPECT_EQ(pageNames(), std::vector<std::string>{"page:Checking Account Details"});

    // A page without a kind covers the first one. It reports no page of its own, so both events
    // counted at the end come from the page underneath.
    push(veltro::AddPaymentAlertViewController::makeScene());
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), page);
    EXPECT_EQ(shownNames(), checking) << "built afresh, not added to";
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"page:Checking Account Details", "page:Checking Account Details"}));
}

} // namespace add_payment_alert_presenter_tests
