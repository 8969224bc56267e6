/*
 * Tests the text field that validates itself, from its decorations to what it shows on screen. A
 * decoration gives the field a kind, and often a keyboard and secure entry; the kind judges the
 * text, and the keyboard limits what can be typed. What is displayed then depends on whether the
 * field is being edited: error marks and masked numbers give way to the plain text. Tests that
 * need focus, taps or layout first place the field in a shown window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/ShownScreen.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace validating_field_tests {

using Kind = TextFieldValidationType::Kind;
using platform::KeyboardType;
using platform::UIDriver;

// Sets only the kind and the text. No decoration is run, so keyboard and secure entry are not set
// up for the kind; tests that depend on those call a decoration instead.
std::shared_ptr<ValidatingField> fieldOf(Kind kind, const std::string& text = "") {
    auto field = ValidatingField::make();
    field->setTextFieldValidator(TextFieldValidationType::make(kind));
    field->setText(text);
    return field;
}

TEST(ValidatingField, ValidityFollowsTheKindTheOptionalFlagAndNoKind) {
    auto plain = ValidatingField::make();
    plain->setText("anything at all");
    EXPECT_TRUE(plain->isValid()) << "a field without a kind is valid";
    // True from these two checks means the text is let in, although their names suggest the
    // reverse. Without a kind both answer false, so text set from code is valid while typing is
    // refused.
    EXPECT_FALSE(plain->shouldRestrict("a")) << "and takes no typing";
    EXPECT_FALSE(plain->shouldRestrictLiveInput("a"));
    EXPECT_TRUE(fieldOf(Kind::ZIP, "12345")->isValid());
    EXPECT_FALSE(fieldOf(Kind::ZIP, "1234")->isValid());
    // The optional flag excuses an empty text only. Once something is entered, the kind judges it
    // as usual, so "pat@" fails.
    auto email = fieldOf(Kind::Email);
    email->setOptionalField(true);
    EXPECT_TRUE(email->isValid());
    email->setText("pat@");
    EXPECT_FALSE(email->isValid());
}

TEST(ValidatingField, SecurityCodesAreJudgedAgainstTheCardNumber) {
    struct Case {
        std::string card;
        std::string code;
        bool valid;
    };
    // Without a card number either length passes, three digits or four. Once a number is known the
    // length is fixed by it: the card starting with 4111 takes three digits and the one starting
    // with 3782 takes four.
    const std::vector<Case> cases{
        {"", "123", true},
        {"", "1234", true},
        {"", "12", false},
        {"", "12a", false},
        {"4111111111111111", "123", true},
        {"4111111111111111", "1234", false},
        {"378282246310005", "1234", true},
        {"378282246310005", "123", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fieldOf(Kind::CVV, c.code)->isCvvValid(c.card), c.valid) << c.card << " / " << c.code;
    }
    // "123" would pass as a code, so it is the field's kind, Name, that makes this false.
    EXPECT_FALSE(fieldOf(Kind::Name, "123")->isCvvValid(""));
}

TEST(ValidatingField, TheErrorMarkShowsWhileInvalidAndNotEdited) {
    auto field = fieldOf(Kind::ZIP, "12");
    testsupport::ShownScreen shown(field);
    // Marking the field invalid is the caller's act; the text "12" alone is not what is being
    // tested here.
    field->setValid(false);
    EXPECT_TRUE(field->showsErrorMark());
    EXPECT_EQ(field->rightView(), field->errorImage());
    EXPECT_EQ(field->errorImage()->image()->name, "icon-alert");
    // Editing hides the mark without clearing the validity, so the mark returns by itself once
    // focus is given up.
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_FALSE(field->showsErrorMark()) << "hidden while editing";
    field->resignFirstResponder();
    EXPECT_TRUE(field->showsErrorMark());
    // Hides the mark but leaves valid() at false, so the two can disagree afterwards. Ask
    // showsErrorMark() about the screen and valid() about the last judgement.
    field->clearValidity();
    EXPECT_FALSE(field->showsErrorMark());
    EXPECT_FALSE(field->valid()) << "clearing the mark keeps the flag";
    // The flag is already false at this point, yet the mark must come back. The setter therefore
    // cannot return early when the value is unchanged.
    field->setValid(false);
    EXPECT_TRUE(field->showsErrorMark());
    EXPECT_FALSE(ValidatingField().errorImage()) << "a field made in code has no mark";
}

TEST(ValidatingField, EachDecorationSetsKeyboardContentSecureEntryAndKind) {
    struct Case {
        // A pointer to the member function lets one loop run every decoration; the call below
        // applies it to a fresh field.
        void (ValidatingField::*decorate)();
        KeyboardType keyboard;
        TextContentType content;
        bool secure;
        Kind kind;
    };
    // Several decorations share a kind and differ only in keyboard or content type: address lines,
    // city and password all use Kind::Empty, which just demands content, and both halves of a
    // person's name use Kind::Name. State uses the two-letter kind, so a full state name would not
    // be valid there.
    const std::vector<Case> cases{
        {&ValidatingField::decorateNone, KeyboardType::standard, TextContentType::none, false, Kind::Empty},
        {&ValidatingField::decorateName, KeyboardType::asciiCapable, TextContentType::name, false, Kind::Name},
        {&ValidatingField::decorateCardNumber, KeyboardType::numberPad, TextContentType::creditCardNumber, false,
         Kind::CardNumber},
        {&ValidatingField::decorateExpDate, KeyboardType::numberPad, TextContentType::none, false, Kind::ExpDate},
        {&ValidatingField::decorateAmount, KeyboardType::numberPad, TextContentType::none, false, Kind::Amount},
        {&ValidatingField::decorateAccountNumber, KeyboardType::numberPad, TextContentType::none, false,
         Kind::AccountNumber},
        {&ValidatingField::decorateCVV, KeyboardType::numberPad, TextContentType::none, true, Kind::CVV},
        {&ValidatingField::decorateEmail, KeyboardType::emailAddress, TextContentType::emailAddress, false, Kind::Email},
        {&ValidatingField::decorateNickname, KeyboardType::asciiCapable, TextContentType::none, false, Kind::NickName},
        {&ValidatingField::decorateZip, KeyboardType::numberPad, TextContentType::postalCode, false, Kind::ZIP},
        {&ValidatingField::decoratePIN, KeyboardType::numberPad, TextContentType::none, true, Kind::Pin},
        {&ValidatingField::decorateUsername, KeyboardType::emailAddress, TextContentType::username, false,
         Kind::Username},
        {&ValidatingField::decoratePassword, KeyboardType::standard, TextContentType::password, true, Kind::Empty},
        {&ValidatingField::decorateRoutingNumber, KeyboardType::numberPad, TextContentType::none, false,
         Kind::RoutingNumber},
        {&ValidatingField::decoratePhoneNumber, KeyboardType::phonePad, TextContentType::telephoneNumber, false,
         Kind::PhoneNumber},
        {&ValidatingField::decorateEmailOrPhone, KeyboardType::emailAddress, TextContentType::none, false,
         Kind::EmailOrPhone},
        {&ValidatingField::decorateAddress1, KeyboardType::standard, TextContentType::streetAddressLine1, false,
         Kind::Empty},
        {&ValidatingField::decorateAddress2, KeyboardType::standard, TextContentType::streetAddressLine2, false,
         Kind::Empty},
        {&ValidatingField::decorateCity, KeyboardType::standard, TextContentType::addressCity, false, Kind::Empty},
        {&ValidatingField::decorateState, KeyboardType::standard, TextContentType::addressState, false,
         Kind::TwoLetterState},
        {&ValidatingField::decorateFirstName, KeyboardType::standard, TextContentType::givenName, false, Kind::Name},
        {&ValidatingField::decorateLastName, KeyboardType::standard, TextContentType::familyName, false, Kind::Name},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // A new field for each row is essential, since a decoration leaves alone what it does not
        // set and an earlier row would show through.
        auto field = ValidatingField::make();
        ((*field).*(c.decorate))();
        EXPECT_EQ(field->keyboardType(), c.keyboard) << "decoration " << i;
        EXPECT_EQ(field->textContentType(), c.content) << "decoration " << i;
        EXPECT_EQ(field->isSecureTextEntry(), c.secure) << "decoration " << i;
        // The button to reveal the text belongs to secure fields only, so its visibility must
        // follow the secure flag.
        EXPECT_EQ(field->secureEntryToggle()->isHidden(), !c.secure) << "decoration " << i;
        EXPECT_TRUE(field->hasKind(c.kind)) << "decoration " << i;
    }
    // A later decoration changes only what it names.
    auto field = ValidatingField::make();
    field->decorateCVV();
    // The address decoration changes the kind but sets neither keyboard nor secure entry, so the
    // number pad and the hidden text of the CVV stay. A field reused for another purpose carries
    // such settings along. The password decoration below does name a keyboard, so it replaces the
    // number pad.
    field->decorateAddress1();
    EXPECT_EQ(field->keyboardType(), KeyboardType::numberPad);
    EXPECT_TRUE(field->isSecureTextEntry());
    EXPECT_TRUE(field->hasKind(Kind::Empty));
    field->decoratePassword();
    EXPECT_EQ(field->keyboardType(), KeyboardType::standard);
    EXPECT_TRUE(field->isSecureTextEntry());
}

// The desktop has no number pad: what a keyboard lacks cannot be typed.
TEST(ValidatingField, KeyboardsWithoutLettersTakeDigitsOnly) {
    struct Case {
        void (ValidatingField::*decorate)();
        std::string typed;
        bool taken;
    };
    // Each text is one piece of input, a key or a paste, and is taken or refused as a whole: the
    // space in "1 2" refuses both digits too. The empty text is taken, as it is what a deletion
    // delivers. The phone pad also has parentheses, unlike the number pad.
    const std::vector<Case> cases{
        {&ValidatingField::decorateCVV, "7", true},          {&ValidatingField::decorateCVV, "a", false},
        {&ValidatingField::decoratePIN, "12", true},         {&ValidatingField::decoratePIN, "1 2", false},
        {&ValidatingField::decorateZip, "-", false},         {&ValidatingField::decorateCardNumber, "4111", true},
        {&ValidatingField::decorateCardNumber, "4111 1", false},
        {&ValidatingField::decorateAmount, ".", false},      {&ValidatingField::decoratePhoneNumber, "(555)", true},
        {&ValidatingField::decoratePhoneNumber, "x", false}, {&ValidatingField::decorateEmail, "a@b.c", true},
        {&ValidatingField::decoratePIN, "", true},
    };
    for (const auto& c : cases) {
        auto field = ValidatingField::make();
        ((*field).*(c.decorate))();
        EXPECT_EQ(field->shouldRestrictLiveInput(c.typed), c.taken) << "\"" << c.typed << "\"";
    }
}

// An amount is keyed from the cents end: the keys for a value written in dollars.
TEST(ValidatingField, AnAmountWrittenInDollarsIsKeyedInCents) {
    struct Case {
        const char* written;
        const char* keys;
    };
    auto amount = ValidatingField::make();
    amount->decorateAmount();
    // The result always carries two digits for the cents, so "5" becomes "500", "5.5" becomes
    // "550" and "$1,234.56" loses its sign, comma and point. ".75" becomes "075", with a zero for
    // the missing dollars.
    for (const auto& c : {Case{"5", "500"}, Case{"5.00", "500"}, Case{"5.5", "550"}, Case{"$1,234.56", "123456"},
                          Case{".75", "075"}, Case{"0", "000"},
                          // Not an amount in dollars: keyed as written, for the field to refuse.
                          Case{"12.345", "12.345"}, Case{"5 dollars", "5 dollars"}, Case{"1.2.3", "1.2.3"},
                          Case{".", "."}, Case{"", ""}}) {
        EXPECT_EQ(amount->keysFor(c.written), c.keys) << "\"" << c.written << "\"";
    }
    // Without this limit to amounts, a ZIP code such as 60657 would gain two zeros.
    auto zip = ValidatingField::make();
    zip->decorateZip();
    EXPECT_EQ(zip->keysFor("60657"), "60657") << "other kinds take the value as written";
}

TEST(ValidatingField, TheShowSwitchShowsAndHidesASecureText) {
    auto pin = ValidatingField::make();
    pin->decoratePIN();
    pin->setText("123456");
    // The switch is a view of its own, so it is shown beside the field; it has to be on screen to
    // be tapped.
    testsupport::ShownScreen shown({pin, pin->secureEntryToggle()});
    EXPECT_EQ(pin->displayText(), "\u2022\u2022\u2022\u2022\u2022\u2022");
    EXPECT_EQ(pin->secureEntryToggle()->currentTitle(), "Show");
    ASSERT_TRUE(UIDriver::tap(pin->secureEntryToggle()).ok());
    // Revealing turns secure entry off, so isSecureTextEntry() alone cannot tell a revealed PIN
    // from an ordinary field. isSecureTextRevealed() keeps that difference.
    EXPECT_FALSE(pin->isSecureTextEntry());
    EXPECT_TRUE(pin->isSecureTextRevealed());
    EXPECT_EQ(pin->displayText(), "123456");
    EXPECT_EQ(pin->secureEntryToggle()->currentTitle(), "Hide");
    ASSERT_TRUE(UIDriver::tap(pin->secureEntryToggle()).ok());
    EXPECT_TRUE(pin->isSecureTextEntry());
    EXPECT_EQ(pin->secureEntryToggle()->currentTitle(), "Show");
}

// A card or account number on screen shows its last four digits only, but
// the whole number while it is being typed.
TEST(ValidatingField, CardAndAccountNumbersShowTheirLastFourDigitsOutOfEditing) {
    auto card = ValidatingField::make();
    card->decorateCardNumber();
    card->setText("4111111111111111");
    // The placeholder serves as the field's name in the spoken text checked below.
    card->setPlaceholder("Card number");
    auto account = ValidatingField::make();
    account->decorateAccountNumber();
    account->setText("000123456789");
    testsupport::ShownScreen shown({card, account});
    // Only the display is shortened, to four dots and the last four digits; the stored text stays
    // whole, as the check during editing shows.
    EXPECT_EQ(card->displayText(), "\u2022\u2022\u2022\u2022 1111");
    EXPECT_EQ(account->displayText(), "\u2022\u2022\u2022\u2022 6789");
    // The spoken text must be masked as well, or a screen reader would read out the number that
    // the screen hides.
    EXPECT_EQ(card->spokenText(), "Card number, \u2022\u2022\u2022\u2022 1111");
    // The outline is a second way for text to leave the window, so the full number is searched for
    // there too.
    const auto outline = platform::OutlineRenderer::render(*shown.window);
    EXPECT_EQ(outline.find("4111111111111111"), std::string::npos) << outline;
    EXPECT_TRUE(UIDriver::findText(shown.window, "\u2022\u2022\u2022\u2022 6789"));
    ASSERT_TRUE(card->becomeFirstResponder());
    EXPECT_EQ(card->displayText(), "4111111111111111");
    // Four digits are all there is to show, so the number appears as it is, with no dots to
    // suggest hidden digits.
    auto shortNumber = ValidatingField::make();
    shortNumber->decorateCardNumber();
    shortNumber->setText("4111");
    EXPECT_EQ(shortNumber->displayText(), "4111");
}

TEST(ValidatingField, AScannedExpiryIsKeptAsMonthAndTwoDigitYear) {
    auto loop = platform::TestRunLoop::install();
    // The clock is set because validity is measured against the current month: in January 2026 an
    // expiry of March 2026 is still ahead.
    loop->clock()->setNow(testsupport::utc(2026, 1, 20, 12));
    auto expiry = ValidatingField::make();
    expiry->decorateExpDate();
    // setValue() brings the text into the field's own form first: "3/2026" is stored as "03/26",
    // which the expiry rule can accept.
    expiry->setValue("3/2026");
    EXPECT_EQ(expiry->text(), "03/26");
    EXPECT_TRUE(expiry->isValid());
    // Reshaping does not repair a wrong month, so this value is kept and judged invalid.
    expiry->setValue("13/2030");
    EXPECT_FALSE(expiry->isValid());
}

TEST(ValidatingField, ALayoutOutsideEditingFlagsAnInvalidTextAndMovesTheTitle) {
    auto cell = ListRowText01TableViewCell::make();
    // The cell shows the placeholder as a title above the field only when this is switched on.
    cell->setShowHeadPlaceHolder(true);
    auto field = cell->textboxEntry();
    field->decorateZip();
    field->setPlaceholder("ZIP code");
    // Ties the field to its cell, whose error label and title the field updates during layout.
    field->set(cell, nullptr);
    testsupport::ShownScreen shown(cell->contentView());
    field->setText("1234");
    // The checks happen in the layout pass, so one is requested and run at once; the labels are
    // read only after that.
    field->setNeedsLayout();
    field->layoutIfNeeded();
    EXPECT_FALSE(cell->errorLabel()->isHidden());
    EXPECT_EQ(cell->errorLabel()->text(), "Enter a 5-digit ZIP code.");
    EXPECT_TRUE(cell->showsHeadPlaceholder());
    EXPECT_EQ(cell->headPlaceholder()->text(), "ZIP code");
    // With no text the placeholder can be seen in the field again, so the title above it is no
    // longer needed.
    field->setText("");
    field->setNeedsLayout();
    field->layoutIfNeeded();
    EXPECT_FALSE(cell->showsHeadPlaceholder());
}

// Counts how often a field asks its delegate about the return key, which is how the toolbar
// button's effect can be seen.
class ReturnCounter : public platform::TextFieldDelegate {
public:
    bool textFieldShouldReturn(platform::TextField&) override {
        ++returns;
        return true;
    }
    int returns = 0;
};

// The bar's button is the application's word in the device's language (a
// Spanish number field's bar said "Next").
TEST(ValidatingField, TheNumberKeyboardsBarSpeaksTheDevicesLanguage) {
    // The language is set before the bar is built, since the button gets its title at that point.
    auto device = platform::DeviceInfo::current();
    device.preferredLanguages = {"es-US"};
    platform::DeviceInfo::setCurrent(device);
    for (const auto& [returnKey, title] : {std::pair{platform::ReturnKeyType::next, "Siguiente"},
                                           std::pair{platform::ReturnKeyType::done, "Listo"}}) {
        SCOPED_TRACE(title);
        auto field = ValidatingField::make();
        // Keyboard and return key are chosen before the bar is added: the first decides whether
        // there is a bar, the second what its button says.
        field->setKeyboardType(KeyboardType::numberPad);
        field->setReturnKeyType(returnKey);
        addHideKeyboardToolbar(*field);
        auto bar = std::dynamic_pointer_cast<platform::Toolbar>(field->inputAccessoryView());
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->items().size(), 2u);
        // Item 1 of the two is the button; tests and code that reach into the bar depend on this
        // order.
        EXPECT_EQ(bar->items()[1]->title(), title);
    }
    // Puts the shared device back, so the next test finds "Next" and "Done" in English again.
    platform::DeviceInfo::reset();
}

TEST(ValidatingField, NumberKeyboardsGetOneBarWhoseButtonActsAsTheReturnKey) {
    struct Case {
        KeyboardType keyboard;
        platform::ReturnKeyType returnKey;
        // Null means that this keyboard gets no bar, because it has a return key of its own.
        const char* title;
    };
    // Only the next key gives "Next"; the standard key and the done key both give "Done". The last
    // two rows show that the keyboard, not the return key, decides whether a bar is added.
    const std::vector<Case> cases{
        {KeyboardType::numberPad, platform::ReturnKeyType::next, "Next"},
        {KeyboardType::phonePad, platform::ReturnKeyType::standard, "Done"},
        {KeyboardType::decimalPad, platform::ReturnKeyType::done, "Done"},
        {KeyboardType::asciiCapable, platform::ReturnKeyType::next, nullptr},
        {KeyboardType::emailAddress, platform::ReturnKeyType::standard, nullptr},
    };
    for (const auto& c : cases) {
        auto field = ValidatingField::make();
        field->setKeyboardType(c.keyboard);
        field->setReturnKeyType(c.returnKey);
        addHideKeyboardToolbar(*field);
        auto bar = std::dynamic_pointer_cast<platform::Toolbar>(field->inputAccessoryView());
        if (!c.title) {
            EXPECT_FALSE(bar);
            continue;
        }
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->items().size(), 2u);
        EXPECT_EQ(bar->items()[1]->title(), c.title);
        EXPECT_EQ(bar->frame().height, bar->contentFittingHeight(bar->frame().width)) << "sized to fit its bar";
        // A second call must leave the same bar in place, so callers may repeat it without
        // replacing the bar.
        addHideKeyboardToolbar(*field);
        EXPECT_EQ(field->inputAccessoryView(), bar) << "built once";
    }
    auto field = ValidatingField::make();
    field->setKeyboardType(KeyboardType::numberPad);
    addHideKeyboardToolbar(*field);
    auto bar = std::dynamic_pointer_cast<platform::Toolbar>(field->inputAccessoryView());
    bar->items()[1]->trigger();  // without a delegate: nothing happens
    // The button looks up the delegate when it is pressed: this one is set after the bar was built
    // and is still asked, exactly once.
    auto counter = std::make_shared<ReturnCounter>();
    field->setDelegate(counter);
    bar->items()[1]->trigger();
    EXPECT_EQ(counter->returns, 1);
}

} // namespace validating_field_tests
} // namespace veltro
