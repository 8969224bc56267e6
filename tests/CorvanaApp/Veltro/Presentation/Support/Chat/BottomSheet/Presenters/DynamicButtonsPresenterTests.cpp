/*
 * Checks a panel whose rows are themselves the answers: a tap on a button or link sends that
 * item's value and closes the sheet, with no Continue in between. Tests describe the items as
 * JSON, open the form and find the rows in the sheet's stack view. Buttons and links are different
 * view classes, so they are looked up by separate helpers, and an index into the buttons skips the
 * links. What was sent is read from the recorder.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

namespace veltro::testing {
namespace {

class DynamicButtonsPanelTest : public BottomSheetTest {
protected:
    static constexpr int kButtons = 2229;

    std::vector<std::shared_ptr<veltroui::CorvanaButton>> buttons() const {
        return viewsOfKind<veltroui::CorvanaButton>(sheet->stackView());
    }
    // Compares the label's whole text and returns null when none matches, so callers have to check
    // the result before using it.
    std::shared_ptr<platform::Label> link(const std::string& text) const {
        for (const auto& label : viewsOfKind<platform::Label>(sheet->stackView())) {
            if (label->text() == text) return label;
        }
        return nullptr;
    }
};

TEST_F(DynamicButtonsPanelTest, EachItemIsARowOfItsKindInTheFormsOrder) {
    ASSERT_TRUE(open(std::nullopt, dynamicForm(kButtons, json::array({
                                                            {{"text", "Pay now"}, {"type", "primary"}, {"value", "pay"}},
                                                            {{"text", "Later"}, {"type", "secondary"}, {"value", "later"}},
                                                            {{"text", "Ask"}, {"type", "tertiary"}, {"value", "ask"}},
                                                            {{"text", "See terms"}, {"type", "link"}, {"value", "terms"}},
                                                            {{"text", "Other"}, {"value", "other"}},
                                                        }))));
    // What each row shows, top to bottom: a button's title or a link's text.
    std::vector<std::string> rows;
    for (const auto& row : sheet->stackView()->arrangedSubviews()) {
        auto shown = viewsOfKind<veltroui::CorvanaButton>(row);
        // A row without a button is taken for a link and read by its first text; at(0) throws if
        // the row shows no text at all, which fails the test.
        rows.push_back(shown.empty() ? shownTexts(row).at(0) : shown[0]->currentTitle());
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{"Pay now", "Later", "Ask", "See terms", "Other"}));
    struct Look {
        std::string title;
        bool filled;
        bool bordered;
    };
    // Four looks for five items, as the link is no CorvanaButton. "Other" has no type and must
    // look like the tertiary "Ask": bordered and not filled.
    const Look looks[] = {{"Pay now", true, false}, {"Later", true, true}, {"Ask", false, true}, {"Other", false, true}};
    auto shown = buttons();
    ASSERT_EQ(shown.size(), std::size(looks));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(looks[i].title);
        EXPECT_EQ(shown[i]->currentTitle(), looks[i].title);
        EXPECT_EQ(shown[i]->filled(), looks[i].filled);
        EXPECT_EQ(shown[i]->bordered(), looks[i].bordered);
        EXPECT_TRUE(shown[i]->isEnabled());
    }
    auto terms = link("See terms");
    ASSERT_TRUE(terms);
    ASSERT_TRUE(terms->attributedText());
    EXPECT_EQ(terms->attributedText()->runs().at(0).attributes.foregroundColor, veltroui::Colors::appBlueColor());
    // No Cancel or Continue.
    EXPECT_FALSE(button("ChatVirtualAgent.DynamicForms.CancelButton"));
    EXPECT_FALSE(button("ChatVirtualAgent.DynamicForms.ContinueButton"));
}

// A tap answers with the item's value, and the chat shows the person's answer
// as the tapped item read (a Spanish chat showed "yes" for "Sí"), also where
// another item shares its value; an item without a text shows its value.
TEST_F(DynamicButtonsPanelTest, ATapAnswersWithTheItemsValueAndShowsItsTitle) {
    // The first and last items share the value "yes". Finding the title by value would show "Sí"
    // for both, so the label has to come from the item that was tapped.
    const json items = json::array({
        {{"text", "Sí"}, {"type", "primary"}, {"value", "yes"}},
        {{"text", "See terms"}, {"type", "link"}, {"value", "terms"}},
        {{"type", "secondary"}, {"value", "untitled"}},
        {{"type", "link"}, {"value", "blank link"}},
        {{"text", "Yes, please"}, {"type", "tertiary"}, {"value", "yes"}},
    });
    struct Case {
        std::string value;
        std::string shown;
        // A function rather than a view, because no panel is open yet when the cases are listed
        // and each case opens a new one. The lookup has to run after open.
        std::function<std::shared_ptr<platform::View>()> row;
    };
    const Case cases[] = {
        {"yes", "Sí", [this] { return std::shared_ptr<platform::View>(buttons().at(0)); }},
        {"terms", "See terms", [this] { return std::shared_ptr<platform::View>(link("See terms")); }},
        {"untitled", "untitled", [this] { return std::shared_ptr<platform::View>(buttons().at(1)); }},
        {"blank link", "blank link",
         [this] {
             // This link has no text of its own in the form, so its label is found through the
             // binding text of the view around it.
             auto labels = viewsOfKind<platform::Label>(sheet->stackView());
             for (const auto& label : labels) {
                 auto content = label->superview();
                 if (content && bindingText(*content) == "blank link") return std::static_pointer_cast<platform::View>(label);
             }
             return std::shared_ptr<platform::View>();
         }},
        {"yes", "Yes, please", [this] { return std::shared_ptr<platform::View>(buttons().at(2)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        recorder->answers.clear();
        ASSERT_TRUE(open(std::nullopt, dynamicForm(kButtons, items, 41)));
        // Holding the row by shared pointer keeps it alive for the second tap, whatever the first
        // one sets off.
        auto row = c.row();
        ASSERT_TRUE(row);
        // Two taps before the sheet has gone: one answer.
        platform::UIDriver::tap(row);
        // The loop has not run since the first tap, so the sheet's closing cannot be what stops a
        // second answer.
        platform::UIDriver::tap(row);
        loop->runUntilIdle();
        EXPECT_FALSE(sheetShown());
        ASSERT_EQ(recorder->answers.size(), 1u);
        EXPECT_EQ(recorder->answers[0].formId, 41);
        // The key is "Submit_Button" for buttons and links alike; only the value tells the choices
        // apart.
        EXPECT_EQ(recorder->answers[0].details, (FormDetails{{"Submit_Button", c.value}}));
        EXPECT_EQ(recorder->answers[0].displayLabel, c.shown);
    }
}

TEST_F(DynamicButtonsPanelTest, AFormWithoutItemsShowsAnEmptyPanelThatATapAroundCloses) {
    ASSERT_TRUE(open(std::nullopt, dynamicForm(kButtons)));
    EXPECT_TRUE(sheet->stackView()->arrangedSubviews().empty());
    EXPECT_EQ(sheet->titleLabel()->text(), "Pick");
    // The tap goes to the sheet's own view and not to a row. With no items and no Cancel this is
    // the way out, and it must not leave an answer behind.
    tap(sheet->view());
    EXPECT_FALSE(sheetShown());
    EXPECT_TRUE(recorder->answers.empty());
}

} // namespace
} // namespace veltro::testing
