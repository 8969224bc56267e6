/*
 * Drives the chat's one-field forms through the controls a person would use and compares what the
 * recorder receives. A test opens a form by its id, edits the single field, watches whether
 * Continue is enabled, and then presses Continue or Cancel. The recorder is shared by all the
 * sheets opened within a test, so answers are cleared between table cases while cancels add up.
 */
#include <gtest/gtest.h>

#include "VeltroUICommon/Style/Formatters.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

namespace veltro::testing {
namespace {

class TextEntryPanelTest : public BottomSheetTest {
protected:
    // Looked up again on each call, so it follows the sheet opened last and holds no button from
    // an earlier case.
    std::shared_ptr<platform::Button> continueButton() const {
        return button("ChatVirtualAgent.DynamicForms.ContinueButton");
    }
};

TEST_F(TextEntryPanelTest, EachKindTakesItsTextAndAnswersUnderItsKey) {
    struct Case {
        int id;
        const char* key;
        const char* placeholderKey;
        platform::KeyboardType keyboard;
        std::vector<std::string> refused;  // each leaves Continue disabled
        std::string accepted;
        // Differs from the accepted text for the amount alone: "25.5" is sent as typed, while the
        // conversation shows it formatted as currency.
        std::string label;
    };
    const Case cases[] = {
        {2085, "Zip_Code", "ChatVirtualAgent.DynamicForms.EnterZipcode", platform::KeyboardType::numberPad,
         {"1000"}, "10001", "10001"},
        {2082, "Payment_Amount", "ChatVirtualAgent.DynamicForms.EnterAmount", platform::KeyboardType::decimalPad,
         {"abc"}, "25.5", veltroui::Formatters::formatForCurrencyDisplay("25.5")},
        {2098, "Email", "ChatVirtualAgent.DynamicForms.EnterEmailAddress", platform::KeyboardType::emailAddress,
         {"ann@", "ann"}, "ann@example.com", "ann@example.com"},
        {2086, "Nick_Name", "ChatVirtualAgent.DynamicForms.EnterNickname", platform::KeyboardType::standard,
         {"   ", "Ann \xF0\x9F\x98\x80"}, "Ann's phone", "Ann's phone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The checks below expect exactly one answer and read it at index 0, so those of earlier
        // cases must go first.
        recorder->answers.clear();
        ASSERT_TRUE(open(c.id));
        auto entry = fields();
        ASSERT_EQ(entry.size(), 1u);
        EXPECT_EQ(entry[0]->placeholder(), getLocalizedString(c.placeholderKey));
        EXPECT_EQ(entry[0]->keyboardType(), c.keyboard);
        ASSERT_TRUE(continueButton());
        EXPECT_FALSE(continueButton()->isEnabled());
        // A press on the disabled button has to be reported as not taken, besides the button
        // looking disabled.
        EXPECT_FALSE(tap(continueButton()));
        // Each text overwrites the one before it. For the ZIP code, "1000" keeps Continue off and
        // "10001" then turns it on.
        for (const auto& text : c.refused) {
            replace(entry[0], text);
            EXPECT_FALSE(continueButton()->isEnabled()) << text;
        }
        replace(entry[0], c.accepted);
        ASSERT_TRUE(continueButton()->isEnabled());
        EXPECT_TRUE(tap(continueButton()));
        EXPECT_FALSE(sheetShown());
        ASSERT_EQ(recorder->answers.size(), 1u);
        EXPECT_EQ(recorder->answers[0].formId, c.id);
        EXPECT_EQ(recorder->answers[0].details, (FormDetails{{c.key, c.accepted}}));
        EXPECT_EQ(recorder->answers[0].displayLabel, c.label);
    }
    // Never reset in the loop, so zero here covers all four forms.
    EXPECT_EQ(recorder->cancels, 0);
}

TEST_F(TextEntryPanelTest, ContinueFollowsEveryEditAndAnswersOnce) {
    ASSERT_TRUE(open(2085));
    auto zip = fields().at(0);
    // Typing adds to what the field holds: "1000" and "1" make "10001", the "2" is dropped, the
    // deletion leaves "1000", and "9" makes the "10009" that is sent.
    type(zip, "1000");
    EXPECT_FALSE(continueButton()->isEnabled());
    type(zip, "1");
    EXPECT_TRUE(continueButton()->isEnabled());
    // A sixth digit is refused as typed: the text stays valid.
    type(zip, "2");
    EXPECT_EQ(zip->text(), "10001");
    platform::UIDriver::deleteBackward(zip);
    loop->runUntilIdle();
    EXPECT_FALSE(continueButton()->isEnabled());
    type(zip, "9");

    // Two presses before the sheet has gone: one answer.
    auto next = continueButton();
    platform::UIDriver::tap(next);
    platform::UIDriver::tap(next);
    loop->runUntilIdle();
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].details, (FormDetails{{"Zip_Code", "10009"}}));
    EXPECT_FALSE(sheetShown());
}

TEST_F(TextEntryPanelTest, CancelSendsNothing) {
    ASSERT_TRUE(open(2098));
    // A complete address, so Cancel is shown to discard an answer that was ready to send.
    type(fields().at(0), "ann@example.com");
    tap(button("ChatVirtualAgent.DynamicForms.CancelButton"));
    EXPECT_TRUE(recorder->answers.empty());
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_FALSE(sheetShown());
}

} // namespace
} // namespace veltro::testing
