/*
 * Puts text fields of each kind on a shown form, edits them as a user would, and checks what text
 * is kept, what the owner is told and where the focus goes. Form wires a stack view, one shared
 * CarrierTextFieldDelegate and an Owner together: an edit goes to the delegate, which takes, trims
 * or refuses it and passes notices on to the Owner's log. Kinds that pick a value present a
 * PickerController on the form's screen instead of editing. Tests that depend on the date set the
 * loop's clock before the field is tapped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowPicker01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextRange.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "tests/support/ShownScreen.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace carrier_text_field_delegate_tests {

using platform::UIDriver;
using Decoration = void (ValidatingField::*)();

// The presenter of a form: it records each notice and moves the focus on at the return key.
class Owner : public TextFieldValidationDelegate {
public:
    // Begin, end and return are logged with the placeholder, which serves as the field's name; a
    // change is logged with the text, so a test can see exactly what the owner was given.
    void carrierTextFieldDidBeginEditing(platform::TextField& f) override { log.push_back("begin " + f.placeholder()); }
    void carrierTextFieldDidEndEditing(platform::TextField& f) override { log.push_back("end " + f.placeholder()); }
    void carrierTextFieldChanged(platform::TextField& f) override { log.push_back("changed " + f.text()); }
    void carrierTextFieldShouldReturn(platform::TextField& f) override {
        log.push_back("return " + f.placeholder());
        // Written as i + 1 < size so that an empty chain does not wrap around. The last field has
        // no successor, and return there moves the focus nowhere.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            if (chain[i].get() == &f) chain[i + 1]->becomeFirstResponder();
        }
    }
    // Counts the entries that begin with the prefix. "changed" counts every change, while "changed
    // 08/27" counts only those that reported that value.
    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& entry : log) n += entry.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> log;
    // Focus order for the return key, filled by Form::add() in the order the fields are added.
    std::vector<std::shared_ptr<ValidatingField>> chain;
};

// A stack-view form on a shown screen, with the shared delegate as a presenter keeps it.
struct Form {
    Form() : stack(std::make_shared<platform::StackView>()), shown(stack), owner(std::make_shared<Owner>()) {
        stack->setAxis(platform::StackView::Axis::vertical);
        // The delegate gets the shown screen because pickers are presented on it; shownPicker()
        // looks for them there.
        delegate = CarrierTextFieldDelegate::make(shown.screen);
        delegate->setTextFieldValidationDelegate(owner);
    }
    // Adds a row the way a presenter does. The field gets its kind first, then the name the log
    // uses, and then its cell and the shared delegate, and it joins the end of the focus chain.
    std::shared_ptr<ValidatingField> add(Decoration decorate, const std::string& name) {
        auto cell = StackViewRowBuilders::addTextFieldView(*stack);
        auto field = cell->textboxEntry();
        ((*field).*decorate)();
        field->setPlaceholder(name);
        field->set(cell, delegate);
        cells.push_back(cell);
        owner->chain.push_back(field);
        return field;
    }
    // Finds the row by the identity of its field. Returns null for a field that was not added
    // through add(), since only those rows are remembered.
    std::shared_ptr<ListRowText01TableViewCell> cellOf(const std::shared_ptr<ValidatingField>& field) const {
        for (const auto& cell : cells) {
            if (cell->textboxEntry() == field) return cell;
        }
        return nullptr;
    }

    // Members are initialised in declaration order, so standing first installs the test run loop
    // before the screen and the delegate are created.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    // Has to stay above shown, which is constructed from it.
    std::shared_ptr<platform::StackView> stack;
    testsupport::ShownScreen shown;
    std::shared_ptr<Owner> owner;
    std::shared_ptr<CarrierTextFieldDelegate> delegate;
    std::vector<std::shared_ptr<ListRowText01TableViewCell>> cells;
};

// Typing one character at a time: what each kind and its keyboard take, and
// where typing stops.
TEST(CarrierTextFieldDelegate, TypingEachKindCharacterByCharacter) {
    // allTaken says whether every character went in, and kept is the text left when typing ended.
    struct Case {
        Decoration decorate;
        std::string typed;
        bool allTaken;
        std::string kept;
    };
    // Typing stops at the first refused character and does not skip it, so "Anna2 Lee" leaves
    // "Anna" and not "Anna Lee". In " J" the blank goes in and is then trimmed when the letter
    // arrives. Ten phone digits stay ungrouped while typing; an eleventh is refused and leaves the
    // ten grouped as 555-123-4567.
    const std::vector<Case> cases{
        {&ValidatingField::decorateName, "John D", true, "John D"},
        {&ValidatingField::decorateName, "John ", true, "John "},
        {&ValidatingField::decorateName, " J", true, "J"},
        {&ValidatingField::decorateName, "O'Neil", true, "O'Neil"},
        {&ValidatingField::decorateName, "Smith-Jones", true, "Smith-Jones"},
        {&ValidatingField::decorateName, "Zo\xC3\xAB", true, "Zo\xC3\xAB"},
        {&ValidatingField::decorateName, "Anna2 Lee", false, "Anna"},
        {&ValidatingField::decorateZip, "123456", false, "12345"},
        {&ValidatingField::decorateZip, "12a", false, "12"},
        {&ValidatingField::decorateCVV, "12a", false, "12"},
        {&ValidatingField::decorateCVV, "12345", false, "1234"},
        {&ValidatingField::decoratePIN, "12345678901", false, "1234567890"},
        {&ValidatingField::decoratePIN, "12 4", false, "12"},
        {&ValidatingField::decorateCardNumber, "41111111111111111", false, "4111111111111111"},
        {&ValidatingField::decorateAccountNumber, "-12345", false, ""},
        {&ValidatingField::decorateRoutingNumber, "12345678901", false, "1234567890"},
        {&ValidatingField::decorateNickname, "abcdefghijklmno", false, "abcdefghijklmn"},
        {&ValidatingField::decorateEmail, "pat@example.com", true, "pat@example.com"},
        {&ValidatingField::decoratePhoneNumber, "5551234567", true, "5551234567"},
        {&ValidatingField::decoratePhoneNumber, "55512345678", false, "555-123-4567"},
    };
    for (const auto& c : cases) {
        // A new form for each case, so that no text, focus or log entry carries over.
        Form form;
        auto field = form.add(c.decorate, "field");
        const auto typed = UIDriver::typeText(field, c.typed);
        EXPECT_EQ(typed.ok(), c.allTaken) << c.typed << ": " << typed.reason();
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(field->text().find("\xC2\xA0"), std::string::npos) << "no no-break space is stored";
    }
}

// Only an edit that reaches the end of the text leaves it trimmed; one inside
// the text keeps the blanks at its ends, and a space typed at the end stays.
TEST(CarrierTextFieldDelegate, OnlyAnEditAtTheEndTrimsTheText) {
    // range is a start and a length in " Ann ", which has five characters: {5, 0} inserts at the
    // very end, {4, 1} covers the last blank and {3, 2} the last letter with it.
    struct Case {
        const char* name;
        platform::TextRange range;
        std::string replacement;
        std::string kept;
    };
    // Worked through, {2, 0} with "x" gives " Axnn " and keeps both blanks, as the edit ends
    // inside the text. {3, 2} with "d" first gives " And", which reaches the end and is trimmed to
    // "And".
    const std::vector<Case> cases{
        {"a letter inside", {2, 0}, "x", " Axnn "},
        {"a deletion inside", {2, 1}, "", " An "},
        {"a letter at the end", {5, 0}, "e", "Ann e"},
        {"a deletion at the end", {4, 1}, "", "Ann"},
        {"a selection to the end typed over", {3, 2}, "d", "And"},
        {"a space at the end", {5, 0}, " ", " Ann  "},
    };
    for (const auto& c : cases) {
        Form form;
        auto field = form.add(&ValidatingField::decorateName, "Name");
        // Setting the text in code does not trim it, so both outer blanks are there when the edit
        // begins.
        field->setText(" Ann ");
        const auto edited = UIDriver::editText(field, c.range, c.replacement);
        EXPECT_TRUE(edited.ok()) << c.name << ": " << edited.reason();
        EXPECT_EQ(field->text(), c.kept) << c.name;
        EXPECT_EQ(form.owner->log.back(), "changed " + c.kept) << c.name << ": the owner hears the text kept";
    }
}

// "1" and "12" are announced and the refused "a" is not, which makes two notices. Deleting
// backward is an edit like any other and announces "1".
TEST(CarrierTextFieldDelegate, TheOwnerHearsEachTakenKeystrokeOnce) {
    Form form;
    auto zip = form.add(&ValidatingField::decorateZip, "ZIP");
    EXPECT_FALSE(UIDriver::typeText(zip, "12a").ok());
    EXPECT_EQ(form.owner->count("changed"), 2);
    EXPECT_EQ(form.owner->log.back(), "changed 12");
    EXPECT_TRUE(UIDriver::deleteBackward(zip).ok());
    EXPECT_EQ(form.owner->log.back(), "changed 1");
}

TEST(CarrierTextFieldDelegate, AFieldWithoutAKindTakesNoTyping) {
    Form form;
    // Wired by hand, because add() would give the field a kind. The delegate is set, so the
    // refusal comes from the missing kind and not from a missing delegate.
    auto cell = StackViewRowBuilders::addTextFieldView(*form.stack);
    auto field = cell->textboxEntry();
    field->set(cell, form.delegate);
    EXPECT_FALSE(UIDriver::typeText(field, "a").ok());
    EXPECT_EQ(field->text(), "");
}

// A space typed into blank text goes in for every field, unchecked and with
// no notice; what follows it is the field's own rule.
TEST(CarrierTextFieldDelegate, ASpaceInBlankTextGoesInUnannouncedForAnyField) {
    // validating chooses between a ValidatingField in its cell and a bare text field. decorate may
    // be null, which leaves a validating field without a kind.
    struct Case {
        std::string name;
        bool validating;
        Decoration decorate;
        bool letterTaken;
    };
    const std::vector<Case> cases{
        {"a name field", true, &ValidatingField::decorateName, true},
        {"a field without a kind", true, nullptr, false},
        {"a plain text field", false, nullptr, false},
    };
    for (const auto& c : cases) {
        Form form;
        std::shared_ptr<platform::TextField> field;
        if (c.validating) {
            auto cell = StackViewRowBuilders::addTextFieldView(*form.stack);
            auto entry = cell->textboxEntry();
            if (c.decorate) ((*entry).*c.decorate)();
            entry->set(cell, form.delegate);
            field = entry;
        } else {
            field = std::make_shared<platform::TextField>(platform::Rect{0, 0, 200, 30});
            form.stack->addArrangedSubview(field);
            // A bare text field has no cell to be set with, so the shared delegate is attached
            // directly.
            field->setDelegate(form.delegate);
        }
        const auto space = UIDriver::typeText(field, " ");
        EXPECT_TRUE(space.ok()) << c.name << ": " << space.reason();
        EXPECT_EQ(field->text(), " ") << c.name;
        EXPECT_EQ(form.owner->count("changed"), 0) << c.name << ": the space is not announced";
        // The blank before the letter was let in unchecked; the letter is not. The name field
        // takes it, trims " J" to "J" and sends its first notice. The other two refuse it and keep
        // the single blank.
        EXPECT_EQ(UIDriver::typeText(field, "J").ok(), c.letterTaken) << c.name;
        EXPECT_EQ(field->text(), c.letterTaken ? "J" : " ") << c.name << ": the leading blank goes with the letter";
        EXPECT_EQ(form.owner->count("changed"), c.letterTaken ? 1 : 0) << c.name;
    }
}

// Follows one form from the first field to the last. Return makes the owner focus the next field
// in the chain, which ends editing in the one before; that end is when the row is validated.
TEST(CarrierTextFieldDelegate, TheReturnKeyMovesTheFocusAlongTheForm) {
    Form form;
    auto name = form.add(&ValidatingField::decorateName, "Name");
    auto email = form.add(&ValidatingField::decorateEmail, "Email");
    auto zip = form.add(&ValidatingField::decorateZip, "ZIP");
    ASSERT_TRUE(UIDriver::typeText(name, "Pat").ok());
    ASSERT_TRUE(UIDriver::pressReturn(name).ok());
    EXPECT_TRUE(email->isEditing());
    EXPECT_FALSE(name->isEditing());
    // Every character of "pat@" is accepted while typing. The address as a whole is judged only
    // when editing ends, so the error appears after return.
    ASSERT_TRUE(UIDriver::typeText(email, "pat@").ok());
    ASSERT_TRUE(UIDriver::pressReturn(email).ok());
    EXPECT_TRUE(zip->isEditing());
    ASSERT_TRUE(UIDriver::pressReturn(zip).ok());
    EXPECT_FALSE(zip->isEditing()) << "the last field ends editing";
    EXPECT_EQ(form.owner->count("return"), 3);
    // The ZIP field has no successor to take the focus, yet it ends editing too, which makes the
    // third end notice.
    EXPECT_EQ(form.owner->count("end"), 3);
    // Each row was validated when its editing ended.
    EXPECT_TRUE(form.cellOf(name)->errorLabel()->isHidden());
    EXPECT_FALSE(form.cellOf(email)->errorLabel()->isHidden());
    EXPECT_EQ(form.cellOf(email)->errorLabel()->text(), "Enter a valid email address.");
    EXPECT_TRUE(form.cellOf(zip)->errorLabel()->isHidden()) << "an empty field counts as valid";
    // Editing again hides the error; a number pad got its bar.
    ASSERT_TRUE(UIDriver::tap(email).ok());
    EXPECT_TRUE(form.cellOf(email)->errorLabel()->isHidden());
    ASSERT_TRUE(UIDriver::tap(zip).ok());
    // A number pad has no return key, so the ZIP field carries a bar above the keyboard, while the
    // name field needs none.
    EXPECT_TRUE(zip->inputAccessoryView());
    EXPECT_FALSE(name->inputAccessoryView());
}

TEST(CarrierTextFieldDelegate, ASecurityCodeIsLeftToItsScreenWhenEditingEnds) {
    Form form;
    auto code = form.add(&ValidatingField::decorateCVV, "Security code");
    // Two digits are too few for a security code, so the hidden error shows that the end of
    // editing skips the check and not that the value passed it.
    ASSERT_TRUE(UIDriver::typeText(code, "12").ok());
    ASSERT_TRUE(UIDriver::endEditing(code).ok());
    EXPECT_TRUE(form.cellOf(code)->errorLabel()->isHidden());
    EXPECT_FALSE(code->showsErrorMark());
    // The code is checked together with a card number, which the row does not have by itself; the
    // caller has to supply it.
    form.cellOf(code)->validateCVVInput("4111111111111111");
    EXPECT_EQ(form.cellOf(code)->errorLabel()->text(), "Enter the 3- or 4-digit security code.");
}

// Ten digits are grouped 3-3-4 and seven 3-4. Five digits fit neither form and stay as typed.
TEST(CarrierTextFieldDelegate, APhoneNumberIsGroupedWhenEditingEnds) {
    struct Case {
        std::string typed;
        std::string shown;
    };
    for (const auto& c : std::vector<Case>{{"5551234567", "555-123-4567"}, {"5551234", "555-1234"}, {"55512", "55512"}}) {
        Form form;
        auto phone = form.add(&ValidatingField::decoratePhoneNumber, "Phone");
        ASSERT_TRUE(UIDriver::typeText(phone, c.typed).ok());
        ASSERT_TRUE(UIDriver::endEditing(phone).ok());
        EXPECT_EQ(phone->text(), c.shown) << c.typed;
    }
}

// Returns null both when nothing is presented and when the presented screen is not a picker, so
// the result also serves as a yes-or-no answer.
std::shared_ptr<PickerController> shownPicker(const Form& form) {
    return std::dynamic_pointer_cast<PickerController>(form.shown.screen->presentedViewController());
}

// A tap on a field of a picker kind takes its error mark away and opens the
// picker in place of the keyboard; every other kind edits.
TEST(CarrierTextFieldDelegate, EachPickerKindOpensAPickerInsteadOfTheKeyboard) {
    using Kind = TextFieldValidationType::Kind;
    struct Case {
        Kind kind;
        bool picks;
    };
    for (const auto& c : std::vector<Case>{{Kind::ExpDate, true},
                                           {Kind::DOB, true},
                                           {Kind::PaymentDate, true},
                                           {Kind::State, true},
                                           {Kind::TwoLetterState, true},
                                           {Kind::ZIP, false}}) {
        Form form;
        // Fixes today's date, so that the pickers start from the same day on every run.
        form.loop->clock()->setNow(testsupport::utc(2026, 5, 12, 12));
        auto field = form.add(&ValidatingField::decorateNone, "field");
        // Sets the kind directly on an undecorated field, so that the kind alone decides between
        // picker and keyboard.
        field->setTextFieldValidator(TextFieldValidationType::make(c.kind));
        // Puts the error mark up first; otherwise the check that the tap removes it would hold
        // without the tap doing anything. ZIP is the contrast case: it loses the mark as well but
        // begins editing.
        field->setValid(false);
        UIDriver::tap(field);
        const auto label = TextFieldValidationType::make(c.kind)->getRawValue();
        auto picker = shownPicker(form);
        EXPECT_EQ(static_cast<bool>(picker), c.picks) << label;
        EXPECT_EQ(field->isEditing(), !c.picks) << label;
        EXPECT_FALSE(field->showsErrorMark()) << label;
        if (picker) {
            // Closes the picker through its own button and moves the loop on, so that the
            // dismissal is finished before the form is destroyed.
            ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->cancelButton()).ok()) << label;
            form.loop->advance(1);
        }
    }
}

// Date, state and expiry fields open the picker instead of the keyboard and
// take the picked value.
TEST(CarrierTextFieldDelegate, AnExpiryFieldOpensThePickerInsteadOfTheKeyboard) {
    Form form;
    form.loop->clock()->setNow(testsupport::utc(2026, 5, 12, 12));
    auto expiry = form.add(&ValidatingField::decorateExpDate, "Expiration");
    // Added second, so it follows the expiry field in the owner's chain and is where the focus
    // should arrive after the pick.
    auto zip = form.add(&ValidatingField::decorateZip, "ZIP");
    UIDriver::tap(expiry);
    EXPECT_FALSE(expiry->isEditing()) << "no keyboard";
    auto picker = shownPicker(form);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->title(), "Expiration date") << "a kind with a name of its own keeps it";
    form.loop->advance(1);
    // Column 0 holds the month names and column 1 the years. August and 2027 are written to the
    // field as "08/27", a two-digit month and the last two digits of the year.
    ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), "August", 0).ok());
    ASSERT_TRUE(UIDriver::pickRow(picker->pickerView(), "2027", 1).ok());
    ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
    form.loop->advance(1);
    EXPECT_EQ(expiry->text(), "08/27");
    EXPECT_FALSE(form.shown.screen->presentedViewController());
    EXPECT_EQ(form.owner->count("changed 08/27"), 1);
    // Finishing the pick is reported like the return key, after the change, and that is what lets
    // the owner move the focus on to ZIP.
    EXPECT_EQ(form.owner->count("return Expiration"), 1);
    EXPECT_TRUE(zip->isEditing()) << "the owner moved on after the pick";
}

// Unlike an expiry date, a picked birth date sends a change but no return, so the owner's chain is
// not advanced and the focus does not move.
TEST(CarrierTextFieldDelegate, ADateOfBirthIsWrittenMonthDayYearAndOnlyAnnounced) {
    Form form;
    form.loop->clock()->setNow(testsupport::utc(2026, 5, 12, 12));
    auto birth = form.add(&ValidatingField::decorateNone, "Birth date");
    birth->setTextFieldValidator(TextFieldValidationType::make(TextFieldValidationType::Kind::DOB));
    UIDriver::tap(birth);
    auto picker = shownPicker(form);
    ASSERT_TRUE(picker);
    // This kind brings no title of its own, so the field's placeholder is used; compare the expiry
    // field, whose title differs from its placeholder "Expiration".
    EXPECT_EQ(picker->title(), "Birth date") << "a screen reader names the wheel by what the field asks for";
    // A date is picked on the date picker, and the wheel with text rows that serves months and
    // states is hidden.
    EXPECT_TRUE(picker->pickerView()->isHidden());
    // Noon keeps the calendar day at July 4 in any time zone less than twelve hours from UTC, so
    // the text reads 07/04/1990 there.
    ASSERT_TRUE(UIDriver::pickDate(picker->datePicker(), testsupport::utc(1990, 7, 4, 12)).ok());
    ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
    form.loop->advance(1);
    EXPECT_EQ(birth->text(), "07/04/1990");
    EXPECT_EQ(form.owner->count("changed"), 1);
    EXPECT_EQ(form.owner->count("return"), 0);
}

TEST(CarrierTextFieldDelegate, ATwoLetterStateStartsFromTheFieldsCode) {
    Form form;
    auto state = form.add(&ValidatingField::decorateState, "State");
    // Set in code, which sends no notice, so the count of 0 at the end covers this line as well as
    // the cancelled pick.
    state->setText("TX");
    UIDriver::tap(state);
    auto picker = shownPicker(form);
    ASSERT_TRUE(picker);
    // The wheel opens on the row that matches the field's current text, so a user who only wants
    // to look does not lose the old value.
    EXPECT_EQ(picker->pickerView()->title(picker->pickerView()->selectedRow(0), 0), "TX");
    ASSERT_TRUE(UIDriver::tapToolbarItem(picker->toolbar(), picker->cancelButton()).ok());
    form.loop->advance(1);
    EXPECT_EQ(state->text(), "TX");
    EXPECT_EQ(form.owner->count("changed"), 0) << "a cancelled pick changes nothing";
}

} // namespace carrier_text_field_delegate_tests
} // namespace veltro
