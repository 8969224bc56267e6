/*
 * Builds the view-model items of input rows (text fields, info-button fields, a switch and a
 * picker) through their static make functions and checks what each starts with. An edit is made by
 * writing the item's current value directly, with no table or cell involved. hasValueChanged then
 * compares that value with the starting one, and isValid applies the validator, if there is one.
 * The tests share no state, so each can be read alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowPickerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextField01DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItemWithInfoButton.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TextfieldInfoButtonDetailItem.hpp"

namespace veltro {
namespace input_row_items_tests {

using Kind = TextFieldValidationType::Kind;

TEST(InputRowItems, ATextFieldItemBuiltWithAnIdOnlyAcceptsAnything) {
    auto item = ListRowTextFieldItem::make({.id = "nickname", .action = rizirara::Action::WEBVIEW});
    EXPECT_TRUE(TextFieldValidationType::isKind(item->textFieldValidator.get(), Kind::None));
    // make replaces the caller's action: WEBVIEW went in, ENABLED comes out.
    EXPECT_EQ(item->action, rizirara::Action::ENABLED);
    EXPECT_EQ(item->fieldSuffix, "");
    EXPECT_EQ(item->keyboardType, 0);
    EXPECT_FALSE(item->textFieldChanged);
    EXPECT_TRUE(item->isValid());
    EXPECT_FALSE(item->hasValueChanged());
    // A null validator means no rule, just like Kind::None, so isValid has to cope with the
    // pointer being absent.
    item->textFieldValidator = nullptr;
    item->cachedTextFieldText = "anything";
    EXPECT_TRUE(item->isValid());
}

TEST(InputRowItems, ATextFieldItemStartsFromItsCachedValueWhenGivenOne) {
    auto started = ListRowTextFieldItem::make({.id = "a", .textFieldText = "abc"});
    EXPECT_EQ(started->textFieldText, "abc");
    EXPECT_EQ(started->cachedTextFieldText, "abc");
    // With both texts given the cached one wins twice: "xyz" becomes the starting text as well as
    // the current one, and "abc" is dropped.
    auto cached = ListRowTextFieldItem::make({.id = "b", .textFieldText = "abc", .cachedTextFieldText = "xyz"});
    EXPECT_EQ(cached->textFieldText, "xyz");
    EXPECT_EQ(cached->cachedTextFieldText, "xyz");
    cached->cachedTextFieldText = "new";
    EXPECT_TRUE(cached->hasValueChanged());
    // The comparison is by value, not by a flag set on editing: "xyz" to "new" and back to "xyz"
    // ends as unchanged.
    cached->cachedTextFieldText = "xyz";
    EXPECT_FALSE(cached->hasValueChanged());
    auto empty = ListRowTextFieldItem::make({.id = "c", .textFieldText = ""});
    // Cleared after make, because a cached text left out of the params is filled from
    // textFieldText, as the "abc" item shows.
    empty->cachedTextFieldText = std::nullopt;
    EXPECT_TRUE(empty->hasValueChanged()) << "absent differs from the empty text";
}

TEST(InputRowItems, ATextFieldItemIsJudgedOnItsEditedValue) {
    auto zip = ListRowTextFieldItem::make({.id = "zip", .textFieldValidator = TextFieldValidationType::make(Kind::ZIP)});
    // Only the cached text is written, so it is the one the validator reads: three digits fail the
    // ZIP rule, five pass it.
    zip->cachedTextFieldText = "123";
    EXPECT_FALSE(zip->isValid());
    zip->cachedTextFieldText = "12345";
    EXPECT_TRUE(zip->isValid());
    // Kind::Empty refuses a missing text rather than asking for one; the same blank state passed
    // under Kind::None in the first test.
    auto blank = ListRowTextFieldItem::make({.id = "x", .textFieldValidator = TextFieldValidationType::make(Kind::Empty)});
    EXPECT_FALSE(blank->isValid());
}

TEST(InputRowItems, TheInfoButtonVariantsStartUnchanged) {
    int taps = 0;
    // The block holds taps by reference, so the counter is declared before the item and outlives
    // it.
    auto withInfo = ListRowTextFieldItemWithInfoButton::make(
        {.id = "routing", .textFieldText = "123", .buttonTapEventBlock = [&taps] { ++taps; }});
    EXPECT_EQ(withInfo->cachedTextFieldText, "123");
    EXPECT_FALSE(withInfo->hasValueChanged());
    withInfo->buttonTapEventBlock();
    EXPECT_EQ(taps, 1);
    auto bare = ListRowTextFieldItemWithInfoButton::make({.id = "bare"});
    // A text that was not given stays absent, while the suffix falls back to an empty string.
    EXPECT_FALSE(bare->textFieldText);
    EXPECT_FALSE(bare->buttonTapEventBlock);
    EXPECT_EQ(bare->fieldSuffix, "");

    auto detail = TextfieldInfoButtonDetailItem::make({.id = "cvv"});
    // The params name no template; make fills in the identifier of the info-button cell.
    EXPECT_EQ(detail->template_, veltroui::ListRowCellIdentifier::LIST_ROW_TEXT_FIELD_INFO_BUTTON.identifier);
    EXPECT_FALSE(detail->style);
    EXPECT_FALSE(detail->titleLabel);
    EXPECT_FALSE(detail->showHeadPlaceholder);
    EXPECT_TRUE(TextFieldValidationType::isKind(detail->textFieldValidator.get(), Kind::None));

    auto plain = ListRowTextField01DetailItem::make({.id = "plain"});
    EXPECT_FALSE(plain->titleLabel);
    EXPECT_FALSE(plain->textFieldText);
    EXPECT_EQ(plain->keyboardType, 0);
    EXPECT_TRUE(TextFieldValidationType::isKind(plain->textFieldValidator.get(), Kind::None));
}

TEST(InputRowItems, ASwitchItemComparesItsPositionWithTheOneItStartedWith) {
    // The image name and template are passed in to show that they are not taken over: the item
    // keeps the switch cell's identifier and has no image.
    auto on = Switch01Item::make({.id = "paperless",
                                  .title = "Paperless",
                                  .imageName = "icon",
                                  .actionURI = "app://x",
                                  .template_ = "OTHER",
                                  .switchOn = true});
    EXPECT_EQ(on->switchEnabled, true);
    // Without an explicit original, the starting position is copied from switchOn, so the item
    // begins unchanged.
    EXPECT_EQ(on->originalSwitchValue, true);
    EXPECT_FALSE(on->hasValueChanged());
    EXPECT_TRUE(on->isValid());
    EXPECT_EQ(on->template_, veltroui::ListRowCellIdentifier::LIST_ROW_SWITCH_01.identifier);
    EXPECT_FALSE(on->imageName);
    // An original that is given is kept, so false against true already counts as a change before
    // anyone touches the switch.
    auto moved = Switch01Item::make({.id = "x", .switchOn = false, .originalSwitchValue = true});
    EXPECT_TRUE(moved->hasValueChanged());
    auto unset = Switch01Item::make({.id = "y"});
    EXPECT_FALSE(unset->hasValueChanged());
    unset->switchOn = false;
    EXPECT_TRUE(unset->hasValueChanged()) << "an absent start differs from either position";
    unset->enableSwitch(false);  // no cell shows it: nothing happens
    unset->changeSwitchValue(true);
    // Still the false assigned above, although true was asked for through changeSwitchValue.
    EXPECT_EQ(unset->switchOn, false);
}

TEST(InputRowItems, APickerItemStartsFromItsSubtitle) {
    auto state = ListRowPickerItem::make({.id = "state", .subTitle = "Texas", .action = rizirara::Action::NAV,
                                          .pickerType = "State"});
    EXPECT_EQ(state->cachedPickerText, "Texas");
    EXPECT_FALSE(state->hasValueChanged());
    EXPECT_TRUE(state->isValid());
    EXPECT_EQ(state->action, rizirara::Action::ENABLED);
    // The subtitle remains the base of the comparison when a cached choice is given: "Ohio"
    // against "Texas" is a change from the start.
    auto moved = ListRowPickerItem::make({.id = "s", .subTitle = "Texas", .cachedPickerText = "Ohio", .pickerType = "State"});
    EXPECT_TRUE(moved->hasValueChanged());
    auto required = ListRowPickerItem::make(
        {.id = "r", .pickerType = "DOB", .pickerFieldValidator = TextFieldValidationType::make(Kind::Empty)});
    // Neither a subtitle nor a cached choice was given, so the Empty rule has nothing to accept.
    EXPECT_FALSE(required->isValid());
}

} // namespace input_row_items_tests
} // namespace veltro
