/*
 * Covers the cells that hold a text field: how an item fills them, how edits travel back to the
 * item's callbacks, how validation shows and hides the error under the field, and what assistive
 * technology is told. The tests mostly make a cell on its own and configure it with an item whose
 * callbacks write to a Heard record; those that type or tap also put the cell on a screen. The
 * last test runs real rows through a table manager to see that a scrolled cell takes nothing
 * along.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TextfieldInfoButtonDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ErrorSpacingView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField02TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro {
namespace text_field_cells_tests {

using Kind = TextFieldValidationType::Kind;
using platform::UIDriver;

// What an item's callbacks heard.
struct Heard {
    // Kept apart from validity because an edit fires two callbacks, one with the text and one with
    // the verdict, and both are counted.
    std::vector<std::string> texts;
    std::vector<bool> validity;
};

// The callbacks hold a reference to heard, so the record has to outlive the item and the cells
// that show it. Leaving text out means the row has no starting text, which is not the same as an
// empty one. Keyboard type 4 is the raw value the tests below expect to see as the number pad.
std::shared_ptr<ListRowTextFieldItem> itemHeardBy(Heard& heard, Kind kind, std::optional<std::string> text = std::nullopt,
                                                  std::optional<veltroui::ListRowStyle> style = std::nullopt) {
    return ListRowTextFieldItem::make({.id = "row",
                                       .style = style,
                                       .titleLabel = "ZIP code",
                                       .textFieldText = text,
                                       .placeholder = "5 digits",
                                       .textFieldValidator = TextFieldValidationType::make(kind),
                                       .keyboardType = 4,
                                       .textFieldChangedIsValid = [&heard](bool v) { heard.validity.push_back(v); },
                                       .textFieldChanged = [&heard](const std::string& t) { heard.texts.push_back(t); }});
}

// Each edit of a configured row reaches its item's callbacks once.
TEST(TextFieldCells, EveryRowTellsItsItemOfEachEditOnce) {
    auto loop = platform::TestRunLoop::install();
    Heard text01;
    Heard field01;
    Heard info;
    auto plain = ListRowText01TableViewCell::make();
    auto labelled = ListRowTextField01TableViewCell::make();
    auto withInfo = TextfieldInfoButtonTableViewCell::make();
    plain->configure(itemHeardBy(text01, Kind::ZIP));
    labelled->configure(itemHeardBy(field01, Kind::ZIP));
    withInfo->configure(TextfieldInfoButtonDetailItem::make(
        {.textFieldValidator = TextFieldValidationType::make(Kind::ZIP),
         .textFieldChangedIsValid = [&info](bool v) { info.validity.push_back(v); },
         .textFieldChanged = [&info](const std::string& t) { info.texts.push_back(t); }}));
    // Passes the cell its own item again. Were the listeners added a second time, typing "1" would
    // record two texts and two verdicts.
    plain->configure(plain->textFieldRowItem());  // configuring again adds no second listener
    testsupport::ShownScreen shown({plain->contentView(), labelled->contentView(), withInfo->contentView()});
    // The cells are handled through their shared base class. The Heard pointers refer to the
    // locals above, which outlive the loop.
    for (auto [cell, heard] : std::vector<std::pair<std::shared_ptr<ListRowTextFieldTableViewCell>, Heard*>>{
             {plain, &text01}, {labelled, &field01}, {withInfo, &info}}) {
        ASSERT_TRUE(UIDriver::typeText(cell->getTextField(), "1").ok());
        EXPECT_EQ(heard->texts, std::vector<std::string>{"1"});
        // One digit is not a ZIP code, so the verdict is false; the edit is reported to the item
        // all the same.
        EXPECT_EQ(heard->validity, std::vector<bool>{false});
    }
}

// The plain row takes the item's keyboard and writes its entry in black,
// whatever colour the field had, with the item's placeholder over its title.
TEST(TextFieldCells, ThePlainRowTakesTheItemsKeyboardAndBlackEntryText) {
    Heard heard;
    auto cell = ListRowText01TableViewCell::make();
    // Sets another colour first, so that black afterwards has to come from configure and can't be
    // merely the field's initial colour.
    cell->textboxEntry()->setTextColor(veltroui::Colors::greyColor());
    cell->configure(itemHeardBy(heard, Kind::ZIP, "12"));
    EXPECT_EQ(cell->textboxEntry()->keyboardType(), platform::KeyboardType::numberPad);
    // The cell keeps the item's raw number, 4, while the field gets the matching platform value.
    EXPECT_EQ(cell->keyboardType(), 4);
    EXPECT_EQ(cell->textboxEntry()->textColor(), platform::Color::black());
    EXPECT_EQ(cell->textboxEntry()->placeholder(), "5 digits");
}

TEST(TextFieldCells, ConfiguringShowsTheEditedValueAndTheRowsKeyboard) {
    Heard heard;
    auto cell = ListRowTextField01TableViewCell::make();
    auto item = itemHeardBy(heard, Kind::ZIP, "12345");
    // The item now has two texts, the starting "12345" and the edited "123". The edited one wins,
    // so a half-typed entry survives the cell being configured again.
    item->cachedTextFieldText = "123";
    cell->configure(item);
    EXPECT_EQ(cell->valueTextField()->text(), "123") << "the edited value, not the starting one";
    EXPECT_EQ(cell->nameLabel()->text(), "ZIP code");
    EXPECT_EQ(cell->valueTextField()->placeholder(), "5 digits");
    EXPECT_EQ(cell->valueTextField()->keyboardType(), platform::KeyboardType::numberPad);
    EXPECT_TRUE(cell->hasValueChanged());
    // The change is measured against the starting text: "123" differs from "12345", and setting
    // "12345" back makes the row unchanged, whatever the item's cached text says.
    cell->valueTextField()->setText("12345");
    EXPECT_FALSE(cell->hasValueChanged());
    cell->updateCache(std::string("99"));
    EXPECT_EQ(item->cachedTextFieldText, "99");
    // A single entry shows that neither configure nor setText from code reported an edit.
    // updateCache did, since it stores the text and tells the item's callback.
    EXPECT_EQ(heard.texts, std::vector<std::string>{"99"});
    // The parameter takes values of more than one type. An integer leaves the cache alone and
    // causes no callback.
    cell->updateCache(42);
    EXPECT_EQ(item->cachedTextFieldText, "99") << "a value that is no text is ignored";
    EXPECT_EQ(heard.texts.size(), 1u);
    EXPECT_FALSE(ListRowTextField01TableViewCell::make()->hasValueChanged()) << "no item, no change";
}

TEST(TextFieldCells, ValidationDecidesTheErrorTextUnderTheField) {
    auto cell = ListRowText01TableViewCell::make();
    auto field = cell->textboxEntry();
    // The error label and the bottom constraint take turns: with no error the label is hidden and
    // the constraint holds the spacing under the field, and when an error shows the constraint is
    // switched off to give the label room.
    EXPECT_TRUE(cell->errorLabel()->isHidden());
    EXPECT_TRUE(cell->textboxBottom()->isActive());
    EXPECT_EQ(cell->textboxBottom()->constant(), ListRowTextFieldTableViewCell::kErrorSpacing);
    field->decorateZip();
    field->setText("12");
    cell->validateInput();
    EXPECT_FALSE(cell->errorLabel()->isHidden());
    EXPECT_EQ(cell->errorLabel()->text(), "Enter a 5-digit ZIP code.");
    EXPECT_EQ(cell->errorLabel()->textColor(), veltroui::Colors::appRedColor());
    EXPECT_FALSE(cell->textboxBottom()->isActive());
    cell->validateInput("Use the ZIP code of your billing address.");
    EXPECT_EQ(cell->errorLabel()->text(), "Use the ZIP code of your billing address.") << "a given message wins";
    // Empty text counts as valid, yet validation does not hide the error in this case. Code that
    // wants a clean row after clearing the field can't rely on validateInput for it.
    field->setText("");
    cell->validateInput();
    EXPECT_TRUE(field->valid());
    EXPECT_FALSE(cell->errorLabel()->isHidden()) << "an empty field leaves a shown error in place";
    field->setText("12345");
    cell->validateInput();
    EXPECT_TRUE(cell->errorLabel()->isHidden());
    EXPECT_TRUE(cell->textboxBottom()->isActive());
    // A kind without a message, or no kind: only the mark.
    field->setTextFieldValidator(TextFieldValidationType::make(Kind::Amount));
    // The text "abc" fails the Amount rule, but that kind has no message of its own. The hidden
    // label is therefore no proof of a valid entry; ask field->valid() for that.
    field->setText("abc");
    cell->validateInput();
    EXPECT_FALSE(field->valid());
    EXPECT_TRUE(cell->errorLabel()->isHidden());
}

// A security code is judged against the form's card: four digits pass the
// field's own kind but not a Visa card's rule, and the message shown is still
// the kind's.
TEST(TextFieldCells, ASecurityCodeIsJudgedAgainstTheCardNumber) {
    auto cell = ListRowText01TableViewCell::make();
    auto field = cell->textboxEntry();
    field->decorateCVV();
    field->setText("1234");
    cell->validateInput();
    ASSERT_TRUE(cell->errorLabel()->isHidden()) << "four digits are a security code of some card";
    // The number starts with 4, a Visa number, whose code has three digits, so "1234" fails
    // although the same text has just passed the field's own rule.
    cell->validateCVVInput("4111111111111111");
    EXPECT_FALSE(cell->errorLabel()->isHidden());
    EXPECT_EQ(cell->errorLabel()->text(), "Enter the 3- or 4-digit security code.");
    // The number starts with 37, an American Express number, whose code has four digits. The same
    // unchanged "1234" passes, and the error shown a moment ago is taken away.
    cell->validateCVVInput("378282246310005");
    EXPECT_TRUE(cell->errorLabel()->isHidden()) << "an American Express card takes four digits";
    EXPECT_TRUE(field->valid());
}

// A row that started with no text has changed once its field shows the empty
// text: no text and the empty text are told apart.
TEST(TextFieldCells, ARowWithoutAStartingTextDiffersFromAnEmptyField) {
    Heard heard;
    auto cell = ListRowTextField01TableViewCell::make();
    // No text is given, so the starting value is an empty optional while the field shows "". The
    // two compare as different, in contrast to a cell without an item, which reports no change.
    cell->configure(itemHeardBy(heard, Kind::Name));
    ASSERT_EQ(cell->valueTextField()->text(), "");
    EXPECT_TRUE(cell->hasValueChanged());
}

// An error that comes under the field is said as it shows, and again only
// when its words change; a field made good says nothing. While it shows, the
// field's own description holds it, said whenever the keys come back.
TEST(TextFieldCells, AnErrorUnderTheFieldIsSaidAsItShows) {
    // Announcements are collected in one place for the whole process, so what an earlier test said
    // has to be cleared first.
    platform::AccessibilityNotice::clearNotices();
    auto cell = ListRowText01TableViewCell::make();
    auto field = cell->textboxEntry();
    field->decorateZip();
    using Said = std::vector<std::string>;
    // Clears the record, enters the text, validates, and returns what that one step announced. An
    // expected empty list thus means silence in this step and not merely nothing new at the end.
    // Without a message the kind's own text is used.
    const auto validate = [&](const std::string& text, std::optional<std::string> message = std::nullopt) {
        platform::AccessibilityNotice::clearNotices();
        field->setText(text);
        cell->validateInput(std::move(message));
        return platform::AccessibilityNotice::announcements();
    };
    EXPECT_EQ(validate("12"), Said{"Enter a 5-digit ZIP code."});
    EXPECT_EQ(field->accessibilityHint(), "Enter a 5-digit ZIP code.");
    // "123" is a new wrong entry with the same error text, so nothing is said. This spares a
    // listener the same sentence at each validation.
    EXPECT_EQ(validate("123"), Said{}) << "the same error still shown";
    EXPECT_EQ(validate("123", "Use the ZIP code of your billing address."),
              Said{"Use the ZIP code of your billing address."});
    EXPECT_EQ(field->accessibilityHint(), "Use the ZIP code of your billing address.");
    EXPECT_EQ(validate("12345"), Said{});
    EXPECT_EQ(field->accessibilityHint(), "") << "a field made good says no error";
    // The words equal those of the first step, and still they are spoken: hiding the error for
    // "12345" also forgets what was last said.
    EXPECT_EQ(validate("12"), Said{"Enter a 5-digit ZIP code."}) << "shown again";
}

TEST(TextFieldCells, AReadOnlyRowTakesNoInputAndAReusedCellStartsClean) {
    auto loop = platform::TestRunLoop::install();
    Heard first;
    Heard second;
    auto cell = ListRowText01TableViewCell::make();
    cell->setShowHeadPlaceHolder(true);
    // style5 makes the row read-only here: the field takes no input and has a clear background.
    // With "12" as a ZIP code it can also be brought to show an error, which gives the reuse below
    // three things to undo.
    cell->configure(itemHeardBy(first, Kind::ZIP, "12", veltroui::ListRowStyle::style5));
    auto field = cell->textboxEntry();
    EXPECT_FALSE(field->isUserInteractionEnabled());
    EXPECT_EQ(field->backgroundColor(), platform::Color::clear());
    cell->validateInput();
    ASSERT_FALSE(cell->errorLabel()->isHidden());

    // The table hands the cell out again for another row.
    cell->prepareForReuse();
    // The new item names no style, so the field becomes editable again only if the cell undoes the
    // read-only look itself.
    cell->configure(itemHeardBy(second, Kind::Name, "Pat"));
    EXPECT_TRUE(field->isUserInteractionEnabled()) << "an editable row takes input again";
    EXPECT_TRUE(cell->errorLabel()->isHidden()) << "no error of the row shown before";
    EXPECT_TRUE(field->valid());
    EXPECT_EQ(field->text(), "Pat");
    testsupport::ShownScreen shown(cell->contentView());
    ASSERT_TRUE(UIDriver::typeText(field, "s").ok());
    EXPECT_TRUE(first.texts.empty()) << "the earlier row's callbacks are gone";
    // Typing adds to what the field shows, "Pat" and then "s", and the callback gets the whole
    // text and not the typed letter.
    EXPECT_EQ(second.texts, std::vector<std::string>{"Pats"});
}

TEST(TextFieldCells, AFloatingTitleShowsOnlyForCardRowsWithText) {
    auto loop = platform::TestRunLoop::install();
    auto cell = ListRowText01TableViewCell::make();
    // The caption has no text of its own; it takes over the field's placeholder when it is shown.
    cell->textboxEntry()->setPlaceholder("Name on card");
    cell->showHeadPlaceholder();
    EXPECT_FALSE(cell->showsHeadPlaceholder()) << "not a card row";
    EXPECT_TRUE(cell->headPlaceholder()->isHidden()) << "a row without captions keeps no room for one";
    // This flag decides whether the row may show a caption at all. Until it is set,
    // showHeadPlaceholder has no effect and the label stays hidden.
    cell->setShowHeadPlaceHolder(true);
    cell->showHeadPlaceholder();
    EXPECT_TRUE(cell->showsHeadPlaceholder());
    EXPECT_EQ(cell->headPlaceholder()->text(), "Name on card");
    cell->hideHeadPlaceholder();
    EXPECT_FALSE(cell->showsHeadPlaceholder());
    // showsHeadPlaceholder and isHidden answer different questions: after hiding, the caption is
    // no longer shown, but its label still takes part in the layout. Use the first to ask whether
    // a caption can be read.
    EXPECT_FALSE(cell->headPlaceholder()->isHidden()) << "the caption's line stays";
}

TEST(TextFieldCells, PickerFilledRowsReadAsStaticTextWithAPickerHint) {
    struct Case {
        Kind kind;
        bool pickerHint;
    };
    // PaymentDate is a date as well but gets no picker hint, so the hint follows a list of kinds
    // and not the sort of value. ZIP stands for kinds that are typed in.
    for (const auto& c : std::vector<Case>{{Kind::ExpDate, true}, {Kind::State, true}, {Kind::DOB, true},
                                           {Kind::TwoLetterState, true}, {Kind::PaymentDate, false}, {Kind::ZIP, false}}) {
        auto cell = ListRowText01TableViewCell::make();
        cell->textboxEntry()->setTextFieldValidator(TextFieldValidationType::make(c.kind));
        cell->setCustomAccessibility();
        // Comparing the result of == with the expected flag checks both directions in one line:
        // the picker kinds must have the trait, and the others must not have it as their whole set
        // of traits.
        EXPECT_EQ(cell->textboxEntry()->accessibilityTraits() == platform::AccessibilityTraits::staticText, c.pickerHint)
            << TextFieldValidationType::rawValue(c.kind);
        EXPECT_EQ(cell->textboxEntry()->accessibilityHint() == "Double tap to choose from a list", c.pickerHint);
        // An error says its text in the hint's place; once it is gone the field
        // is a picker's again.
        cell->showError("Enter a valid date.");
        EXPECT_EQ(cell->textboxEntry()->accessibilityHint(), "Enter a valid date.");
        cell->hideError();
        // The error took the place of the hint, so hiding it has to put the earlier hint back, and
        // for PaymentDate and ZIP must not bring in a picker hint that was not there.
        EXPECT_EQ(cell->textboxEntry()->accessibilityHint() == "Double tap to choose from a list", c.pickerHint)
            << TextFieldValidationType::rawValue(c.kind);
    }
}

TEST(TextFieldCells, ALabelledRowReadsAsOneElementOrAsThree) {
    auto cell = ListRowTextField01TableViewCell::make();
    cell->nameLabel()->setText("Amount");
    cell->valueTextField()->setText("$12.00");
    cell->setCustomAccessibility();
    auto content = cell->contentView();
    EXPECT_TRUE(content->isAccessibilityElement());
    EXPECT_EQ(content->accessibilityLabel(), "Amount");
    EXPECT_EQ(content->accessibilityValue(), "$12.00");
    EXPECT_EQ(content->accessibilityHint(), "Double tap to edit");

    auto three = ListRowTextField01TableViewCell::make();
    // The row gets its size before the call, because the element's frame is looked at afterwards:
    // it is 45 high in a row of 60, so it does not cover the whole row.
    three->contentView()->setFrame({0, 0, 320, 60});
    three->nameLabel()->setText("Amount");
    three->setCustomAccessibility(true);
    auto element = three->rowAccessibilityElement();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->frame().height, 45);
    // The order matters, since it is the order in which assistive technology steps through the
    // row: the row's own element, then the field, then the error.
    const auto elements = three->contentView()->accessibilityElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0], element);
    EXPECT_EQ(elements[1], three->valueTextField());
    EXPECT_EQ(elements[2], three->errorLabel());
    EXPECT_EQ(three->valueTextField()->accessibilityLabel(), "Amount") << "the field itself is named by its row";
}

TEST(TextFieldCells, TheInfoButtonRunsTheRowsCallbackAndIsLabelled) {
    auto loop = platform::TestRunLoop::install();
    int taps = 0;
    auto cell = TextfieldInfoButtonTableViewCell::make();
    EXPECT_EQ(cell->infoBtn()->accessibilityLabel(), "More information");
    testsupport::ShownScreen shown(cell->contentView());
    // No item has been configured yet, so the button has no callback. The tap must go through
    // without running an empty function, which would throw.
    EXPECT_TRUE(UIDriver::tap(cell->infoBtn()).ok()) << "a tap without a callback does nothing";
    cell->configure(TextfieldInfoButtonDetailItem::make({.id = "cvv",
                                                         .textFieldText = "abc",
                                                         .keyboardType = 4,
                                                         .buttonTapEventBlock = [&taps] { ++taps; }}));
    EXPECT_EQ(cell->textboxEntry()->text(), "abc");
    EXPECT_FALSE(cell->hasValueChanged());
    EXPECT_EQ(cell->textboxEntry()->keyboardType(), platform::KeyboardType::numberPad);
    ASSERT_TRUE(UIDriver::tap(cell->infoBtn()).ok());
    EXPECT_EQ(taps, 1);
    cell->prepareForReuse();
    // The result of the tap is dropped on purpose of the count: what matters is that the earlier
    // closure no longer runs, and taps stays at 1.
    UIDriver::tap(cell->infoBtn());
    EXPECT_EQ(taps, 1) << "a reused cell forgets the row's button";

    // A plain text-field item reaches only the base: its text, not the button.
    auto other = TextfieldInfoButtonTableViewCell::make();
    // The item asks for keyboard 4, as before, but the field keeps the standard keyboard: this
    // cell takes the keyboard from its own kind of item, unlike ListRowText01TableViewCell, which
    // takes it from a plain text-field item.
    other->configure(ListRowTextFieldItem::make({.id = "p", .textFieldText = "xyz", .keyboardType = 4}));
    EXPECT_EQ(other->textboxEntry()->text(), "xyz");
    EXPECT_EQ(other->textboxEntry()->keyboardType(), platform::KeyboardType::standard);
    EXPECT_FALSE(other->buttonTapEventBlock());
}

TEST(TextFieldCells, TheVariantWithAnInfoButtonIsTheLabelledRow) {
    auto cell = ListRowTextField02TableViewCell::make();
    EXPECT_TRUE(cell->infoButton());
    EXPECT_TRUE(cell->valueTextField());
    EXPECT_TRUE(cell->errorLabel()->isHidden());
}

// In a list-row table, rows of the text-field identifiers get these cells,
// and a cell scrolled onto another row shows only that row.
TEST(TextFieldCells, FormTablesShowTextFieldRowsInTheirCells) {
    auto loop = platform::TestRunLoop::install();
    // Comes before the manager and the table ask for cells, because the rows' cells are made from
    // what is registered here.
    InputListRowCells::registerAll();
    // Thirty rows would have to be under 7 points high to fit into 200, so the last row starts
    // outside the visible part and has to be scrolled to.
    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 320, 200});
    auto manager = std::make_shared<veltroui::BaseListRowTableViewManager>();
    // The manager gets its table first, since the next call registers the cells on that table.
    manager->setTableView(table);
    manager->registerTableViewCell();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> rows;
    for (int i = 0; i < 30; ++i) {
        // Row 0 alone has a text and a kind that can fail. The other rows have no text and
        // Kind::None, so an error or an entry seen in row 29 could have come from nowhere but row
        // 0.
        rows.push_back(ListRowTextFieldItem::make(
            {.id = "row" + std::to_string(i),
             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_TEXT_FIELD_01.identifier,
             .titleLabel = "Row " + std::to_string(i),
             .textFieldText = i == 0 ? std::optional<std::string>("12") : std::nullopt,
             .textFieldValidator = TextFieldValidationType::make(i == 0 ? Kind::ZIP : Kind::None)}));
    }
    testsupport::ShownScreen shown(table);
    manager->displayActionListRow({veltroui::ListRowSection("", rows)}, shown.screen);
    auto first = std::dynamic_pointer_cast<ListRowTextField01TableViewCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nameLabel()->text(), "Row 0");
    // "12" is no ZIP code, so this puts an error on the cell before it scrolls away.
    first->validateInput();
    ASSERT_FALSE(first->errorLabel()->isHidden());
    table->scrollToRow({0, 29});
    // The test does not ask whether this is the cell that showed row 0; the checks hold for
    // either. After the scroll, first may be showing another row, so it is not used again.
    auto last = std::dynamic_pointer_cast<ListRowTextField01TableViewCell>(table->cellForRow({0, 29}));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->nameLabel()->text(), "Row 29");
    EXPECT_TRUE(last->errorLabel()->isHidden());
    EXPECT_EQ(last->valueTextField()->text(), "");
}

} // namespace text_field_cells_tests
} // namespace veltro
