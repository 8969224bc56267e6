/*
 * Opens the chat's bottom sheet on a terms form and checks that Continue stays disabled until the
 * statements' boxes are ticked, and that their values go out as one comma-joined text. A test
 * builds the form as JSON, opens it through the base fixture, taps boxes found in the sheet's view
 * tree and then reads what reached the recorder. The helpers search the current sheet at the time
 * of the call, so a panel has to be open before they are used.
 */
#include <gtest/gtest.h>

#include "Platform/UI/TextView.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

namespace veltro::testing {
namespace {

class TermsPanelTest : public BottomSheetTest {
protected:
    static constexpr int kTerms = 2186;

    static json statements(const std::vector<std::string>& values) {
        // Starting from json::array() keeps the result an array even when there are no values; a
        // default json would be null.
        json items = json::array();
        for (const auto& value : values) items.push_back({{"label1", "I agree to " + value}, {"value", value}});
        return items;
    }
    std::vector<std::shared_ptr<veltroui::RoundedCheckbox>> boxes() const {
        return viewsOfKind<veltroui::RoundedCheckbox>(sheet->stackView());
    }
    std::shared_ptr<platform::Button> continueButton() const {
        return button("ChatVirtualAgent.DynamicForms.ContinueButton");
    }
};

TEST_F(TermsPanelTest, ContinueWaitsForEveryStatementAndSendsAllValues) {
    ASSERT_TRUE(open(std::nullopt, dynamicForm(kTerms, statements({"t1", "t2", "t3"}), 9, "Terms")));
    auto shown = boxes();
    ASSERT_EQ(shown.size(), 3u);
    auto texts = viewsOfKind<platform::TextView>(sheet->stackView());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1]->text(), "I agree to t2");
    // The boxes are ticked in the order 0, 2, 1, and the middle one is then cleared and ticked
    // again. That makes t2 the last choice, yet the answer has to read t1,t2,t3.
    tap(shown[0]);
    tap(shown[2]);
    EXPECT_FALSE(continueButton()->isEnabled());
    tap(shown[1]);
    EXPECT_TRUE(continueButton()->isEnabled());
    tap(shown[1]);
    EXPECT_FALSE(continueButton()->isEnabled());
    tap(shown[1]);
    EXPECT_TRUE(tap(continueButton()));
    EXPECT_FALSE(sheetShown());
    ASSERT_EQ(recorder->answers.size(), 1u);
    // The answer carries the id given to dynamicForm, 9, and not the panel's kind, kTerms.
    EXPECT_EQ(recorder->answers[0].formId, 9);
    EXPECT_EQ(recorder->answers[0].details, (FormDetails{{"-Conditions", "t1,t2,t3"}}));
    EXPECT_EQ(recorder->answers[0].displayLabel, getLocalizedString("Chat.VirtualAgent.Agreed"));
}

TEST_F(TermsPanelTest, ValuesAreJoinedInTheFormsOrder) {
    struct Case {
        std::vector<std::string> values;
        // The text grows value by value, with a comma put in once it is no longer empty: "a", "",
        // "c" goes "a", "a,", "a,,c", while "", "", "c" stays empty twice and ends as "c".
        std::string joined;
    };
    // An empty value leaves no comma while nothing stands before it.
    for (const auto& c : {Case{{"", "b"}, "b"}, Case{{"", "", "c"}, "c"}, Case{{"a", "", "c"}, "a,,c"},
                          Case{{"a", ""}, "a,"}, Case{{"only"}, "only"}}) {
        SCOPED_TRACE(c.joined);
        // The recorder lives on from case to case, so it is emptied for the count of one below to
        // hold.
        recorder->answers.clear();
        ASSERT_TRUE(open(std::nullopt, dynamicForm(kTerms, statements(c.values))));
        for (const auto& box : boxes()) tap(box);
        tap(continueButton());
        ASSERT_EQ(recorder->answers.size(), 1u);
        EXPECT_EQ(recorder->answers[0].details.at("-Conditions"), c.joined);
    }
}

// A statement the form sends without its text shows an empty line by its box
// and is still one that Continue waits for.
TEST_F(TermsPanelTest, AStatementWithoutTextStillHasToBeTicked) {
    json items = json::array();
    items.push_back({{"label1", "I agree to a"}, {"value", "a"}});
    items.push_back({{"value", "b"}});
    ASSERT_TRUE(open(std::nullopt, dynamicForm(kTerms, items)));
    auto shown = boxes();
    ASSERT_EQ(shown.size(), 2u);
    auto texts = viewsOfKind<platform::TextView>(sheet->stackView());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1]->text(), "");
    tap(shown[0]);
    EXPECT_FALSE(continueButton()->isEnabled());
    tap(shown[1]);
    EXPECT_TRUE(continueButton()->isEnabled());
    EXPECT_TRUE(tap(continueButton()));
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].details.at("-Conditions"), "a,b");
}

TEST_F(TermsPanelTest, TheFormsButtonTitlesAndAFormWithoutStatements) {
    json form = dynamicForm(kTerms);
    form["data"]["datapass"]["continue_button_title"] = "Accept";
    form["data"]["datapass"]["cancel_button_title"] = "Decline";
    ASSERT_TRUE(open(std::nullopt, form));
    EXPECT_TRUE(boxes().empty());
    ASSERT_TRUE(button("Accept"));
    // With no statements there is no box left to tick, but that must not count as everything
    // agreed: Continue stays disabled and Cancel is the way out tried here.
    EXPECT_FALSE(button("Accept")->isEnabled());
    tap(button("Decline"));
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_TRUE(recorder->answers.empty());
}

} // namespace
} // namespace veltro::testing
