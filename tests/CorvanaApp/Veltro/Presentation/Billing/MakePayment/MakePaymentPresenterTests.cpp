/*
 * Checks what the payment form holds and shows before anything is paid: the amount and its limits,
 * the method it settles on, the rows that follow from that method, the bill card, what a screen
 * reader hears and what failed loads lead to. A test fills the shared answers with methods, bill,
 * policy, networks or errors, opens the form, then compares the presenter's state with the views
 * on screen. reappear() loads the open form again, so changes to answers have to be made before it
 * and looked for after it. Tests that name networks to ApplePayManager clear them at their end,
 * because that setting is static and would reach the tests that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace make_payment_presenter_tests {

using namespace veltro::testing::make_payment_screen;

// A typed digit pushes the others one place to the left: 1, 2, 3, 4 gives 12.34, and deleting the
// last one gives 1.23, not 12.3. The dollar sign is absent during editing and comes back when it
// ends, while the presenter's number follows along without waiting for that.
TEST_F(MakePaymentTest, TypedDigitsEnterAtTheCentsEnd) {
    answers->methods = {method("PM-1", true)};
    open();
    ASSERT_TRUE(presenter()->amountField);
    EXPECT_EQ(presenter()->amountField->text(), "$80.00");  // the total due, in display form
    struct Case {
        std::string keys;
        std::string shown;
        double stored;
    };
    // typeAmount begins anew for each case, so "50" gives 0.50 and is not added to the 5 before
    // it. The presence check before the dereference matters, since reading an empty optional is
    // undefined.
    for (const Case& c : std::vector<Case>{{"5", "0.05", 0.05}, {"50", "0.50", 0.5}, {"1234", "12.34", 12.34}}) {
        typeAmount(c.keys);
        EXPECT_EQ(presenter()->amountField->text(), c.shown) << c.keys;
        ASSERT_TRUE(presenter()->postPaymentAmount()) << c.keys;
        EXPECT_DOUBLE_EQ(*presenter()->postPaymentAmount(), c.stored) << c.keys;
    }
    // Continues from the last case, whose 12.34 is still in the field.
    ASSERT_TRUE(UIDriver::deleteBackward(presenter()->amountField).ok());
    EXPECT_EQ(presenter()->amountField->text(), "1.23");
    ASSERT_TRUE(UIDriver::endEditing(presenter()->amountField).ok());
    EXPECT_EQ(presenter()->amountField->text(), "$1.23");
    EXPECT_DOUBLE_EQ(*presenter()->postPaymentAmount(), 1.23);
}

// Next is off while the amount cannot be paid, and the field says why as
// the amount is typed, not only once the field is left.
TEST_F(MakePaymentTest, AnAmountBelowTheMinimumSaysWhyAsItIsTyped) {
    answers->methods = {method("PM-1", true)};
    open();
    // The ternary keeps a missing field from being dereferenced, so the check below reports it
    // instead of the test crashing.
    auto cell = presenter()->amountField ? presenter()->amountField->parentView() : nullptr;
    ASSERT_TRUE(cell);
    // "50" is $0.50, below the smallest payment. Editing has not ended at this point, so the error
    // must come from the typing itself.
    typeAmount("50");
    EXPECT_FALSE(nextEnabled());
    ASSERT_TRUE(cell->errorLabelHolder());
    EXPECT_EQ(cell->errorLabelHolder()->text(), veltro::PaymentAmountChecks::invalidMinAmountString());
    EXPECT_FALSE(cell->errorLabelHolder()->isHidden());
    typeAmount("500");
    EXPECT_TRUE(nextEnabled());
    // The row may drop its error by hiding the label or by emptying it; either counts as no error
    // shown.
    EXPECT_TRUE(cell->errorLabelHolder()->isHidden() || cell->errorLabelHolder()->text().empty());
}

// The method is settled in this order: the one chosen before if it is still in the list, then the
// primary one, then the first. The typed 25.00 likewise stays in place of the 80 due when the form
// loads again.
TEST_F(MakePaymentTest, TheTypedAmountAndChosenMethodSurviveAReload) {
    answers->methods = {method("PM-1", false), method("PM-2", true), method("PM-3", false)};
    open();
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-2");  // the primary one, wherever it stands
    typeAmount("2500");
    presenter()->selectedPayment("PM-3");
    reappear();
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-3");
    EXPECT_EQ(presenter()->paymentMethodNickName(), "PM-3 card");
    // value_or(0) lets a lost amount fail as 0 against 25.0 instead of reading an empty optional.
    EXPECT_DOUBLE_EQ(presenter()->postPaymentAmount().value_or(0), 25.0);
    // A chosen method that is gone gives way to the primary one.
    answers->methods = {method("PM-1", false), method("PM-2", true)};
    reappear();
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-2");
    // Neither primary: the first of the list.
    answers->methods = {method("PM-7", false), method("PM-8", false)};
    reappear();
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-7");
}

TEST_F(MakePaymentTest, ChoosingAStoredMethodDropsAHeldOneTimeMethod) {
    answers->methods = {method("PM-1", true), method("PM-2", false)};
    open();
    // The last argument, the nickname, is left empty, so the row has to make a name from the
    // card's number. That is what makes the check for the full number below meaningful.
    presenter()->localSavedCredit("4111111111111111", "737", "12/29", "Ana Example", "30301", true, "");
    reappear();
    ASSERT_TRUE(presenter()->oneTimeCredit());
    // A held card has no stored id, so the id is empty as long as the card is the method to pay
    // with, even though PM-1 is primary.
    EXPECT_FALSE(presenter()->paymentMethodId());
    // The row shows only the last four digits of the held card.
    EXPECT_EQ(presenter()->getDefaultPaymentMethod().first.find("4111111111111111"), std::string::npos);

    presenter()->selectedPayment("PM-2");
    reappear();
    EXPECT_FALSE(presenter()->oneTimeCredit());
    EXPECT_FALSE(presenter()->oneTimeChecking());
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-2");
    EXPECT_EQ(presenter()->getDefaultPaymentMethod().first, "PM-2 card");

    // Saving a method to the wallet keeps a held one-time account.
    presenter()->localSavedChecking("000123456789", "021000021", "Savings box");
    // Unlike selectedPayment(), payment() takes the new id and leaves the held account alone, so
    // both are set afterwards. PM-9 is not in the answers' list; the check comes before another
    // load could replace it.
    presenter()->payment("PM-9");
    EXPECT_TRUE(presenter()->oneTimeChecking());
    EXPECT_EQ(presenter()->paymentMethodId(), "PM-9");
}

// Next needs an amount above zero, a method, and for a card a known owner. The same "undefined"
// owner that stops a card does not stop a checking account.
TEST_F(MakePaymentTest, NextFollowsAmountMethodExpiryAndOwnership) {
    struct Case {
        std::string name;
        MethodList methods;
        std::string keys;   // typed amount; empty keeps the total due
        bool enabled;
    };
    const std::vector<Case> cases{
        {"stored card, amount due", {method("PM-1", true)}, "", true},
        {"zero amount", {method("PM-1", true)}, "0", false},
        {"ownership unknown", {method("PM-1", true, "undefined")}, "", false},
        {"checking, ownership unknown", {method("PM-1", true, "undefined", "CHECKING_ACCOUNT")}, "", true},
        {"no method, no wallet", {}, "", false},
    };
    for (const Case& c : cases) {
        answers->methods = c.methods;
        open();
        if (!c.keys.empty()) typeAmount(c.keys);
        // Has the button worked out again from the present state, so that the check does not
        // depend on which event updated it last.
        presenter()->manageRightButton();
        EXPECT_EQ(nextEnabled(), c.enabled) << c.name;
    }
}

// A checking account shows its terms: the sentence to read (nothing to type
// there), whose link opens them.
TEST_F(MakePaymentTest, ACheckingAccountShowsItsTermsToReadAndOpen) {
    // The temporary stream is closed at the end of this statement, so the texts are on disk before
    // the form opens and before the sentence is looked up. The link phrase "Terms" has to occur in
    // the sentence, or there would be no link to tap.
    std::ofstream(resources / "Localizable_en.json")
        << nlohmann::json{{"EditPayment.CheckingAccountTermsAndConditions", "Paying by checking accepts the Terms."},
                          {"Billing.QuickPay.TermsAndConditions", "Terms"},
                          {"EditPayment.CheckingAccountT&Cs", "The checking terms."}}
               .dump();
    answers->methods = {method("PM-1", true, "true", "CHECKING_ACCOUNT")};
    open();
    const auto sentence = veltro::getLocalizedString("EditPayment.CheckingAccountTermsAndConditions");
    auto terms = UIDriver::findText<platform::TextView>(window, sentence);
    ASSERT_TRUE(terms) << "no terms shown";
    EXPECT_FALSE(terms.view->isEditable());
    // The link carries an empty target, so it is tapped by that. What opens is an alert inside the
    // application, with the full terms as its message.
    ASSERT_TRUE(UIDriver::tapLink(terms.view, "").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), veltro::getLocalizedString("EditPayment.CheckingAccountT&Cs"));

    answers->methods = {method("PM-1", true)};
    open();
    EXPECT_FALSE(UIDriver::findText<platform::TextView>(window, sentence)) << "a card has no such terms";
}

TEST_F(MakePaymentTest, AnExpiredStoredCardNeedsAFutureExpiryBeforeNext) {
    // 01/26 has passed by the clock's March 2026, which is what brings up the row for a new
    // expiry. With a date still to come there would be no expiry field to test.
    answers->methods = {method("PM-1", true, "true", "CREDIT_CARD", "01/26")};
    open();
    ASSERT_TRUE(presenter()->expirydateField);
    presenter()->carrierTextFieldChanged(*presenter()->expirydateField);  // still 01/26
    EXPECT_FALSE(nextEnabled());
    // The presenter is told of the new text by a direct call. 04/28 lies after March 2026, so Next
    // comes on; reporting the unchanged 01/26 above left it off.
    presenter()->expirydateField->setText("04/28");
    presenter()->carrierTextFieldChanged(*presenter()->expirydateField);
    EXPECT_TRUE(nextEnabled());
}

// The rows under the method follow the method: the ownership question only
// for a stored card whose owner is not known, the terms only for a checking
// account, the new-expiry row only for a stored card whose month has passed
// (the clock stands in March 2026, so 03/26 has not).
TEST_F(MakePaymentTest, TheRowsUnderTheMethodFollowTheMethod) {
    struct Case {
        std::string name;
        MethodList methods;
        // The first two flags say how the case is set up, the last three which rows must be there.
        bool oneTimeCard;
        bool wallet;
        bool question;
        bool terms;
        bool expiry;
    };
    // In the case with a card held for this payment, the stored PM-1 still has an unknown owner;
    // the question must stay away because the held card, not PM-1, is what pays. The two last
    // cases sit on both sides of the month's end: 03/26 still counts in March 2026, 02/26 does
    // not.
    const std::vector<Case> cases{
        {"card, owner unknown", {method("PM-1", true, "undefined")}, false, false, true, false, false},
        {"card, owner", {method("PM-1", true, "true")}, false, false, false, false, false},
        {"card, not the owner", {method("PM-1", true, "false")}, false, false, false, false, false},
        {"checking, owner unknown", {method("PM-1", true, "undefined", "CHECKING_ACCOUNT")}, false, false, false, true,
         false},
        {"card held for this payment", {method("PM-1", true, "undefined")}, true, false, false, false, false},
        {"wallet", {}, false, true, false, false, false},
        {"no method", {}, false, false, false, false, false},
        {"card expiring this month", {method("PM-1", true, "true", "CREDIT_CARD", "03/26")}, false, false, false,
         false, false},
        {"card expired last month", {method("PM-1", true, "true", "CREDIT_CARD", "02/26")}, false, false, false,
         false, true},
    };
    // The ownership question is a text that is loaded, so it is taken from answers, while the
    // terms sentence comes from the localized strings.
    const std::string question = *answers->poofQuestion;
    const auto sentence = veltro::getLocalizedString("EditPayment.CheckingAccountTermsAndConditions");
    for (const Case& c : cases) {
        answers->methods = c.methods;
        // All wallet settings are written in every case, also when the wallet is off. Otherwise
        // the "no method" case, which follows the wallet's, would find the wallet still there and
        // take it as the default.
        answers->networks = c.wallet ? std::vector<platform::PKPaymentNetwork>{platform::PKPaymentNetwork::visa}
                                     : std::vector<platform::PKPaymentNetwork>{};
        answers->walletEligible = c.wallet;
        veltroui::ApplePayManager::setWalletNetworks(c.wallet ? std::set<std::string>{"Visa"} : std::set<std::string>{});
        open();
        if (c.oneTimeCard) {
            presenter()->localSavedCredit("4111111111111111", "123", "12/29", "Ana Ruiz", "10001", true, "Travel card");
            reappear();
        }
        const auto shown = veltro::testing::shownTexts(screen->stackview());
        EXPECT_EQ(std::find(shown.begin(), shown.end(), question) != shown.end(), c.question) << c.name;
        EXPECT_EQ(static_cast<bool>(UIDriver::findText<platform::TextView>(window, sentence)), c.terms) << c.name;
        EXPECT_EQ(static_cast<bool>(presenter()->expirydateField), c.expiry) << c.name;
        // EXPECT does not stop the test, so the field is checked again before it is used.
        if (c.expiry && presenter()->expirydateField) {
            EXPECT_EQ(presenter()->expirydateField->text(), "02/26") << c.name;
            EXPECT_EQ(presenter()->expirydateField->returnKeyType(), platform::ReturnKeyType::done) << c.name;
        }
    }
    veltroui::ApplePayManager::setWalletNetworks({});
}

// A field that holds a number says what the number is: its caption stays
// shown over it, and a screen reader names the field by that caption.
// The form opens with the number of the account's primary line, formatted,
// above the bill; a rebuild keeps that one row.
TEST_F(MakePaymentTest, TheFormOpensWithThePrimaryLinesNumber) {
    json lines = json::array();
    // The primary line stands second on purpose: taking the first of the list would show
    // 425-555-0100 and fail.
    for (const auto& [id, ptn, primary] : {std::tuple{"S0", "4255550100", false}, {"S1", "4255550101", true}}) {
        lines.push_back({{"id", id}, {"ptn", ptn}, {"nickName", "Line"}, {"itemId", std::string("I-") + id},
                         {"primary", primary}});
    }
    // The answer has to be in place before open(), which asks for the lines.
    fake->script(gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"),
                 rizirara::testing::Answer::respond(200, lines.dump()));
    answers->methods = {method("PM-1", true)};
    open();
    // Pass 0 looks at the form as first built, and the reappear() at its end makes the one that
    // pass 1 looks at. The count of one shows that the rebuild replaced the row instead of adding
    // another.
    for (int pass = 0; pass < 2; ++pass) {
        const auto shown = veltro::testing::shownTexts(screen->stackview());
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), "425-555-0101") << "pass " << pass;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "425-555-0101"), 1) << "pass " << pass;
        reappear();
    }
}

// The values a person reads beside their captions (amount, date, method) are in
// the body text's size, as their captions are.
TEST_F(MakePaymentTest, TheFormsValuesAreInTheBodyFont) {
    answers->methods = {method("PM-1", true)};
    open();
    // The expected size is asked from the style, not written as a number, so a change of the style
    // itself does not break this test.
    const double body = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1).pointSize;
    ASSERT_TRUE(presenter()->amountField);
    EXPECT_DOUBLE_EQ(presenter()->amountField->font().pointSize, body);
    const auto labels = veltro::testing::viewsOfKind<platform::Label>(screen->stackview());
    // The date row shows today by the platform's clock, so the text to look for is made from the
    // same clock and the same format.
    for (const std::string& value : {veltro::toPaymentDateFormat(platform::Clock::current()->now()),
                                    presenter()->paymentMethodNickName().value_or("")}) {
        SCOPED_TRACE(value);
        const auto shown = std::find_if(labels.begin(), labels.end(), [&](const auto& label) { return label->text() == value; });
        ASSERT_NE(shown, labels.end());
        const auto& styled = (*shown)->attributedText();
        ASSERT_TRUE(styled);
        // The font set on the first character wins; where the text sets none, the label's own font
        // is what is seen.
        EXPECT_DOUBLE_EQ(styled->attributesAt(0).font.value_or((*shown)->font()).pointSize, body);
    }
}

TEST_F(MakePaymentTest, TheAmountAndExpiryFieldsKeepTheirCaptionsWhileTheyHoldAValue) {
    // An expired card is used because only then does the form have an expiry field. With a current
    // one the second case below would find null.
    answers->methods = {method("PM-1", true, "true", "CREDIT_CARD", "01/26")};
    open();
    struct Case {
        std::shared_ptr<veltro::ValidatingField> field;
        std::string caption;
        std::string value;
    };
    for (const Case& c : {Case{presenter()->amountField, veltro::getLocalizedString("Billing.PaymentAmount.Label"), "$80.00"},
                          Case{presenter()->expirydateField,
                               veltro::getLocalizedString("ManagePayment.ExpirationDate.Title"), "01/26"}}) {
        ASSERT_TRUE(c.field) << c.caption;
        EXPECT_EQ(c.field->text(), c.value);
        auto row = c.field->parentView();
        ASSERT_TRUE(row) << c.caption;
        // The caption must be among the texts visible in the field's row. The accessible name is
        // checked separately, since a field could be named correctly for a screen reader and still
        // show no caption.
        const auto shown = veltro::testing::shownTexts(row->contentView());
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.caption), shown.end()) << c.caption << " not shown over " << c.value;
        EXPECT_EQ(platform::AccessibleName::of(*c.field), c.caption);
    }
    // Still there once the person has typed another amount.
    typeAmount("500");
    ASSERT_TRUE(UIDriver::endEditing(presenter()->amountField).ok());
    // After editing, the whole form is searched for the caption, not the field's row alone, and
    // the field's accessible name has to equal the caption found.
    const auto shown = veltro::testing::shownTexts(screen->stackview());
    const auto caption = std::find(shown.begin(), shown.end(), veltro::getLocalizedString("Billing.PaymentAmount.Label"));
    ASSERT_NE(caption, shown.end()) << "no caption over " << presenter()->amountField->text();
    EXPECT_EQ(platform::AccessibleName::of(*presenter()->amountField), *caption);
}

TEST_F(MakePaymentTest, WithoutStoredMethodsTheWalletBecomesTheDefault) {
    // With no stored methods, three things together make the wallet usable here: a network from
    // the policy, the eligible flag and the name known to ApplePayManager. The next test sets none
    // of them and gets the offer to add a method instead.
    answers->networks = {platform::PKPaymentNetwork::visa};
    answers->walletEligible = true;
    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    open();
    EXPECT_EQ(presenter()->paymentMethodId(), MakePaymentPresenter::kApplePayId);
    EXPECT_TRUE(nextEnabled());
    // Later passes leave amount and method alone, even with a stored method now.
    typeAmount("");
    answers->methods = {method("PM-1", true)};
    reappear();
    EXPECT_EQ(presenter()->paymentMethodId(), MakePaymentPresenter::kApplePayId);
    veltroui::ApplePayManager::setWalletNetworks({});
}

// Neither a stored method nor the wallet: the row offers to add a method and
// a tap on it opens the add screen; the amount is still the bill's.
TEST_F(MakePaymentTest, WithoutStoredMethodsOrTheWalletTheRowOpensTheAddScreen) {
    open();
    // The pair holds the row's text and whether there is a method to pay with. Here it is the
    // offer to add one, with false; a stored method gives its name with true.
    const auto [text, available] = presenter()->getDefaultPaymentMethod();
    EXPECT_EQ(text, veltro::getLocalizedString("AddPayment.title"));
    EXPECT_FALSE(available);
    EXPECT_FALSE(presenter()->paymentMethodId()) << "the wallet is not made the default";
    EXPECT_DOUBLE_EQ(presenter()->postPaymentAmount().value_or(0), 80.0);
    ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto adding = std::dynamic_pointer_cast<veltro::AddPaymentMethodViewController>(topScreen());
    ASSERT_TRUE(adding);
    EXPECT_TRUE(adding->addCardFromMakePayment);
}

// A stored method without a kind or a number is chosen (its id and owner
// flag) and the row names it, not the method chosen before it; with the
// wallet at hand the wallet still does not take its place.
TEST_F(MakePaymentTest, AStoredMethodWithoutKindOrNumberIsNamedAsItself) {
    answers->methods = {method("PM-1", true)};
    answers->networks = {platform::PKPaymentNetwork::visa};
    answers->walletEligible = true;
    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    open();
    ASSERT_EQ(presenter()->getDefaultPaymentMethod().first, "PM-1 card");
    // One field is taken out per round from an otherwise whole method, so a failure points to the
    // field named in the trace.
    for (const auto* missing : {"type", "number"}) {
        SCOPED_TRACE(missing);
        json bare = {{"id", "PM-2"},    {"type", "CREDIT_CARD"}, {"number", "4111111111111111"},
                     {"expDate", "12/29"}, {"nickname", "PM-2 card"}, {"isCardAOOwned", "false"}};
        bare.erase(missing);
        answers->methods = {method("PM-1", true), std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(bare))};
        presenter()->selectedPayment("PM-2");
        reappear();
        EXPECT_EQ(presenter()->getDefaultPaymentMethod(), std::make_pair(std::string("PM-2 card"), true));
        // The review model is read apart from the row's text, since it could still name the method
        // chosen before.
        const auto review = presenter()->getReviewModel();
        ASSERT_TRUE(review);
        EXPECT_EQ(review->paymentMethod, std::optional<std::string>("PM-2 card")) << "the review names it too";
        EXPECT_EQ(presenter()->paymentMethodId(), "PM-2");
        // Ownership has three states: owner, not the owner and unknown. The optional must hold
        // false here; an empty one would mean that the answer was lost.
        EXPECT_EQ(presenter()->isAOOwned(), std::optional<bool>(false));
        // Goes back to PM-1 so that the next round again starts from another method's name. If
        // "PM-2 card" were still showing, that round could pass without the name having been
        // updated.
        presenter()->selectedPayment("PM-1");
        reappear();
        EXPECT_EQ(presenter()->getDefaultPaymentMethod().first, "PM-1 card");
    }
    veltroui::ApplePayManager::setWalletNetworks({});
}

// The payment method's row, and only it, tells a screen reader that a tap
// chooses another way to pay; it and the date's row are pressed as buttons.
TEST_F(MakePaymentTest, OnlyThePaymentMethodRowSaysATapChoosesAnotherWayToPay) {
    answers->methods = {method("PM-1", true)};
    open();
    const auto hint = veltro::NSLocalizedAccessibilityString("Accessibility.MakePayment.Hint");
    std::vector<std::string> hinted;
    std::vector<std::string> buttons;
    // Goes through the views at all depths and takes a view's first shown text as its name; for a
    // row that is the caption. Views without text are left out, as there is no name to compare.
    for (const auto& view : veltro::testing::viewsOfKind<platform::View>(screen->stackview())) {
        const auto texts = veltro::testing::shownTexts(view);
        if (texts.empty()) continue;
        if (view->accessibilityHint() == hint) hinted.push_back(texts.front());
        // Traits are a bit set, so the button bit is tested by itself and other traits may be set
        // beside it.
        if ((view->accessibilityTraits() & platform::AccessibilityTraits::button) != 0) buttons.push_back(texts.front());
    }
    // The whole list is compared, so a second view with the same hint would fail. The buttons are
    // only searched for the two rows, since the form may hold others.
    EXPECT_EQ(hinted, std::vector<std::string>{veltro::getLocalizedString("Billing.PaymentMethod.Label")});
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), veltro::getLocalizedString("Billing.PaymentMethod.Label")),
              buttons.end());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), veltro::getLocalizedString("Billing.PaymentDate.Label")),
              buttons.end());
}

// The bill card's payments to come (the automatic payment, a scheduled one)
// each carry the green dot the Billing tab marks them with; the card's other
// lines carry none.
TEST_F(MakePaymentTest, TheBillCardMarksPaymentsToComeWithAGreenDot) {
    answers->methods = {method("PM-1", true)};
    // The two lines come from different places: the automatic payment from this flag, the
    // scheduled one from the list of payments to come.
    answers->autopay = true;
    const json scheduled = {{"amount", 25.0}, {"paymentType", "SCHEDULED"}, {"date", "2026-03-20"}};
    answers->future = {std::make_shared<rizirara::FuturePayment>(veltro::Decoder(scheduled))};
    open();
    const auto green = veltroui::Colors::appGreenColor();
    // The dot is not beside the label directly but one level down, inside one of its neighbours.
    // So the label's siblings are taken and their direct subviews are searched for the green
    // background.
    const auto dotted = [&](const std::shared_ptr<platform::Label>& label) {
        auto row = label->superview();
        if (!row) return false;
        for (const auto& beside : row->subviews()) {
            if (beside == label) continue;
            for (const auto& dot : beside->subviews()) {
                if (dot->backgroundColor() == green) return true;
            }
        }
        return false;
    };
    std::vector<std::string> marked;
    for (const auto& label : veltro::testing::viewsOfKind<platform::Label>(screen->stackview())) {
        if (!label->text().empty() && dotted(label)) marked.push_back(label->text());
    }
    // Only the start of a line is compared, because the date follows it.
    const auto startsWith = [&](const std::string& start) {
        return std::count_if(marked.begin(), marked.end(), [&](const std::string& text) { return text.starts_with(start); });
    };
    // Two marked lines in all, and one of each kind below: together these show that no other line
    // of the card has a dot.
    EXPECT_EQ(marked.size(), 2u) << ::testing::PrintToString(marked);
    EXPECT_EQ(startsWith(veltro::getLocalizedString("EditPayment.AutoPayScheduledFor")), 1) << ::testing::PrintToString(marked);
    EXPECT_EQ(startsWith("$25.00 " + veltro::getLocalizedString("Billing.Payment.Scheduled.For")), 1)
        << ::testing::PrintToString(marked);
}

TEST_F(MakePaymentTest, AllowedBrandsComeFromTheBillPaymentEntryOnly) {
    answers->methods = {method("PM-1", true)};
    // The entry for ACTIVATION and the one without a transaction type must both be passed over, so
    // neither AMEX nor DISCOVER may appear. From the third entry's VISA, SAVINGS, VISA and
    // CHECKING two brands are left: the repeated VISA counts once and SAVINGS adds none.
    answers->policy = policy(json::array(
        {{{"transactionType", "ACTIVATION"}, {"non-wallet", {{"allowedPaymentMethods", {"AMEX"}}}}},
         {{"non-wallet", {{"allowedPaymentMethods", {"DISCOVER"}}}}},
         {{"transactionType", "BILL_PAY"},
          {"non-wallet", {{"allowedPaymentMethods", {"VISA", "SAVINGS", "VISA", "CHECKING"}}}}}}));
    open();
    const auto brands = presenter()->getallowedPaymentMethods();
    ASSERT_EQ(brands.size(), 2u);
    EXPECT_EQ(brands[0], rizirara::CardType::fromCardName("visa"));
    EXPECT_EQ(brands[1], rizirara::CardType::fromCardName("checking"));
    // The row under the method says what its icons are, on screen and read aloud.
    const auto rows = veltro::testing::viewsOfKind<platform::View>(screen->stackview());
    const auto captioned = std::find_if(rows.begin(), rows.end(), [](const auto& view) {
        return view->isAccessibilityElement() && view->accessibilityLabel() == veltro::getLocalizedString("AcceptedBrands.Title");
    });
    ASSERT_NE(captioned, rows.end());
    // The value read aloud names checking before visa, the other way round from the presenter's
    // list, joined by a comma without a space.
    EXPECT_EQ((*captioned)->accessibilityValue(), rizirara::CardType::fromCardName("checking").stringRepresentation() + "," +
                                                      rizirara::CardType::fromCardName("visa").stringRepresentation());
    // The presenter holds the row that is shown, and none once a rebuild leaves it out.
    ASSERT_TRUE(presenter()->acceptedBrands);
    const auto shownRows = screen->stackview()->arrangedSubviews();
    EXPECT_NE(std::find(shownRows.begin(), shownRows.end(), presenter()->acceptedBrands->contentView()), shownRows.end());
    // The entry is still there but allows nothing, so the form is built without the row. The
    // presenter's pointer must be emptied with it, or it would go on holding a row that is no
    // longer shown.
    answers->policy = policy(json::array({{{"transactionType", "BILL_PAY"},
                                           {"non-wallet", {{"allowedPaymentMethods", json::array()}}}}}));
    reappear();
    EXPECT_TRUE(presenter()->amountField) << "the form was built again";
    EXPECT_FALSE(presenter()->acceptedBrands);
}

TEST_F(MakePaymentTest, AFailedLoadOrMissingOwnershipTextsBuildNoForm) {
    answers->methods = {method("PM-1", true)};
    // No load fails here: a missing disclaimer text is by itself enough to leave an error and
    // build no form.
    answers->poofDisclaimer = std::nullopt;
    open();
    EXPECT_FALSE(presenter()->amountField);
    ASSERT_TRUE(presenter()->errorEntity());

    // The text is put back so that the bill's failure is the only reason left for the second form
    // to be missing.
    answers->poofDisclaimer = "The owner agrees.";
    answers->billError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL);
    open();
    EXPECT_FALSE(presenter()->amountField);
    int editPaymentEvents = 0;
    for (const auto& event : analytics->events) editPaymentEvents += event.name.find("Edit Payment") != std::string::npos;
    EXPECT_GE(editPaymentEvents, 1);
}

// Each load that fails is reported as the edit-payment page with its error;
// the person is told one error, the one that came last, and no form is built.
// A payment policy that does not load fails nothing: the form is built, with
// no accepted brands to list.
TEST_F(MakePaymentTest, FailedLoadsReportEachAndShowTheLastWhileAFailedPolicyIsSilent) {
    answers->methods = {method("PM-1", true)};
    // Two loads fail in the same pass with different messages, so the alert's text tells which one
    // was kept.
    answers->billError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, "BILL-DOWN",
                                                               "The bill could not be read.", 503);
    answers->futureError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, "FUTURE-DOWN",
                                                                 "The payments to come could not be read.", 503);
    const auto editPaymentEvents = [this] {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            return event.kind == "page" && event.name.ends_with("Edit Payment");
        });
    };
    open();
    EXPECT_FALSE(presenter()->amountField);
    // One page event for the bill and one for the payments to come, although only a single alert
    // is shown.
    EXPECT_EQ(editPaymentEvents(), 2);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message().value_or(""), "The payments to come could not be read.");
    // Closing the alert and running the loop would bring up a second one if the bill's error had
    // been waiting behind it.
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, alertTitles(alert).front()).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert()) << "one error is told";

    answers->billError = nullptr;
    answers->futureError = nullptr;
    answers->policyError = std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL);
    // The old form is let go first, so the checks below read a form that never saw the two
    // failures.
    screen.reset();
    open();
    EXPECT_TRUE(presenter()->amountField) << "a policy that did not load stops no payment";
    EXPECT_FALSE(presenter()->errorEntity());
    EXPECT_TRUE(presenter()->getallowedPaymentMethods().empty());
}

// The wallet's networks may answer once per policy entry that allows the
// wallet: the pass still ends once, after every load (the policy's brands are
// there), and the networks answered last are kept.
TEST_F(MakePaymentTest, ASecondAnswerOfTheWalletsNetworksEndsNoSecondPass) {
    answers->methods = {method("PM-1", true)};
    answers->policy = policy(json::array(
        {{{"transactionType", "BILL_PAY"}, {"non-wallet", {{"allowedPaymentMethods", {"VISA"}}}}}}));
    answers->networks = {platform::PKPaymentNetwork::visa};
    // The second answer differs from the first, so the check below can tell replacing from
    // keeping: the result is masterCard alone, neither visa nor both.
    answers->laterNetworks = std::vector{platform::PKPaymentNetwork::masterCard};
    open();
    // Lets the loop go on to the later answer, which has to arrive before the counts mean
    // anything.
    loop->advance(1);
    loop->runUntilIdle();
    EXPECT_TRUE(presenter()->amountField);
    EXPECT_EQ(presenter()->allowedNetworks(), std::vector{platform::PKPaymentNetwork::masterCard});
    // The form lists the policy's brands: it was not built before the policy answered.
    const auto rows = veltro::testing::viewsOfKind<platform::View>(screen->stackview());
    const auto brands = std::find_if(rows.begin(), rows.end(), [](const auto& view) {
        return view->isAccessibilityElement() && view->accessibilityLabel() == veltro::getLocalizedString("AcceptedBrands.Title");
    });
    ASSERT_NE(brands, rows.end());
    EXPECT_EQ((*brands)->accessibilityValue(), rizirara::CardType::fromCardName("visa").stringRepresentation());
    // The page event marks the end of a pass, so two of them would mean that the second answer had
    // ended the pass again.
    const auto pages = std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
        return event.kind == "page" && event.name.ends_with("Make a Payment");
    });
    EXPECT_EQ(pages, 1);
}

// The bill card says only what there is to say: the total due with its date
// when the date reads, the past-due amount only when some is past due, the
// spending limit only when both its figures are known, and each payment to
// come that is not the automatic one and has an amount and a date that
// reads. A reload shows the new figures, not the first load's.
TEST_F(MakePaymentTest, TheBillCardShowsTheFiguresThereAreAndFollowsAReload) {
    // The result of toDate is dereferenced unchecked, so this helper is only for dates that read.
    // The cases with 15/03/2026 and 03/22/2026 keep those texts in the data and never pass them
    // here.
    const auto date = [](const std::string& text) { return veltro::toPaymentDateFormat(*veltro::toDate(text)); };
    const auto future = [](const json& value) { return std::make_shared<rizirara::FuturePayment>(veltro::Decoder(value)); };
    struct Case {
        const char* name;
        json bill;
        bool autopay;
        std::vector<std::shared_ptr<rizirara::FuturePayment>> future;
        std::vector<std::string> header;
        std::vector<std::string> body;
    };
    const json base = {{"aslAccount", false}, {"totalDue", 80},   {"recentPaymentsTotal", 0},
                       {"dueDate", "2026-03-15"}, {"lastPayment", 0}, {"recentBillSequenceNumber", 2}};
    // Works on a copy: update() replaces or adds the keys given and leaves base as it was, so a
    // case names only what sets it apart. Base has no past-due amount and neither figure of the
    // spending limit.
    const auto with = [&base](const json& changes) {
        json value = base;
        value.update(changes);
        return value;
    };
    const std::string dueBy =
        veltro::StringFormatting::format(veltro::getLocalizedString("Billing.Summary.TotalDueBy"), {date("2026-03-15")});
    // A past-due amount of 0 gives no line while 0.01 does. In the last case five payments are
    // loaded, but only the fifth gets a line of its own: the first is the automatic one, the
    // second has no amount, the third's date does not read and the fourth has no type.
    const std::vector<Case> cases{
        {"a due date that does not read, nothing past due", with({{"dueDate", "15/03/2026"}, {"pastDueAmount", 0}}),
         false, {}, {veltro::getLocalizedString("Billing.Summary.TotalDue"), "$80.00"}, {}},
        {"a cent past due", with({{"pastDueAmount", 0.01}}), false, {},
         {dueBy, "$80.00", veltro::getLocalizedString("Billing.Summary.PastDueAmount"), "$0.01"}, {}},
        {"only the balance of the spending limit", with({{"aslNetBalance", 40}}), false, {}, {dueBy, "$80.00"}, {}},
        {"both figures of the spending limit", with({{"aslNetBalance", 40}, {"aslSpendingLimit", 500}}), false, {},
         {dueBy, "$80.00"},
         {veltro::StringFormatting::format(veltro::getLocalizedString("Billing.Summary.SpendingLimit.Used"),
                                           {veltro::getLocalizedString("Billing.Summary.SpendingLimit"), "$40.00",
                                            "$500.00"})}},
        {"automatic payment and payments to come", base, true,
         {future({{"paymentType", "AUTOPAY"}, {"amount", 80}, {"date", "2026-03-15"}}),
          future({{"paymentType", "SCHEDULED"}, {"date", "2026-03-20"}}),
          future({{"paymentType", "ARRANGEMENT"}, {"amount", 30}, {"date", "03/22/2026"}}),
          future({{"amount", 30}, {"date", "2026-03-23"}}),
          future({{"paymentType", "ARRANGEMENT"}, {"amount", 30}, {"date", "2026-03-25"}})},
         {dueBy, "$80.00"},
         {veltro::getLocalizedString("EditPayment.AutoPayScheduledFor") + " " + date("2026-03-15"),
          "$30.00 " + veltro::getLocalizedString("Billing.Payment.Arrangement.On") + " " + date("2026-03-25")}},
    };
    // Labels without text are left out. The lists are then compared whole and in order, so an
    // extra line on the card fails just as a missing one does.
    const auto texts = [](const std::shared_ptr<platform::StackView>& stack) {
        std::vector<std::string> shown;
        for (const auto& label : veltro::testing::viewsOfKind<platform::Label>(stack)) {
            if (!label->text().empty()) shown.push_back(label->text());
        }
        return shown;
    };
    // The bill card is the first expandable view on the form. It is looked up anew in each case,
    // because a reload may have put another view in its place.
    const auto card = [this] {
        auto cards = veltro::testing::viewsOfKind<veltroui::ExpandableView>(screen->stackview());
        return cards.empty() ? nullptr : cards.front();
    };
    answers->methods = {method("PM-1", true)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers->bill = std::make_shared<rizirara::FinancialStatus>(veltro::Decoder(c.bill));
        answers->autopay = c.autopay;
        answers->future = c.future;
        // The first case opens the form and the others reload it. A line left over from the case
        // before, such as the $0.01 past due, would then show up in the comparison.
        if (!screen) {
            open();
        } else {
            reappear();
        }
        auto shown = card();
        ASSERT_TRUE(shown);
        EXPECT_EQ(texts(shown->headerStackView()), c.header);
        EXPECT_EQ(texts(shown->bodyStackView()), c.body);
    }
}

// checkAmount takes the text as the field displays it, with dollar sign and thousands comma, and
// returns nothing when the amount can be paid. Text that is no number gives the amount's caption,
// and $999,999.00 gives the message for too high an amount.
TEST_F(MakePaymentTest, AmountErrorsNameTheLimitThatWasBroken) {
    answers->methods = {method("PM-1", true)};
    open();
    EXPECT_FALSE(presenter()->checkAmount("$80.00"));
    EXPECT_EQ(presenter()->checkAmount("abc"), veltro::getLocalizedString("Billing.PaymentAmount.Label"));
    EXPECT_EQ(presenter()->checkAmount("$999,999.00"), veltro::PaymentAmountChecks::amountExceedsString());
}

} // namespace make_payment_presenter_tests
