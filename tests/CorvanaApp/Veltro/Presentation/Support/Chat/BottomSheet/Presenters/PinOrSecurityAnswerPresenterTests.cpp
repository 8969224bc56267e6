/*
 * Checks the panel that takes either a security answer or a PIN. Text in one field disables the
 * other, and Submit follows the validity of the one in use. SetUp opens the panel and keeps both
 * fields; a submission closes it, so a test that goes on has to open it again and fetch the new
 * fields. Submit, the forgotten-PIN link and Cancel are the ways out, and the recorder tells them
 * apart.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PinOrSecurityAnswerPresenter.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

namespace veltro::testing {
namespace {

class PinPanelTest : public BottomSheetTest {
protected:
    static constexpr int kPin = 2158;

    void SetUp() override {
        BottomSheetTest::SetUp();
        ASSERT_TRUE(open(kPin));
        auto shown = fields();
        ASSERT_EQ(shown.size(), 2u);
        answer = shown[0];
        pin = shown[1];
    }
    std::shared_ptr<platform::Button> submit() const { return button("Submit"); }

    std::shared_ptr<ValidatingField> answer, pin;
};

TEST_F(PinPanelTest, OneFieldAtATimeAndSubmitWhileItHoldsAValidText) {
    EXPECT_TRUE(pin->isSecureTextEntry());
    EXPECT_FALSE(submit()->isEnabled());
    struct Case {
        std::string text;
        bool valid;
    };
    // Spaces alone do not count as an answer, nor does a word followed by a four-byte UTF-8
    // character; plain letters do.
    for (const auto& c : {Case{"   ", false}, Case{"blue \xF0\x9F\x90\xB6", false}, Case{"Rex", true}}) {
        SCOPED_TRACE(c.text);
        replace(answer, c.text);
        EXPECT_EQ(submit()->isEnabled(), c.valid);
    }
    EXPECT_FALSE(pin->isEnabled());
    replace(answer, "");
    EXPECT_FALSE(submit()->isEnabled());
    EXPECT_TRUE(pin->isEnabled());

    // A mark the answer got when its editing ended goes once the PIN is typed.
    type(answer, " ");
    platform::UIDriver::endEditing(answer);
    // The blank has to go first, because the PIN field is disabled while the answer holds any
    // text.
    replace(answer, "");
    // Sets the mark outright, so the check below does not depend on whether emptying the field has
    // already cleared it.
    answer->setValid(false);
    type(pin, "4321");
    EXPECT_FALSE(answer->showsErrorMark());
    EXPECT_FALSE(answer->isEnabled());
    EXPECT_TRUE(submit()->isEnabled());
}

TEST_F(PinPanelTest, SubmitSendsTheGivenValueMaskedWithAFixedLabel) {
    struct Case {
        std::shared_ptr<ValidatingField> field;
        std::string text;
        FormDetails details;
        const char* labelKey;
    };
    const Case cases[] = {
        {answer, "Rex the dog", {{"Security_Question_Answer", masked("Rex the dog")}}, "ChatForms.SecurityAnswer.DisplayValue"},
        {pin, "4321", {{"Pin", masked("4321")}}, "ChatForms.Pin.DisplayValue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        recorder->answers.clear();
        // The first case uses the panel from SetUp. Its submission closes that panel, so the PIN
        // case opens a new one and takes the new fields.
        if (c.field != answer) {
            ASSERT_TRUE(open(kPin));
            auto shown = fields();
            answer = shown[0];
            pin = shown[1];
        }
        // In the PIN case c.field still points into the closed panel. It only tells which field is
        // meant; the text goes into the current member.
        replace(c.field == answer ? answer : pin, c.text);
        EXPECT_TRUE(tap(submit()));
        EXPECT_FALSE(sheetShown());
        ASSERT_EQ(recorder->answers.size(), 1u);
        EXPECT_EQ(recorder->answers[0].formId, kPin);
        EXPECT_EQ(recorder->answers[0].details, c.details);
        // The label is a fixed text for the kind of answer, so nothing that was typed reaches the
        // chat's line.
        EXPECT_EQ(recorder->answers[0].displayLabel, getLocalizedString(c.labelKey));
    }
}

TEST_F(PinPanelTest, TheForgotPinLinkSendsItsNoticeWhateverTheFieldsHold) {
    // The answer is valid and could be submitted, yet the details below hold the notice alone.
    replace(answer, "Rex");
    ASSERT_TRUE(label(getLocalizedString("ChatForms.ForgotPINLink.Text")));
    EXPECT_TRUE(tap(label(getLocalizedString("ChatForms.ForgotPINLink.Text"))));
    EXPECT_FALSE(sheetShown());
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].formId, kPin);
    EXPECT_EQ(recorder->answers[0].details,
              (FormDetails{{"Automaton-Datapass", "Customer forgot pin and security question answer"}}));
    EXPECT_EQ(recorder->answers[0].displayLabel, getLocalizedString("ChatForms.ForgotPINLink.Text"));
}

TEST_F(PinPanelTest, TheLeftButtonIsCancelAndSendsNothing) {
    auto panel = std::dynamic_pointer_cast<PinOrSecurityAnswerPresenter>(sheet->presenter());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->leftButton());
    // Compares pointers: the presenter's left button has to be the very view that shows "Cancel",
    // not another with the same title.
    EXPECT_EQ(panel->leftButton(), button("Cancel"));
    EXPECT_EQ(panel->rightButton(), submit());
    replace(answer, "Rex");
    EXPECT_TRUE(tap(panel->leftButton()));
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_TRUE(recorder->answers.empty());
}

} // namespace
} // namespace veltro::testing
