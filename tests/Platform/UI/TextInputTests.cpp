/*
 * Types, pastes, taps and deletes in text controls as a person would, mostly through UIDriver, and
 * checks what the control, its delegate and its actions see. Each test builds its controls, puts
 * them on a ShownScreen and then drives them, with the run loop installed by the fixture. The
 * delegates defined here log their calls, so the expected vectors pin the order of events as well
 * as the outcome. Driver results are tested as true or false, or through refusal() where the
 * reason for a refusal matters.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewController.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace text_input_tests {

// Digits only, at most four; records every call in order.
class DigitsDelegate : public TextFieldDelegate {
public:
    // Plain calls are logged by name, an edit as "change location+length 'text'", so inserting 1
    // into an empty field gives "change 0+0 '1'".
    std::vector<std::string> calls;
    bool allowReturn = true;
    // Set to false, this makes the field refuse to give up editing, until a test sets it back.
    bool allowEnd = true;

    // The comma operator logs the call first and then yields the answer, as note() itself returns
    // nothing.
    bool textFieldShouldBeginEditing(TextField&) override { return note("shouldBegin"), true; }
    void textFieldDidBeginEditing(TextField&) override { note("didBegin"); }
    bool textFieldShouldEndEditing(TextField&) override { return note("shouldEnd"), allowEnd; }
    void textFieldDidEndEditing(TextField&) override { note("didEnd"); }
    bool textFieldShouldReturn(TextField&) override { return note("return"), allowReturn; }
    bool textFieldShouldChangeCharacters(TextField& field, TextRange range, const std::string& text) override {
        note("change " + std::to_string(range.location) + "+" + std::to_string(range.length) + " '" + text + "'");
        // A deletion passes this check, since an empty text has no character outside the digits
        // and the search gives npos.
        const bool digits = text.find_first_not_of("0123456789") == std::string::npos;
        // The length the text would have after the edit: "12" replaced by "9876" gives 2 - 2 + 4 =
        // 4 and passes, "1234" with "5" added gives 4 - 0 + 1 = 5 and is refused. Bytes and
        // characters can be mixed here because the field holds digits, one byte each.
        return digits && field.text().size() - range.length + text.size() <= 4;
    }

private:
    void note(std::string call) { calls.push_back(std::move(call)); }
};

class TextInputTest : public ::testing::Test {
protected:
    void SetUp() override { loop = TestRunLoop::install(); }
    std::shared_ptr<TestRunLoop> loop;
};

TEST_F(TextInputTest, TypingGoesThroughTheDelegateOneCharacterAtATime) {
    auto field = std::make_shared<TextField>();
    testsupport::ShownScreen shown{field};
    auto delegate = std::make_shared<DigitsDelegate>();
    field->setDelegate(delegate);
    int changed = 0;
    field->addAction(ControlEvent::editingChanged, [&] { ++changed; });

    // A refusal halfway does not undo what was typed before it, so "12" stays although the call
    // reports failure.
    EXPECT_FALSE(UIDriver::typeText(field, "12a4")) << "the letter is refused and typing stops there";
    EXPECT_EQ(field->text(), "12");
    // The refused letter is in the log too: the delegate is asked before the text changes, and the
    // two calls that begin editing come ahead of the first edit.
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"shouldBegin", "didBegin", "change 0+0 '1'",
                                                         "change 1+0 '2'", "change 2+0 'a'"}));
    // Three edits were asked for but two applied; the action fires for applied ones.
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(UIDriver::typeText(field, "34"));
    EXPECT_FALSE(UIDriver::typeText(field, "5")) << "the length limit holds";
    EXPECT_TRUE(UIDriver::deleteBackward(field, 2));
    EXPECT_EQ(field->text(), "12");
    // The log is emptied so that the next check sees the replacement alone.
    delegate->calls.clear();
    EXPECT_TRUE(UIDriver::replaceText(field, "9876"));
    // A replacement reaches the delegate as one edit over the whole old text, not character by
    // character as typing does. The field is still editing, so no begin calls precede it.
    EXPECT_EQ(delegate->calls, (std::vector<std::string>{"change 0+2 '9876'"}));

    EXPECT_TRUE(UIDriver::pressReturn(field));
    delegate->allowEnd = false;
    EXPECT_FALSE(UIDriver::endEditing(field));
    // A refused end leaves the field editing, so the same call can succeed once the delegate
    // allows it.
    EXPECT_TRUE(field->isEditing());
    delegate->allowEnd = true;
    EXPECT_TRUE(UIDriver::endEditing(field));
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(delegate->calls.back(), "didEnd");
}

TEST_F(TextInputTest, RangesCountUserPerceivedCharacters) {
    auto field = std::make_shared<TextField>();
    testsupport::ShownScreen shown{field};
    std::vector<TextRange> ranges;
    struct Recorder : TextFieldDelegate {
        // Has no initial value, so it must be set before the first edit reaches the delegate.
        std::vector<TextRange>* out;
        bool textFieldShouldChangeCharacters(TextField&, TextRange range, const std::string&) override {
            out->push_back(range);
            return true;
        }
    };
    auto recorder = std::make_shared<Recorder>();
    recorder->out = &ranges;
    field->setDelegate(recorder);
    // A flag (two code points), an accented letter (two code points) and a plain letter.
    EXPECT_TRUE(UIDriver::typeText(field, "\U0001F1FA\U0001F1F8e\u0301x"));
    // Five code points give three edits. The flag takes 8 bytes and the accented letter 3, yet
    // each moves the location on by one.
    EXPECT_EQ(ranges, (std::vector<TextRange>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(UIDriver::deleteBackward(field, 2));
    EXPECT_EQ(field->text(), "\U0001F1FA\U0001F1F8");
    // Deleting goes one character at a time from the end: first the x at 2, then the accented
    // letter at 1 with length 1, accent included.
    EXPECT_EQ(ranges.back(), (TextRange{1, 1}));
}

TEST_F(TextInputTest, FocusMovesBetweenFieldsAndSecureTextIsMasked) {
    auto first = std::make_shared<TextField>();
    auto second = std::make_shared<TextField>();
    second->setSecureTextEntry(true);
    testsupport::ShownScreen shown{first, second};
    EXPECT_TRUE(UIDriver::tap(first));
    EXPECT_TRUE(first->isFirstResponder());
    // Typing into the second field moves the focus there, which ends editing in the first without
    // a call to do so.
    EXPECT_TRUE(UIDriver::typeText(second, "p\u00e4ss"));
    EXPECT_FALSE(first->isEditing());
    // One bullet for each character: the text has four characters in five bytes, and four bullets
    // are shown.
    EXPECT_EQ(second->displayText(), "\u2022\u2022\u2022\u2022");
    // What is spoken must not give the secret away either.
    EXPECT_EQ(second->spokenText().find("p\u00e4ss"), std::string::npos);

    second->setEnabled(false);
    EXPECT_FALSE(second->isEditing()) << "disabling a field ends its editing";
    EXPECT_FALSE(UIDriver::typeText(second, "x"));
}

TEST_F(TextInputTest, PickerFieldTakesNoTyping) {
    auto field = std::make_shared<TextField>();
    field->setInputView(std::make_shared<PickerView>());
    testsupport::ShownScreen shown{field};
    // With a picker as its input view the field refuses typed text, yet the tap below still starts
    // editing, since that is how the picker is reached.
    EXPECT_EQ(UIDriver::typeText(field, "1").refusal(), Refusal::notEditable);
    EXPECT_TRUE(UIDriver::tap(field));
    EXPECT_TRUE(field->isEditing());
}

TEST_F(TextInputTest, LinksCallBackOnlyForLinksOfTheText) {
    auto label = std::make_shared<Label>();
    testsupport::ShownScreen shown{label};
    AttributedString text("Read the terms now");
    TextAttributes link;
    link.link = "terms";
    // "Read the " fills the units 0 to 8, so "terms" begins at 9 and runs for 5.
    ASSERT_TRUE(text.addAttributesUtf16({9, 5}, link));
    label->setAttributedText(text);
    std::vector<std::string> tapped;
    label->setLinkHandler([&](const std::string& l) { tapped.push_back(l); });
    EXPECT_TRUE(UIDriver::tapLink(label, "terms"));
    // No link of that name is in the text, so the tap is refused and the handler is not called,
    // which the single entry below confirms.
    EXPECT_FALSE(UIDriver::tapLink(label, "other"));
    EXPECT_EQ(tapped, (std::vector<std::string>{"terms"}));
    EXPECT_EQ(label->attributedText()->attributesAt(9).link, "terms");
    // Unit 8 is the space before the link, so this pins where the link starts.
    EXPECT_FALSE(label->attributedText()->attributesAt(8).link);
}

// The delegate hears of an applied edit after the text changed and before the
// field's own actions, so it can tell its owner of the new text.
TEST_F(TextInputTest, TheDelegateHearsOfEachAppliedEditBeforeTheFieldsActions) {
    class Follower : public TextFieldDelegate {
    public:
        void textFieldDidChange(TextField& field) override { heard.push_back("delegate " + field.text()); }
        std::vector<std::string> heard;
    };
    auto field = std::make_shared<TextField>();
    testsupport::ShownScreen shown{field};
    auto follower = std::make_shared<Follower>();
    field->setDelegate(follower);
    // The action writes to the same list as the delegate, which is what makes their order visible.
    field->addAction(ControlEvent::editingChanged, [&] { follower->heard.push_back("action " + field->text()); });
    ASSERT_TRUE(UIDriver::typeText(field, "ab"));
    field->setClearButtonMode(TextFieldViewMode::always);
    ASSERT_TRUE(field->userClear());
    // Clearing passes through the same two steps as typing; the text is empty by then, so nothing
    // follows the space in the last two entries.
    EXPECT_EQ(follower->heard, (std::vector<std::string>{"delegate a", "action a", "delegate ab", "action ab",
                                                         "delegate ", "action "}));
}

} // namespace text_input_tests

namespace text_input_tests {

// A screen that allows no paste in its fields.
class NoPasteScreen : public ViewController {
public:
    // Refuses paste alone; copy and cut are still allowed by this screen.
    bool canPerformEditAction(EditAction action) const override { return action != EditAction::paste; }
};

TEST_F(TextInputTest, EditCommandsAskSecureEntryAndEveryScreenAroundTheField) {
    auto plain = std::make_shared<TextField>();
    auto secret = std::make_shared<TextField>();
    secret->setSecureTextEntry(true);
    testsupport::ShownScreen shown{plain, secret};
    ASSERT_TRUE(UIDriver::typeText(plain, "12"));
    ASSERT_TRUE(UIDriver::typeText(secret, "34"));

    // An ordinary screen: paste anywhere; copy and cut only out of plain entry.
    std::string copied;
    // The pasted text lands after what was typed: "12" and "56" give "1256".
    ASSERT_TRUE(UIDriver::pasteText(plain, "56"));
    EXPECT_EQ(plain->text(), "1256");
    ASSERT_TRUE(UIDriver::copyText(plain, &copied));
    EXPECT_EQ(copied, "1256");
    ASSERT_TRUE(UIDriver::pasteText(secret, "78"));
    EXPECT_EQ(secret->text(), "3478");
    copied.clear();
    EXPECT_EQ(UIDriver::copyText(secret, &copied).refusal(), Refusal::declined);
    EXPECT_EQ(UIDriver::cutText(secret, &copied).refusal(), Refusal::declined);
    // A refused copy or cut leaves the caller's string as it was, and the refused cut takes
    // nothing from the field.
    EXPECT_EQ(copied, "");
    EXPECT_EQ(secret->text(), "3478");

    // A field inside a child screen of a screen that refuses paste.
    auto parent = std::make_shared<NoPasteScreen>();
    auto child = std::make_shared<ViewController>();
    auto field = std::make_shared<TextField>();
    child->view()->addSubview(field);
    parent->addChild(child);
    parent->view()->addSubview(child->view());
    testsupport::ShownScreen host{parent->view()};
    // The field's nearest screen is a plain ViewController that refuses nothing, so this refusal
    // comes from the parent: the question has to climb through every screen around the field.
    EXPECT_FALSE(field->canPerformEditAction(EditAction::paste));
    EXPECT_TRUE(field->canPerformEditAction(EditAction::copy));
}

} // namespace text_input_tests

namespace text_input_tests {

// Clears its placeholder when editing begins, as a note field does.
class PlaceholderDelegate : public TextViewDelegate {
public:
    void textViewDidBeginEditing(TextView& view) override {
        // Text that differs from the placeholder is left alone when editing begins. Where it
        // matches, the view is emptied while an edit is under way, so a range chosen before that
        // no longer fits the text.
        if (view.text() == kPlaceholder) view.setText("");
    }
    static constexpr const char* kPlaceholder = "Tell us more";
};

// The keystroke that begins editing is kept, also where beginning to edit
// took the placeholder away: typed over the whole placeholder (selected) or
// at its end, it becomes the first letter of the text.
TEST_F(TextInputTest, TheKeyThatBeginsEditingOverAPlaceholderIsKept) {
    const std::size_t shown = std::string(PlaceholderDelegate::kPlaceholder).size();
    // The placeholder has 12 characters, so the ranges are 0+12, 12+0 and 0+0. Once the delegate
    // has emptied the view, the first two reach past its end, and the letter must still land at 0.
    for (const TextRange typedOver : {TextRange{0, shown}, TextRange{shown, 0}, TextRange{0, 0}}) {
        auto view = std::make_shared<TextView>();
        testsupport::ShownScreen screen{view};
        auto delegate = std::make_shared<PlaceholderDelegate>();
        view->setDelegate(delegate);
        view->setText(PlaceholderDelegate::kPlaceholder);
        EXPECT_TRUE(view->userReplaceText(typedOver, "C")) << typedOver.location << "+" << typedOver.length;
        EXPECT_TRUE(view->isEditing());
        EXPECT_EQ(view->text(), "C") << typedOver.location << "+" << typedOver.length;
        // The second key finds the view already editing, so its range 1+0 is taken against "C" as
        // it stands.
        EXPECT_TRUE(view->userReplaceText({1, 0}, "a"));
        EXPECT_EQ(view->text(), "Ca");
    }
}

} // namespace text_input_tests
