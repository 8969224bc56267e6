#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextInputTraits.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/AddCardScreenTest.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace update_cart_payment_screen_tests {

using platform::UIDriver;
using veltro::UpdateCartPaymentPresenter;
using veltro::UpdateCartPaymentViewController;

class StoredCardScreen : public veltro::testing::PaymentScreenSandboxTest {
protected:
    // The screen as an opener pushes it, with the wallet id of the card to pay with.
    std::shared_ptr<UpdateCartPaymentPresenter> open(std::optional<std::string> wallet) {
        auto named = veltro::Utils::getStoryboardInitialViewController("UpdateCartPayment");
        screen = std::dynamic_pointer_cast<UpdateCartPaymentViewController>(named);
        EXPECT_TRUE(screen) << "the stored-card screen is registered by its name";
        if (!screen) return nullptr;
        screen->setSelectedWalletId(std::move(wallet));
        push(screen);
        loop->runUntilIdle();
        return screen->presenter();
    }
    bool saveEnabled(const std::shared_ptr<UpdateCartPaymentPresenter>& owner) {
        return owner->saveButton && owner->saveButton->isEnabled();
    }
    std::shared_ptr<UpdateCartPaymentViewController> screen;
};

// The stored Amex takes no address: four digits of code and Continue (tapped
// twice) posts one EXISTING_CARD payment without an address; the
// confirmation shows and the screen closes.
TEST_F(StoredCardScreen, TheStoredAmexIsPostedOnceWithoutAnAddress) {
    auto owner = open("W-AMEX-0005");
    ASSERT_TRUE(owner);
    EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Pay with a stored card"));
    ASSERT_TRUE(owner->cardNumberField);
    EXPECT_EQ(owner->cardNumberField->text(), "****0005") << "masked, whatever the options send";
    EXPECT_FALSE(owner->cardNumberField->isUserInteractionEnabled());
    EXPECT_EQ(owner->expirationDateField->text(), "03/28");
    EXPECT_FALSE(owner->address1Field) << "no address section for this card";
    EXPECT_EQ(owner->saveButton->title(platform::ControlState::normal), std::optional<std::string>("Save"));

    type(owner->cvvField, "482");
    EXPECT_FALSE(saveEnabled(owner)) << "an Amex takes four digits";
    auto codeRow = owner->cvvField->parentView();
    ASSERT_TRUE(codeRow && codeRow->errorLabelHolder());
    EXPECT_FALSE(codeRow->errorLabelHolder()->isHidden()) << "the code's row says so once the field is left";
    EXPECT_EQ(codeRow->errorLabelHolder()->text(), veltro::getLocalizedString("Validation.CVV.Alert"));
    type(owner->cvvField, "4821");
    ASSERT_TRUE(saveEnabled(owner));
    EXPECT_TRUE(codeRow->errorLabelHolder()->isHidden());
    UIDriver::tapButton(owner->saveButton);
    UIDriver::tapButton(owner->saveButton);
    loop->runUntilIdle();

    const auto posts = paymentPosts();
    ASSERT_EQ(posts.size(), 1u);
    const auto body = bodyOf(posts[0]);
    EXPECT_EQ(body.value("paymentType", ""), "EXISTING_CARD");
    EXPECT_EQ(body["accountCreditCardInfo"].value("walletEntryUniqueID", ""), "W-AMEX-0005");
    EXPECT_EQ(body["accountCreditCardInfo"].value("expirationDate", ""), "03/28");
    EXPECT_FALSE(body.contains("paymentAddress"));
    EXPECT_TRUE(UIDriver::findText(window, "Saved")) << "the confirmation";
    loop->advance(5.0);
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), opener) << "back to the summary";
    EXPECT_FALSE(owner->postedPayment()) << "the code is dropped once the post answered";
    EXPECT_FALSE(owner->paymentInfo()->accountCreditCardInfo) << "the loaded payment is only read";
}

// The Visa takes an address: its rows start from the card's wallet address
// and Continue needs them; the post carries the address.
TEST_F(StoredCardScreen, TheStoredVisaCarriesItsWalletAddress) {
    auto owner = open("W-VISA-1111");
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->cardNumberField->text(), "****1111");
    ASSERT_TRUE(owner->address1Field);
    EXPECT_EQ(owner->address1Field->text(), "12 Main St");
    EXPECT_EQ(owner->stateField->text(), "NY");
    EXPECT_EQ(owner->zipCodeField->text(), "10001");
    type(owner->cvvField, "737");
    ASSERT_TRUE(saveEnabled(owner));
    type(owner->address1Field, "");
    EXPECT_FALSE(saveEnabled(owner)) << "street line 1 is required";
    type(owner->address1Field, "99 Park Ave");
    type(owner->cvvField, "7370");
    EXPECT_FALSE(saveEnabled(owner)) << "a Visa takes three digits";
    type(owner->cvvField, "737");
    tap(owner->saveButton);
    const auto posts = paymentPosts();
    ASSERT_EQ(posts.size(), 1u);
    const auto body = bodyOf(posts[0]);
    EXPECT_EQ(body["paymentAddress"].value("address1", ""), "99 Park Ave");
    EXPECT_EQ(body["paymentAddress"].value("zip", ""), "10001");
    EXPECT_FALSE(body["paymentAddress"].contains("address2")) << "an empty second line is not sent";
}

// Which load failure shows: the texts' before the options', the options'
// before the payment's; the screen closes once it was read.
TEST_F(StoredCardScreen, TheFirstLoadFailureIsShownAndTheScreenCloses) {
    const std::string texts = "/content/app/veltro/en_us/account/upgrade/_jcr_content.components.allchildren.json";
    const std::string options = "/api/digital/inappupgrade/orders/{cartId}/payment/options";
    struct Case {
        const char* what;
        std::vector<std::string> failing;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"the texts and the options", {texts, options}, "The page's texts are unavailable."},
        {"the options and the payment", {options, kPaymentPath}, "Payment options are unavailable."},
        {"the payment alone", {kPaymentPath}, "The order's payment is unavailable."},
    };
    const std::map<std::string, std::string> messages{{texts, "The page's texts are unavailable."},
                                                      {options, "Payment options are unavailable."},
                                                      {kPaymentPath, "The order's payment is unavailable."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetCachedAnswers();
        server->clearFaults();
        for (const auto& path : c.failing) failNextSaying("GET", path, messages.at(path));
        auto owner = open("W-VISA-1111");
        ASSERT_TRUE(owner);
        EXPECT_FALSE(owner->saveButton) << "no form";
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), std::optional<std::string>(c.shown));
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), opener) << "the screen closes after the error";
    }
}

// A stored expiry that has passed keeps Continue off until a later month is
// picked; the post carries the month picked.
TEST_F(StoredCardScreen, APassedStoredExpiryMustBePickedAgain) {
    // January of last year, as the run's clock has it.
    const int lastYear = veltro::getCurrentYear(platform::Clock::current()->now()) - 1;
    char passed[8];
    std::snprintf(passed, sizeof passed, "01/%02d", lastYear % 100);
    answerNextGet("/api/digital/inappupgrade/orders/{cartId}/payment/options",
               {{"accountCreditCards",
                 {{{"walletEntryUniqueID", "W-AMEX-0005"},
                   {"creditCardNumber", "***********0005"},
                   {"creditCardType", "AMEX"},
                   {"expirationDate", passed},
                   {"zipCode", "10002"},
                   {"walletPaymentAddressType", "NOT_ALLOWED"}}}},
                {"newCreditCard", {{"newPaymentAddressType", "MANDATORY"}, {"creditCards", {"AMEX"}}}},
                {"isBillToAccountAllowed", false},
                {"type", {"EXISTING_CARD"}}});
    auto owner = open("W-AMEX-0005");
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->expirationDateField->text(), passed) << "shown as the wallet has it";
    type(owner->cvvField, "4821");
    EXPECT_FALSE(saveEnabled(owner)) << "the stored expiry has passed";
    pickExpiry(owner->expirationDateField, "December", "2030");
    EXPECT_EQ(owner->expirationDateField->text(), "12/30");
    ASSERT_TRUE(saveEnabled(owner));
    tap(owner->saveButton);
    const auto posts = paymentPosts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(bodyOf(posts[0])["accountCreditCardInfo"].value("expirationDate", ""), "12/30");
}

// The code's length follows the card's type as the wallet spells it: "AMEX"
// alone takes four digits; any other spelling, another brand or no type at
// all takes three. One card per case, each answered afresh by the options.
struct CodeLengthCase {
    const char* cardType;
    const char* code;
    bool continues;
};

class StoredCardCodeLength : public StoredCardScreen, public ::testing::WithParamInterface<CodeLengthCase> {};

TEST_P(StoredCardCodeLength, OnlyTheExactAmexTypeTakesFourDigits) {
    const auto& c = GetParam();
    answerNextGet("/api/digital/inappupgrade/orders/{cartId}/payment/options",
                  {{"accountCreditCards",
                    {{{"walletEntryUniqueID", "W-CARD-0005"},
                      {"creditCardNumber", "***********0005"},
                      {"creditCardType", c.cardType},
                      {"expirationDate", "12/30"},
                      {"zipCode", "10002"},
                      {"walletPaymentAddressType", "NOT_ALLOWED"}}}},
                   {"newCreditCard", {{"newPaymentAddressType", "MANDATORY"}, {"creditCards", {"AMEX", "VISA"}}}},
                   {"isBillToAccountAllowed", false},
                   {"type", {"EXISTING_CARD"}}});
    auto owner = open("W-CARD-0005");
    ASSERT_TRUE(owner);
    type(owner->cvvField, c.code);
    ASSERT_EQ(owner->cvvField->text(), c.code) << "the field takes the code as typed";
    EXPECT_EQ(saveEnabled(owner), c.continues) << "type \"" << c.cardType << "\", code " << c.code;
    auto codeRow = owner->cvvField->parentView();
    ASSERT_TRUE(codeRow && codeRow->errorLabelHolder());
    EXPECT_EQ(codeRow->errorLabelHolder()->isHidden(), c.continues) << "the code's row tells a wrong length";
}

INSTANTIATE_TEST_SUITE_P(CardTypes, StoredCardCodeLength,
                         ::testing::Values(CodeLengthCase{"AMEX", "4821", true}, CodeLengthCase{"AMEX", "482", false},
                                           CodeLengthCase{"Amex", "482", true}, CodeLengthCase{"VISA", "482", true},
                                           CodeLengthCase{"", "482", true}));

// The form: a spacer, the card title and the card's group, then, unless the
// card takes no address, a spacer, the address title and its group. Continue
// sits in the bottom strip after its divider and first spacer and starts off
// until the form is valid; laying the form out again leaves one of each.
TEST_F(StoredCardScreen, TheFormHasTheCardsSectionsAndOneContinueThatStartsOff) {
    struct Case {
        const char* wallet;
        std::size_t views;
    };
    const Case cases[] = {{"W-AMEX-0005", 3u}, {"W-VISA-1111", 6u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wallet);
        auto owner = open(c.wallet);
        ASSERT_TRUE(owner);
        auto stack = screen->stackView();
        auto bottom = screen->bottomStackView();
        ASSERT_TRUE(stack && bottom);
        for (int build = 0; build < 2; ++build) {
            SCOPED_TRACE(build == 0 ? "first layout" : "laid out again");
            if (build == 1) owner->viewManager()->buildUI();
            EXPECT_EQ(stack->arrangedSubviews().size(), c.views);
            ASSERT_TRUE(owner->saveButton);
            EXPECT_FALSE(owner->saveButton->isEnabled());
            auto row = owner->viewManager()->continueButton();
            ASSERT_TRUE(row);
            const auto& strip = bottom->arrangedSubviews();
            ASSERT_GE(strip.size(), 3u);
            EXPECT_EQ(strip[2], row->contentView()) << "Continue is third in the strip";
            EXPECT_EQ(std::count(strip.begin(), strip.end(), strip[2]), 1);
            EXPECT_LE(strip.size(), 4u) << "a divider, one or two spacers and Continue";
        }
        screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Each billing-address row is titled by its own text of the content, fills in
// as its kind of address part, and takes what that part takes: the second
// line alone may stay empty (blanks are no line), a street or a city with an
// emoji is refused, the ZIP code takes five digits from the number pad and
// ends the form with Done, and the state is a code of the state list.
TEST_F(StoredCardScreen, EachAddressRowIsSetUpForItsPartOfTheAddress) {
    using Texts = veltro::UpdateCartPaymentViewManager::Texts;
    auto owner = open("W-VISA-1111");
    ASSERT_TRUE(owner);
    const auto& content = owner->viewManager()->aemContent();
    ASSERT_TRUE(content);
    struct Row {
        const char* name;
        std::shared_ptr<veltro::ValidatingField> field;
        std::string Texts::*title;
        veltro::TextContentType contentType;
        platform::ReturnKeyType returnKey;
        std::vector<std::pair<std::string, bool>> validity;
    };
    const std::vector<Row> rows{
        {"street", owner->address1Field, &Texts::addressLabel, veltro::TextContentType::streetAddressLine1,
         platform::ReturnKeyType::next, {{"", false}, {"   ", false}, {"99 Park Ave", true}, {"99 Park Ave \U0001F600", false}}},
        {"second line", owner->address2Field, &Texts::address2LabelText, veltro::TextContentType::streetAddressLine2,
         platform::ReturnKeyType::next, {{"", true}, {"   ", false}, {"Apt 2", true}, {"Apt \U0001F600", false}}},
        {"city", owner->cityField, &Texts::billingAddressCity, veltro::TextContentType::addressCity,
         platform::ReturnKeyType::next, {{"", false}, {"Chicago", true}, {"Chicago \U0001F600", false}}},
        {"state", owner->stateField, &Texts::billingAddressState, veltro::TextContentType::addressState,
         platform::ReturnKeyType::next, {{"", false}, {"ZZ", false}, {"IL", true}}},
        {"ZIP code", owner->zipCodeField, &Texts::billingAddressZip, veltro::TextContentType::postalCode,
         platform::ReturnKeyType::done, {{"6061", false}, {"60614", true}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.field);
        EXPECT_FALSE(((*content).*row.title).empty());
        EXPECT_EQ(row.field->placeholder(), (*content).*row.title);
        EXPECT_EQ(row.field->textContentType(), row.contentType);
        EXPECT_EQ(row.field->returnKeyType(), row.returnKey);
        EXPECT_EQ(row.field->isOptionalField(), row.field == owner->address2Field);
        for (const auto& [text, valid] : row.validity) {
            row.field->setText(text);
            EXPECT_EQ(row.field->isValid(), valid) << "\"" << text << "\"";
        }
    }
    EXPECT_EQ(owner->zipCodeField->keyboardType(), platform::KeyboardType::numberPad);
}

// Without a wallet id, or with one that names no stored card (the ids are
// compared as they are written, letter case included), there is no card to
// pay with: the internal error shows and the screen closes.
TEST_F(StoredCardScreen, WithoutAMatchingWalletIdTheInternalErrorShowsAndTheScreenCloses) {
    for (const std::optional<std::string>& wallet : {std::optional<std::string>(), std::optional<std::string>("w-visa-1111")}) {
        SCOPED_TRACE(wallet.value_or("no wallet id"));
        forgetCachedAnswers();
        auto none = open(wallet);
        ASSERT_TRUE(none);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_FALSE(none->saveButton);
        EXPECT_FALSE(none->cartPaymentInfo());
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), opener) << "the screen closes after the error";
    }
}

// An order that was paid by the wallet before gets the stored card alone: the
// wallet-pay token it was read with is not sent again beside the card.
TEST_F(StoredCardScreen, AStoredCardReplacesTheOrdersWalletPayment) {
    const nlohmann::json token = {{"displayName", "Visa 4242"},
                                  {"network", "Visa"},
                                  {"paymentType", "debit"},
                                  {"paymentData", "ZXBoZW1lcmFs"},
                                  {"transactionIdentifier", "TX-1"}};
    forgetCachedAnswers();
    answerNextGet(kPaymentPath, {{"paymentType", "APPLE_PAY"}, {"applePayInfo", token}});
    auto owner = open("W-AMEX-0005");
    ASSERT_TRUE(owner);
    type(owner->cvvField, "4821");
    tap(owner->saveButton);
    const auto posts = paymentPosts();
    ASSERT_EQ(posts.size(), 1u);
    const auto body = bodyOf(posts[0]);
    EXPECT_EQ(body.value("paymentType", ""), "EXISTING_CARD");
    EXPECT_EQ(body["accountCreditCardInfo"].value("walletEntryUniqueID", ""), "W-AMEX-0005");
    EXPECT_FALSE(body.contains("applePayInfo")) << body.dump();
    EXPECT_FALSE(body.contains("orderCreditCardInfo")) << body.dump();
}

// A refused post keeps the screen with what was typed; Continue is free again.
TEST_F(StoredCardScreen, ARefusedPostKeepsTheForm) {
    auto owner = open("W-AMEX-0005");
    ASSERT_TRUE(owner);
    type(owner->cvvField, "4821");
    failNext("POST", kPaymentPath);
    tap(owner->saveButton);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(owner->postedPayment());
    ASSERT_TRUE(UIDriver::tapAlertAction(alert, "OK").ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(owner->cvvField->text(), "4821");
    EXPECT_TRUE(saveEnabled(owner));
}

// The expiry's choice goes on to the street, past the security code. Return
// in a typed field of the address goes on down the form: from the
// street to the apartment, from the apartment to the city (not past it to the
// state's list), from the city to the ZIP code; in the ZIP code it goes nowhere.
TEST_F(StoredCardScreen, ReturnGoesDownTheAddressWithoutSkippingTheCity) {
    auto owner = open("W-VISA-1111");
    ASSERT_TRUE(owner);
    ASSERT_TRUE(owner->address1Field);
    const struct {
        std::shared_ptr<veltro::ValidatingField> from;
        std::shared_ptr<veltro::ValidatingField> to;
    } moves[] = {
        {owner->address1Field, owner->address2Field},
        {owner->address2Field, owner->cityField},
        {owner->cityField, owner->zipCodeField},
        {owner->zipCodeField, nullptr},
    };
    pickExpiry(owner->expirationDateField, "December", "2030");
    EXPECT_TRUE(owner->address1Field->isEditing()) << "the expiry's choice hands on to the street, past the code";
    EXPECT_FALSE(owner->cvvField->isEditing());
    for (const auto& move : moves) {
        ASSERT_TRUE(UIDriver::tap(move.from).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        ASSERT_TRUE(move.from->isEditing());
        ASSERT_TRUE(UIDriver::pressReturn(move.from).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_FALSE(move.from->isEditing());
        if (move.to) {
            EXPECT_TRUE(move.to->isEditing()) << "Return in " << move.from->placeholder();
        }
        EXPECT_FALSE(owner->stateField->isEditing()) << "Return in " << move.from->placeholder();
    }
}

} // namespace update_cart_payment_screen_tests
